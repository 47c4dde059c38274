#pragma once
// The value as a position along the parent: with the default padding (0.5, 0.5) and the anchor
// at the parent's start, the target's centre travels from half its size inside one end (0) to
// half its size inside the other (1). Both axes use one formula.
#include <glm/glm.hpp>

#include "corelib/widgets/BaseBinding.h"
#include "engine/ui/RectTransform.h"

namespace nx::corelib {

class AnchoredPositionBinding : public BaseBinding {
public:
    engine::Ref<engine::ui::RectTransform> target;
    bool isHorz = false;
    glm::vec2 padding{0.5f, 0.5f};

    void Refresh(float p) override;
    static void Reflect(engine::TypeBuilder<AnchoredPositionBinding>& t) {
        t.Field("target", &AnchoredPositionBinding::target)
            .Field("isHorz", &AnchoredPositionBinding::isHorz)
            .Field("padding", &AnchoredPositionBinding::padding);
    }
};

}  // namespace nx::corelib
