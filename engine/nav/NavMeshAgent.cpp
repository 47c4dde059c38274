/*
 * Passes an agent's settings and destinations to the crowd and reads its movement back. _nav and
 * _crowdIndex tie the agent to its crowd entry; this code reads but never sets them, and a null
 * _nav or negative index means there is no entry to ask. _hasDestination and _requestFailed
 * remember what was requested, and pathStatus() combines them with the crowd's own target state.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/nav/NavWorld.h"

namespace engine {
namespace {
glm::vec3 V(const float* f) { return {f[0], f[1], f[2]}; }
const glm::vec3 kTargetExtents(2.f, 4.f, 2.f);
}  // namespace

void NavMeshAgent::Reflect(TypeBuilder<NavMeshAgent>& t) {
    t.Field("speed", &NavMeshAgent::_speed)
        .Field("acceleration", &NavMeshAgent::_acceleration)
        .Field("angularSpeed", &NavMeshAgent::_angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::_stoppingDistance)
        .Field("radius", &NavMeshAgent::_radius)
        .Field("height", &NavMeshAgent::_height)
        .Field("avoidancePriority", &NavMeshAgent::_avoidancePriority);
}

NavMeshAgent::~NavMeshAgent() {
    // Compares before dereferencing, so _nav is not followed once another world, or none, is
    // bound.
    if (_nav && NavWorld::IfBound() == _nav) _nav->RemoveAgent(*this);
}

void NavMeshAgent::OnActiveChanged(bool on) {
    if (on) {
        if (NavWorld* nav = NavWorld::Current()) nav->AddAgent(*this);
        return;
    }
    if (_nav) _nav->RemoveAgent(*this);
    _hasDestination = false;
    _requestFailed = false;
}

void NavMeshAgent::SetSpeed(float v) {
    if (v == _speed) return;
    _speed = v;
    // The setter does not touch the crowd itself; it only marks the parameters as changed.
    _paramsDirty = true;
}
void NavMeshAgent::SetAcceleration(float v) {
    if (v == _acceleration) return;
    _acceleration = v;
    _paramsDirty = true;
}
void NavMeshAgent::SetRadius(float v) {
    _radius = v;
    _paramsDirty = true;
}
void NavMeshAgent::SetHeight(float v) {
    _height = v;
    _paramsDirty = true;
}
// Out-of-range values are pulled in: 120 becomes 99 and -5 becomes 0.
void NavMeshAgent::SetAvoidancePriority(int v) { _avoidancePriority = std::clamp(v, 0, 99); }

void NavMeshAgent::SetUpdatePosition(bool on) {
    // Only a switch from off to on moves the transform; repeating the call while on does nothing.
    if (on && !_updatePosition && _nav && _crowdIndex >= 0) transform().SetPosition(nextPosition());
    _updatePosition = on;
}

void NavMeshAgent::SetIsStopped(bool stopped) { _isStopped = stopped; }

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    // Comes first so that the check and the lookup below see the world after its sync.
    if (_nav) _nav->Sync();
    if (!_nav || _crowdIndex < 0) {
        Log::Warning("NavMeshAgent '" + object().name() +
                     "': SetDestination needs an enabled agent that stands on a navigation mesh");
        return false;
    }
    _destination = target;
    _hasDestination = true;
    dtPolyRef ref;
    glm::vec3 p;
    // On failure the old target is dropped too, so the agent does not keep walking to the previous
    // destination. destination() still gives the requested point, not the nearest mesh point.
    if (!_nav->Nearest(target, kTargetExtents, ref, p)) {
        _requestFailed = true;
        _nav->crowd()->resetMoveTarget(_crowdIndex);
        return false;
    }
    _requestFailed = false;
    // True means the request was accepted, not that the target can be reached; pathStatus() tells
    // that later.
    return _nav->crowd()->requestMoveTarget(_crowdIndex, ref, &p.x);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (!_nav) return false;
    _nav->Sync();
    // The old placement and path are given up before the new one is tried, so a failed warp has
    // still forgotten the path, while the transform stays where it was.
    _nav->Unplace(*this);
    _hasDestination = false;
    _requestFailed = false;
    if (!_nav->Place(*this, position)) return false;
    transform().SetPosition(nextPosition());
    return true;
}

void NavMeshAgent::ResetPath() {
    _hasDestination = false;
    _requestFailed = false;
    if (_nav && _crowdIndex >= 0) _nav->crowd()->resetMoveTarget(_crowdIndex);
}

glm::vec3 NavMeshAgent::nextPosition() const {
    if (_nav && _crowdIndex >= 0) return V(_nav->crowd()->getAgent(_crowdIndex)->npos);
    return transform().position();
}

glm::vec3 NavMeshAgent::velocity() const {
    if (_nav && _crowdIndex >= 0) return V(_nav->crowd()->getAgent(_crowdIndex)->vel);
    return glm::vec3(0.f);
}

bool NavMeshAgent::isOnNavMesh() const {
    return _nav && _crowdIndex >= 0 && _nav->crowd()->getAgent(_crowdIndex)->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavMeshAgent::pathPending() const {
    if (!_nav || _crowdIndex < 0) return false;
    const unsigned char s = _nav->crowd()->getAgent(_crowdIndex)->targetState;
    return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::hasPath() const {
    return _nav && _crowdIndex >= 0 && _nav->crowd()->getAgent(_crowdIndex)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    // Tested first because a failed SetDestination() sets _hasDestination as well. A path still
    // being planned falls through to PathComplete, so check pathPending() alongside.
    if (_requestFailed) return NavMeshPathStatus::PathInvalid;
    if (!_hasDestination) return NavMeshPathStatus::PathComplete;
    if (!_nav || _crowdIndex < 0) return NavMeshPathStatus::PathInvalid;
    const dtCrowdAgent* ag = _nav->crowd()->getAgent(_crowdIndex);
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) return NavMeshPathStatus::PathInvalid;
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->partial) return NavMeshPathStatus::PathPartial;
    return NavMeshPathStatus::PathComplete;
}

const std::vector<glm::vec3>& NavMeshAgent::corners() const {
    std::vector<glm::vec3>& out = _corners;
    out.clear();
    if (!hasPath()) return out;
    // The editable agent is needed because findCorners() is not a const method.
    dtCrowdAgent* ag = _nav->crowd()->getEditableAgent(_crowdIndex);
    constexpr int kMax = 64;
    float verts[kMax * 3];
    unsigned char flags[kMax];
    dtPolyRef polys[kMax];
    // Returns at most kMax corners, so the list holds up to 65 points with the agent's position,
    // and a longer path is cut there.
    const int n = ag->corridor.findCorners(verts, flags, polys, kMax, _nav->query(), &_nav->filter());
    out.reserve(static_cast<std::size_t>(n) + 1);
    out.push_back(V(ag->npos));
    for (int i = 0; i < n; ++i) out.push_back(V(&verts[i * 3]));
    return out;
}

float NavMeshAgent::remainingDistance() const {
    // Must come first: a pending path has no corners, and the sum would give 0 as if the agent had
    // arrived.
    if (pathPending()) return std::numeric_limits<float>::infinity();
    // Refills the same vector that corners() returned earlier. Points (0,0,0), (3,0,0) and (3,0,4)
    // add up to 3 + 4 = 7; an empty list skips the loop and gives 0.
    const std::vector<glm::vec3>& c = corners();
    float d = 0.f;
    for (std::size_t i = 1; i < c.size(); ++i) d += glm::distance(c[i - 1], c[i]);
    return d;
}

}  // namespace engine
