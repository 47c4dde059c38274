#pragma once
// Drag to pan: while panning is on and the level-info panel is closed, a pressed primary touch
// (the left mouse button where there is no touch screen) moves the object's local x and z against
// the drag, dragSpeed x pixels x frame time, within the bounds. A press that is already down when
// panning starts pans nothing until it is released once.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace hospital {

class CameraMove : public engine::Behaviour {
    ENGINE_TYPE(CameraMove, engine::Behaviour, "hospital.CameraMove")
public:
    static void Reflect(engine::TypeBuilder<CameraMove>& t);

    glm::vec2 minPosition{0.f};  // x bounds the local x, y the local z
    glm::vec2 maxPosition{0.f};
    float dragSpeed = 2.f;
    bool moveCamera = false;

protected:
    void Update() override;

private:
    glm::vec2 touchStartPos{0.f};
    glm::vec2 touchEndPos{0.f};
    bool isTouching = false;
    bool _enableControl = false;
    engine::Ref<engine::Object> _levelInfo;
};

}  // namespace hospital
