#pragma once
// Sizes its own rect to what its content asks for (min or preferred size, per axis), during the
// canvas pass before its children are placed; an unconstrained axis is left alone.
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEnums.h"

namespace engine::ui {

class ContentSizeFitter : public UiBehaviour {
    ENGINE_TYPE(ContentSizeFitter, UiBehaviour, "engine.ui.ContentSizeFitter")
public:
    static void Reflect(TypeBuilder<ContentSizeFitter>& t) {
        t.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
    }
    void Fit();

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine::ui
