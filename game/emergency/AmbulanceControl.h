#pragma once
// The pooled ambulance: drives its first path in, braking over the last 20 units, stops at the
// door and tells the emergency manager it has arrived; sent away, it drives the remaining paths
// at full speed without stopping and goes back to its pool at the end of the last one.
//
// A moving ambulance never goes slower than 5 units per second; a MAX_SPEED below 5 is an error
// reported when it wakes (it then drives at 5).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fx/BezierPath.h"

namespace hospital {

class AmbulanceControl : public engine::Behaviour {
    ENGINE_TYPE(AmbulanceControl, engine::Behaviour, "hospital.AmbulanceControl")
public:
    static constexpr float MIN_SPEED = 5.f;
    static constexpr float BRAKE_DISTANCE = 20.f;
    static constexpr float STOP_DISTANCE = 0.1f;
    static void Reflect(engine::TypeBuilder<AmbulanceControl>& t);

    void InitAmbulance();
    void InitAmbulanceFirst(engine::Transform& firstSpawnPoint);
    void SetPaths(const std::vector<engine::Ref<engine::BezierPath>>& paths) { _paths = paths; }
    void LeaveTheScene() { _isMoving = true; }
    void Move();
    void Accelerate();

    int PathIndex() const { return _pathIndex; }
    float Speed() const { return _speed; }
    bool IsMoving() const { return _isMoving; }
    bool IsAccelerating() const { return _isAccel; }
    float DistanceTraveled() const { return _distanceTraveled; }

    float MAX_SPEED = 12.f;     // [Limit: >= 5] [Units: units/s]
    float _acceleration = 6.f;  // [Limit: > 0] [Units: units/s^2]

protected:
    void Awake() override;
    void Update() override;

private:
    engine::BezierPath* CurrentPath() const;
    void EndOfPath(engine::BezierPath& path);

    std::vector<engine::Ref<engine::BezierPath>> _paths;
    int _pathIndex = 0;
    float _speed = 0.f;
    float _distanceTraveled = 0.f;
    bool _isMoving = false;
    bool _isAccel = false;
};

}  // namespace hospital
