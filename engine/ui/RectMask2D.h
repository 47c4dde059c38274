#pragma once
// Clips its subtree to its own rect shrunk by a padding (left, bottom, right, top); clipped parts
// are neither drawn nor hit. Axis-aligned: a rotated mask clips to its bounding box.
#include <glm/glm.hpp>

#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class RectMask2D : public UiBehaviour {
    ENGINE_TYPE(RectMask2D, UiBehaviour, "engine.ui.RectMask2D")
public:
    static void Reflect(TypeBuilder<RectMask2D>& t) { t.Field("padding", &RectMask2D::_padding); }
    glm::vec4 padding() const { return _padding; }
    void SetPadding(glm::vec4 p) { _padding = p; }

private:
    glm::vec4 _padding{0.f};  // left, bottom, right, top, in the mask's units
};

}  // namespace engine::ui
