#pragma once
// The camera the world is seen through: perspective or orthographic, and the conversions between
// world space and the screen.
//
// Screen points are (x pixels, y pixels, depth): x and y from the bottom left of the screen
// (Device::screenWidth/screenHeight), depth in world units along the camera's forward axis. The
// camera's pose is its object's position and rotation; its scale is ignored. A camera views
// along its forward axis (+Z) with +Y up.
#include <functional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/RenderTexture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera : public Behaviour {
    ENGINE_TYPE(Camera, Behaviour, "engine.Camera")
public:
    static void Reflect(TypeBuilder<Camera>& t);
    ~Camera() override;

    // The first enabled camera tagged "MainCamera" in the current world, or nullptr.
    static Camera* main();
    // Enabled cameras of the current world, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool on) { _orthographic = on; }
    // Vertical, in degrees.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Half the view's height in world units.
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float d) { _nearClipPlane = d; }
    float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float d) { _farClipPlane = d; }
    // Layers drawn: bit n for layer n.
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }

    // Where it renders: a render texture, or the screen when none.
    RenderTexture* targetTexture() const { return _targetTexture.Get(); }
    void SetTargetTexture(RenderTexture* texture) { _targetTexture.Reset(texture); }
    // Renders once into the target texture now (nothing without one). Headless, and until a
    // renderer is installed, the picture is a blank, opaque black frame of the target's size.
    void Render();
    using TextureRenderer = std::function<bool(Camera&, RenderTexture&)>;
    static void SetTextureRenderer(TextureRenderer renderer);

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // From the near plane through the screen point (its depth is ignored).
    Ray ScreenPointToRay(const glm::vec3& screen) const;

    // For drawing: world to camera space (camera looking down +Z) and camera space to clip space.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _orthographic = false;
    float _fieldOfView = 60.f;       // [Limit: 0 < fov < 180] [Units: degrees, vertical]
    float _orthographicSize = 5.f;   // [Limit: > 0] [Units: world units, half height]
    float _nearClipPlane = 0.3f;     // [Limit: > 0] [Units: world units]
    float _farClipPlane = 1000.f;    // [Limit: > near] [Units: world units]
    int _cullingMask = -1;
    Ref<RenderTexture> _targetTexture;
};

}  // namespace engine
