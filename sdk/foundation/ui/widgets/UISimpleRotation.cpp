/*
 * Accumulates an angle in degrees and sets the local rotation from it outright, replacing any
 * other.
 */
#include "sdk/foundation/ui/widgets/UISimpleRotation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Halvern::UI {

void UISimpleRotation::Update() {
    _rot += engine::Time::deltaTime() * _rotationSpeed;
    // Corrects by one turn per frame: 365 becomes 5.
    if (_rot < 0.f) _rot += 360.f;
    else if (_rot > 360.f) _rot -= 360.f;
    transform().SetLocalRotation(glm::angleAxis(glm::radians(_rot), glm::vec3(0.f, 0.f, 1.f)));
}

}  // namespace Halvern::UI
