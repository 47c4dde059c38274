/*
 * Each frame places and turns a pointer that leads from the doctor to the target of ArrowManager's
 * current arrow. Both positions are projected to the screen through CameraManager's camera; the
 * target's distance from the centre decides visibility, and the vector from doctor to target gives
 * rotation and offset. If any of these sources is absent, the pointer is hidden and its transform
 * left alone.
 */
#include "game/hud/ArrowControl.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Device.h"
#include "game/camera/CameraManager.h"
#include "game/hud/ArrowManager.h"
#include "game/hud/ArrowObject.h"
#include "game/managers/PlayerManager.h"

namespace hospital {

void ArrowControl::Show(bool on) {
    if (auto* image = _arrowImage.Get(); image && image->activeSelf() != on) image->SetActive(on);
}

void ArrowControl::Update() {
    auto* arrows = ArrowManager::Instance();
    ArrowObject* current = arrows ? arrows->CurrentArrow() : nullptr;
    auto* cameras = CameraManager::Instance();
    engine::Camera* cam = cameras ? cameras->Cam() : nullptr;
    auto* pm = PlayerManager::Instance();
    if (!current || !current->ObjPointingAt() || !cam || !pm || !pm->PlayerTransform()) {
        Show(false);
        return;
    }
    const glm::vec3 target = cam->WorldToScreenPoint(current->ObjPointingAt()->position());
    const glm::vec2 screen(static_cast<float>(engine::Device::screenWidth()), static_cast<float>(engine::Device::screenHeight()));
    // On a 1080 by 1920 screen the limit is 432. A target at (540, 1300) with depth 20 is about
    // 341 from the centre (540, 960), so the pointer stays hidden.
    if (glm::distance(target, glm::vec3(screen.x * 0.5f, screen.y * 0.5f, 0.f)) <= 0.4f * screen.x) {
        Show(false);
        return;
    }
    Show(true);
    const glm::vec3 doctor = cam->WorldToScreenPoint(pm->PlayerTransform()->position());
    // Subtracting 90 makes straight up the zero rotation: a target directly above the doctor gives
    // 90 - 90 = 0, one directly to the right gives 0 - 90 = -90.
    const float angleDeg = glm::degrees(std::atan2(target.y - doctor.y, target.x - doctor.x)) - 90.f;
    transform().SetLocalRotation(glm::angleAxis(glm::radians(angleDeg), glm::vec3(0.f, 0.f, 1.f)));
    glm::vec3 direction = target - doctor;
    const float len = glm::length(direction);
    // Guards the division when doctor and target project to the same point; the pointer then sits
    // at its parent's origin. With equal depths, a difference of (300, 400) has length 500 and
    // gives the position (120, 160).
    direction = len > 0.00001f ? direction / len : glm::vec3(0.f);
    transform().SetLocalPosition(glm::vec3(200.f * direction.x, 200.f * direction.y, 0.f));
}

}  // namespace hospital
