/*
 * Keeps a progress value and passes it to the bindings picked by the mode flags. Awake builds the
 * binding list, SetProgress limits and filters the value, and Refresh hands it on; before Awake
 * the list is empty.
 */
#include "corelib/widgets/UIProgress.h"

#include <algorithm>
#include <cmath>

namespace nx::corelib {

void UIProgress::Reflect(engine::TypeBuilder<UIProgress>& t) {
    t.Field("mode", &UIProgress::mode)
        .Field("imageFill", &UIProgress::imageFill)
        .Field("alpha", &UIProgress::alpha)
        .Field("text", &UIProgress::text)
        .Field("anchoredPos", &UIProgress::anchoredPos)
        .Field("anchorSize", &UIProgress::anchorSize)
        .Field("progress", &UIProgress::progress)
        .Method("SetProgress", &UIProgress::SetProgress)
        .Method("Refresh", &UIProgress::Refresh);
}

void UIProgress::Awake() {
    // Rebuilt from scratch; a later change of mode has no effect until Awake runs again.
    _list.clear();
    if (Has(ProgressBinding::ImageFill)) _list.push_back(&imageFill);
    if (Has(ProgressBinding::Alpha)) _list.push_back(&alpha);
    if (Has(ProgressBinding::Text)) _list.push_back(&text);
    if (Has(ProgressBinding::AnchoredPosition)) _list.push_back(&anchoredPos);
    if (Has(ProgressBinding::AnchoredSize)) _list.push_back(&anchorSize);
}

void UIProgress::SetProgress(float v) {
    v = std::clamp(v, 0.f, 1.f);
    // The comparison is with the last stored value, so small steps add up: from 0.5, 0.5005 is
    // ignored but 0.502 applies.
    if (_applied && std::fabs(v - progress) < 0.001f) return;
    progress = v;
    Refresh();
}

void UIProgress::Refresh() {
    _applied = true;
    for (BaseBinding* b : _list) b->Refresh(progress);
}

}  // namespace nx::corelib
