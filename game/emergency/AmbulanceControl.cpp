/*
 * Moves the vehicle by adding to one distance along the current path and reading position and
 * rotation off the curve. InitAmbulance or InitAmbulanceFirst starts a run, Update calls Move
 * while _isMoving is set, and Move calls EndOfPath near the end. _pathIndex decides whether that
 * end means the door, the next path or the pool.
 */
#include "game/emergency/AmbulanceControl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/emergency/ERManager.h"
#include "game/managers/PoolManager.h"

namespace hospital {

void AmbulanceControl::Reflect(engine::TypeBuilder<AmbulanceControl>& t) {
    t.Field("_paths", &AmbulanceControl::_paths)
        .Field("MAX_SPEED", &AmbulanceControl::MAX_SPEED)
        .Field("_acceleration", &AmbulanceControl::_acceleration);
}

void AmbulanceControl::Awake() {
    if (MAX_SPEED < MIN_SPEED)
        engine::Log::Error("Ambulance '" + object().name() + "': MAX_SPEED " + std::to_string(MAX_SPEED) +
                           " is below the least speed 5; it drives at 5");
}

engine::BezierPath* AmbulanceControl::CurrentPath() const {
    if (_pathIndex < 0 || _pathIndex >= static_cast<int>(_paths.size())) return nullptr;
    return _paths[static_cast<std::size_t>(_pathIndex)].Get();
}

void AmbulanceControl::InitAmbulance() {
    _pathIndex = 0;
    _distanceTraveled = 0.f;
    _speed = 0.f;
    _isMoving = true;
    _isAccel = true;
}

void AmbulanceControl::InitAmbulanceFirst(engine::Transform& firstSpawnPoint) {
    InitAmbulance();
    // The paths must be set by now; without a first path the run starts at distance 0.
    if (auto* path = CurrentPath()) _distanceTraveled = path->GetClosestDistanceAlongPath(firstSpawnPoint.position());
    // Replaces the 0 from InitAmbulance, so this must come after it: a MAX_SPEED of 12 gives 10.8.
    _speed = 0.9f * MAX_SPEED;
}

void AmbulanceControl::Update() {
    if (_isMoving) Move();
}

void AmbulanceControl::Accelerate() {
    const float dt = engine::Time::deltaTime();
    _speed += _isAccel ? _acceleration * dt : -0.5f * _acceleration * dt;
    // The upper bound is raised to MIN_SPEED because std::clamp is undefined when its low bound
    // exceeds its high one. Braking from 12 to 5 at half of 6 units/s^2 takes about 19.8 units,
    // just inside BRAKE_DISTANCE.
    _speed = std::clamp(_speed, MIN_SPEED, std::max(MIN_SPEED, MAX_SPEED));
}

void AmbulanceControl::Move() {
    engine::BezierPath* path = CurrentPath();
    if (!path) {
        _isMoving = false;
        engine::Log::Error("Ambulance '" + object().name() + "' has no path " + std::to_string(_pathIndex) + " to drive");
        return;
    }
    Accelerate();
    _distanceTraveled += _speed * engine::Time::deltaTime();
    transform().SetPositionAndRotation(path->GetPointAtDistance(_distanceTraveled), path->GetRotationAtDistance(_distanceTraveled));
    const float left = path->length() - _distanceTraveled;
    if (_pathIndex == 0 && left < BRAKE_DISTANCE) _isAccel = false;
    if (left < STOP_DISTANCE) EndOfPath(*path);
}

void AmbulanceControl::EndOfPath(engine::BezierPath& path) {
    transform().SetPosition(path.GetClosestPointOnPath(transform().position()));
    _distanceTraveled = 0.f;
    // This is tested before the door case, so with a single path the ambulance goes to its pool
    // without calling AmbulanceArrive.
    const bool last = _pathIndex + 1 >= static_cast<int>(_paths.size());
    if (last) {
        _isMoving = false;
        _speed = 0.f;
        if (auto* pool = PoolManager::Instance()) pool->ReturnObject(object());
        else object().SetActive(false);
        return;
    }
    _isAccel = true;
    // Only the arriving path ends at the door; later paths run on into the next one.
    if (_pathIndex++ == 0) {
        _isMoving = false;
        _speed = 0.f;
        // The index, distance and speed are already set for the next path, so LeaveTheScene only
        // has to set _isMoving.
        if (auto* er = ERManager::Instance()) er->AmbulanceArrive();
    }
}

}  // namespace hospital
