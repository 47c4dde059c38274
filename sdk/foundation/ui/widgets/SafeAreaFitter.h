#pragma once
// Keeps an element's anchors on the screen's safe area (or, outer, on the strip outside it) for
// the edges `type` names; only the anchors change. The safe area is read at most once a frame for
// every fitter together, and a fitter moves only when it or the screen size changed. A screen
// without size counts as all safe.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "sdk/foundation/ui/widgets/WidgetTypes.h"

namespace Halvern::UI::Util {

class SafeAreaFitter : public engine::Behaviour {
    ENGINE_TYPE(SafeAreaFitter, engine::Behaviour, "Halvern.UI.Util.SafeAreaFitter")
public:
    static void Reflect(engine::TypeBuilder<SafeAreaFitter>& t) {
        t.Field("isOuter", &SafeAreaFitter::isOuter).Field("type", &SafeAreaFitter::type);
    }

    void Awake() override;
    void LateUpdate() override;

    // How many times the safe area was read (for all fitters).
    static int ReadCount();
    static glm::vec2 RatioMin();
    static glm::vec2 RatioMax();

    bool isOuter = false;
    AreaType type = AreaType::Vertical;

private:
    void Apply();
    engine::Ref<engine::ui::RectTransform> rectTransform;
    double stampSet = -1;
};

}  // namespace Halvern::UI::Util
