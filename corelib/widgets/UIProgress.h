#pragma once
// A progress value (0 to 1) shown through the bindings chosen in `mode`, refreshed in flag
// order: image fill, alpha, text, anchored position, anchored size. A change below 0.001 is
// ignored, except for the first value set, which always applies.
#include <vector>

#include "corelib/widgets/AlphaBinding.h"
#include "corelib/widgets/AnchoredPositionBinding.h"
#include "corelib/widgets/AnchoredSizeBinding.h"
#include "corelib/widgets/ImageFillBinding.h"
#include "corelib/widgets/TextBinding.h"
#include "corelib/widgets/WidgetTypes.h"
#include "engine/core/Behaviour.h"

namespace nx::corelib {

class UIProgress : public engine::Behaviour {
    ENGINE_TYPE(UIProgress, engine::Behaviour, "nx.corelib.UIProgress")
public:
    static void Reflect(engine::TypeBuilder<UIProgress>& t);

    int mode = 0;  // ProgressBinding flags
    ImageFillBinding imageFill;
    AlphaBinding alpha;
    TextBinding text;
    AnchoredPositionBinding anchoredPos;
    AnchoredSizeBinding anchorSize;
    float progress = 0.f;  // [Limit: 0..1]

    void SetProgress(float v);
    void Refresh();
    bool Has(ProgressBinding b) const { return (mode & static_cast<int>(b)) != 0; }

    void Awake() override;

private:
    std::vector<BaseBinding*> _list;
    bool _applied = false;
};

}  // namespace nx::corelib
