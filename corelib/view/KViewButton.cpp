/*
 * Turns a click into a show request, sent to the default KView or to one looked up by id at each
 * click.
 */
#include "corelib/view/KViewButton.h"

#include "corelib/util/KUtils.h"
#include "engine/core/Log.h"

namespace nx::corelib {

void KViewButton::Reflect(engine::TypeBuilder<KViewButton>& t) {
    t.Field("kViewId", &KViewButton::kViewId)
        .Field("viewId", &KViewButton::viewId)
        .Field("layerId", &KViewButton::layerId)
        .Method("OnClick", &KViewButton::OnClick);
}

void KViewButton::OnClick() {
    KUtils::PlaySFX("click");
    if (kViewId.empty()) {
        // layerId is passed as a set optional even when empty, so aliases are not consulted and
        // viewId must name a view, "-" or nothing.
        KView::Goto(viewId, {}, layerId);
        return;
    }
    _kView.Reset(KView::GetKViewById(kViewId));
    KView* view = _kView.Get();
    if (!view) {
        engine::Log::Error("KViewButton " + object().name() + ": no live KView with kViewId <" + kViewId + ">");
        return;
    }
    view->ShowView(viewId, {}, layerId);
}

void KViewButton::FindKView() {
    // The search starts at the parent, so a KView on the button's own object is not considered.
    const engine::Transform* p = transform().parent();
    KView* found = p ? p->object().GetComponentInParent<KView>() : nullptr;
    if (found && !found->useAsDefault) kViewId = found->kViewId;
}

}  // namespace nx::corelib
