#pragma once
// A camera placement the brain on the main camera can show. The brain shows the enabled virtual
// camera with the highest priority (on a tie, the one enabled last), blending from the one before.
//
// Placement, done by the brain each frame for the cameras it shows: with a follow body and a
// follow target, the virtual camera moves so that target + followOffset (world axes) sits at the
// centre of its view, cameraDistance back along its forward axis; without a body, following moves
// nothing. A look-at target turns it to face that target; otherwise its own rotation stands.
// The lens (orthographic size, field of view) goes to the real camera.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/camera/CameraState.h"

namespace engine {

struct CameraFollowBody {
    glm::vec3 followOffset{0.f};  // [Units: world units, world axes]
    float cameraDistance = 10.f;  // [Limit: >= 0] [Units: world units]

    static void Reflect(TypeBuilder<CameraFollowBody>& t) {
        t.Field("followOffset", &CameraFollowBody::followOffset).Field("cameraDistance", &CameraFollowBody::cameraDistance);
    }
};

class VirtualCamera : public Behaviour {
    ENGINE_TYPE(VirtualCamera, Behaviour, "engine.VirtualCamera")
public:
    static void Reflect(TypeBuilder<VirtualCamera>& t);
    ~VirtualCamera() override;

    int priority() const { return _priority; }
    void SetPriority(int p) { _priority = p; }
    Transform* follow() const { return _follow.Get(); }
    void SetFollow(Transform* t) { _follow.Reset(t); }
    Transform* lookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* t) { _lookAt.Reset(t); }
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // nullptr when the camera has no follow body.
    CameraFollowBody* followBody() { return _followBody ? &*_followBody : nullptr; }
    void SetFollowBody(std::optional<CameraFollowBody> body) { _followBody = body; }

    // Shown by a brain now, alone or as either end of a blend.
    bool IsLive() const;
    // Places the camera as described above and returns where it stands.
    CameraState UpdateState();
    // When it was last enabled, for breaking priority ties; 0 while disabled.
    std::uint64_t enableOrder() const { return _enableOrder; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _priority = 10;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    float _orthographicSize = 5.f;  // [Limit: > 0] [Units: world units, half height]
    float _fieldOfView = 60.f;      // [Limit: 0 < fov < 180] [Units: degrees, vertical]
    std::optional<CameraFollowBody> _followBody;
    std::uint64_t _enableOrder = 0;
};

}  // namespace engine
