/*
 * Registers enabled cameras, converts points between world and screen, and renders into a target
 * texture. The registry is shared by all worlds, so the lookups filter it by the current one. Both
 * point conversions take their view size from HalfView, which makes them inverses of each other at
 * nonzero depth, and the projection matrix uses the same extents. Render hands the work to an
 * installed callback and falls back to a plain picture.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/camera/CameraRegistry.h"

namespace engine {

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("orthographic", &Camera::_orthographic)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("nearClipPlane", &Camera::_nearClipPlane)
        .Field("farClipPlane", &Camera::_farClipPlane)
        .Field("cullingMask", &Camera::_cullingMask);
}

// Repeats the removal done in OnDisable, so the registry keeps no pointer to a camera destroyed
// while still listed.
Camera::~Camera() { CameraRegistry::Drop(&CameraRegistry::cameras, this); }

void Camera::OnEnable() { CameraRegistry::Get().cameras.push_back(this); }
void Camera::OnDisable() { CameraRegistry::Drop(&CameraRegistry::cameras, this); }

Camera* Camera::main() {
    World* world = World::Current();
    for (Camera* c : CameraRegistry::Get().cameras)
        if (&c->object().world() == world && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    World* world = World::Current();
    for (Camera* c : CameraRegistry::Get().cameras)
        if (&c->object().world() == world && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

// At least one pixel, so that aspect and the screen conversions never divide by zero; a 0 by 0
// screen gives an aspect of 1.
int Camera::pixelWidth() const { return std::max(Device::screenWidth(), 1); }
int Camera::pixelHeight() const { return std::max(Device::screenHeight(), 1); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

namespace {
// Half the view's width and height at a depth (constant for an orthographic camera).
glm::vec2 HalfView(const Camera& c, float depth) {
    // With a 60 degree field of view at depth 10, halfH is 10 * tan(30°) = 5.77, and a 16:9 screen
    // makes the half width 10.26.
    float halfH = c.orthographic() ? c.orthographicSize()
                                   : depth * std::tan(glm::radians(c.fieldOfView()) * 0.5f);
    return {halfH * c.aspect(), halfH};
}
}  // namespace

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    // Behind a perspective camera the depth and both half sizes are negative, which mirrors x and
    // y. Callers can tell such points by the negative z returned.
    glm::vec2 half = HalfView(*this, local.z);
    // A point in the camera's plane has no perspective projection; keep it finite.
    if (half.x == 0.f || half.y == 0.f) return {pixelWidth() * 0.5f, pixelHeight() * 0.5f, local.z};
    // At the view's edges nx and ny are -1 and 1. On a 1920 pixel wide screen, nx = 0.5 gives x =
    // 0.75 * 1920 = 1440.
    float nx = local.x / half.x, ny = local.y / half.y;
    return {(nx + 1.f) * 0.5f * pixelWidth(), (ny + 1.f) * 0.5f * pixelHeight(), local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    // At depth 0 a perspective view has no extent, so every screen point maps to the camera's own
    // position.
    glm::vec2 half = HalfView(*this, screen.z);
    float nx = screen.x / pixelWidth() * 2.f - 1.f, ny = screen.y / pixelHeight() * 2.f - 1.f;
    glm::vec3 local(nx * half.x, ny * half.y, screen.z);
    return transform().position() + transform().rotation() * local;
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    glm::vec3 origin = ScreenToWorldPoint({screen.x, screen.y, _nearClipPlane});
    // Perspective rays fan out from the camera's position, orthographic ones run parallel. The
    // difference needs a near plane above 0, or it is a zero vector without a direction.
    glm::vec3 dir = _orthographic ? transform().forward() : origin - transform().position();
    return Ray(origin, dir);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    glm::mat4 pose = glm::translate(glm::mat4(1.f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    if (_orthographic) {
        float h = _orthographicSize, w = h * aspect();
        // Left-handed, with clip depth from -1 at the near plane to 1 at the far plane; a renderer
        // expecting 0 to 1 has to convert.
        return glm::orthoLH_NO(-w, w, -h, h, _nearClipPlane, _farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect(), _nearClipPlane, _farClipPlane);
}

namespace {
struct TextureRendererSlot {
    Camera::TextureRenderer renderer;
};
}  // namespace

void Camera::SetTextureRenderer(TextureRenderer renderer) {
    Statics::Get<TextureRendererSlot>().renderer = std::move(renderer);
}

void Camera::Render() {
    RenderTexture* target = _targetTexture.Get();
    if (!target) return;
    auto& slot = Statics::Get<TextureRendererSlot>();
    // The callback is tested first because calling an empty std::function throws. A callback
    // returning false gets the black picture below.
    if (slot.renderer && slot.renderer(*this, *target)) return;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(target->width()) * target->height() * 4, 0);
    // Sets the alpha bytes: a 2 by 1 target has 8 bytes, and bytes 3 and 7 become 255.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    target->SetPixels(std::move(pixels));
}

}  // namespace engine
