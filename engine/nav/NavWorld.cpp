/*
 * Keeps the mesh, query and crowd in step with the registered components and moves the agents
 * every frame. Surfaces and obstacles only mark the state dirty; the next Sync bakes, replaces all
 * Detour objects and places the agents again. Update then pushes changed parameters, steps the
 * crowd and writes the results to the transforms. An agent's _crowdIndex and the _byIndex table
 * mirror each other and hold only for the present crowd, so whatever replaces the crowd has to
 * reset both. An index of -1 means registered but not placed.
 */
#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {
namespace {

struct NavState {
    World* world = nullptr;
    Ref<Tracked> host;  // the bound world's app host: reads as none once that world is gone
    unsigned long long token = 0;
    std::unique_ptr<NavWorld> nav;
};
Static<NavState> g_state;
NavState& TheState() { return g_state.Get(); }

// Starts at 1, so no binding shares the 0 of an unbound NavState.
unsigned long long g_nextToken = 1;
// Half extents: the search box is 4 wide, 8 high and 4 deep around the point.
const glm::vec3 kSampleExtents(2.f, 4.f, 2.f);

glm::vec3 V(const float* f) { return {f[0], f[1], f[2]}; }

template <class T>
void EraseOne(std::vector<T*>& v, T* p) {
    auto it = std::find(v.begin(), v.end(), p);
    if (it != v.end()) v.erase(it);
}

}  // namespace

// Changes four values of preset 0 and keeps the rest. Params zeroes its struct, so agents refer to
// this same preset.
void NavCrowdSetup::ConfigureAvoidance(dtCrowd& crowd) {
    dtObstacleAvoidanceParams p;
    std::memcpy(&p, crowd.getObstacleAvoidanceParams(0), sizeof(p));
    p.velBias = 0.5f;
    p.adaptiveDivs = 5;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &p);
}

dtCrowdAgentParams NavCrowdSetup::Params(float radius, float height, float speed, float acceleration) {
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    // The crowd is initialised with kMaxAgentRadius as its largest radius, so no agent may exceed
    // it. The ranges below follow the clamped value: a radius of 0.5 gives 6 and 15, a radius of 3
    // becomes 2 and gives 24 and 60.
    p.radius = std::clamp(radius, 0.05f, kMaxAgentRadius);
    p.height = std::max(height, 0.01f);
    p.maxAcceleration = std::max(acceleration, 0.f);
    p.maxSpeed = std::max(speed, 0.f);
    p.collisionQueryRange = p.radius * 12.f;
    p.pathOptimizationRange = p.radius * 30.f;
    p.separationWeight = 2.f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    return p;
}

NavWorld* NavWorld::Current() {
    World* w = World::Current();
    if (!w) return nullptr;
    NavState& st = TheState();
    // The address alone is not enough, since a new world may be allocated where a destroyed one
    // was; the empty host reveals that case.
    if (st.world != w || !st.host) {
        st.nav = std::make_unique<NavWorld>();
        st.world = w;
        st.host.Reset(&w->AppHost());
        st.token = g_nextToken++;
        const unsigned long long token = st.token;
        // The system captures the token by value instead of a pointer to the state. After a
        // rebind, say from token 1 to 2, a system added under token 1 finds no match and does
        // nothing.
        w->AddSystem(Phase::Animate, [token] {
            NavState* s = g_state.IfMade();
            if (s && s->token == token && s->nav) s->nav->Update(Time::deltaTime());
        });
    }
    return st.nav.get();
}

NavWorld* NavWorld::IfBound() {
    const NavState* st = g_state.IfMade();
    return st ? st->nav.get() : nullptr;
}

NavWorld::NavWorld() {
    // Matches the flag the baker sets on walkable polygons.
    _filter.setIncludeFlags(1);
    _filter.setExcludeFlags(0);
}

NavWorld::~NavWorld() {
    // The registered components may be gone already: only Detour's own memory is freed here.
    for (NavMeshAgent* a : _agents) a->_nav = nullptr;
    FreeMesh();
}

// The crowd and the query refer to the mesh, so they are freed before it. Agents keep their old
// _crowdIndex, which Bake resets beforehand.
void NavWorld::FreeMesh() {
    dtFreeCrowd(_crowd);
    _crowd = nullptr;
    dtFreeNavMeshQuery(_query);
    _query = nullptr;
    dtFreeNavMesh(_mesh);
    _mesh = nullptr;
    _polygons = 0;
    _capacity = 0;
    _byIndex.clear();
}

// A surface already listed is not added twice, but still causes a bake. Order matters: the front
// surface supplies the bake settings.
void NavWorld::AddSurface(NavMeshSurface& s) {
    if (std::find(_surfaces.begin(), _surfaces.end(), &s) == _surfaces.end()) _surfaces.push_back(&s);
    _dirty = true;
}
void NavWorld::RemoveSurface(NavMeshSurface& s) {
    EraseOne(_surfaces, &s);
    _dirty = true;
}
void NavWorld::AddObstacle(NavMeshObstacle& o) {
    if (std::find(_obstacles.begin(), _obstacles.end(), &o) == _obstacles.end()) _obstacles.push_back(&o);
    _dirty = true;
}
void NavWorld::RemoveObstacle(NavMeshObstacle& o) {
    EraseOne(_obstacles, &o);
    _dirty = true;
}

void NavWorld::AddAgent(NavMeshAgent& a) {
    if (std::find(_agents.begin(), _agents.end(), &a) == _agents.end()) _agents.push_back(&a);
    a._nav = this;
    a._crowdIndex = -1;
    a._paramsDirty = true;
    // May fail, for instance before the first bake. The agent then stays listed with index -1, and
    // the next successful bake tries again.
    Place(a, a.transform().position());
}

void NavWorld::RemoveAgent(NavMeshAgent& a) {
    Unplace(a);
    EraseOne(_agents, &a);
    a._nav = nullptr;
}

bool NavWorld::Nearest(const glm::vec3& p, const glm::vec3& ext, dtPolyRef& ref, glm::vec3& point) const {
    ref = 0;
    if (!_query) return false;
    float out[3];
    // Detour reports success with a ref of 0 when no polygon lies in the box, so both are tested.
    // On false, point is left unchanged.
    if (dtStatusFailed(_query->findNearestPoly(&p.x, &ext.x, &_filter, &ref, out)) || !ref) return false;
    point = V(out);
    return true;
}

// Replaces the crowd and thereby voids every index given out so far; both callers set the affected
// _crowdIndex values to -1 first.
void NavWorld::MakeCrowd(int capacity) {
    dtFreeCrowd(_crowd);
    _crowd = dtAllocCrowd();
    _capacity = capacity;
    if (!_crowd || !_crowd->init(capacity, NavCrowdSetup::kMaxAgentRadius, _mesh)) {
        Log::Error("NavMeshAgent: the crowd could not be made (out of memory)");
        dtFreeCrowd(_crowd);
        _crowd = nullptr;
        _capacity = 0;
    }
    NavCrowdSetup::ConfigureAvoidance(*_crowd);
    _byIndex.assign(static_cast<std::size_t>(capacity), nullptr);
}

// Expects an agent without a slot: an index it still holds would be overwritten, not released. The
// agent is put on the nearest mesh point, not at the given position itself.
bool NavWorld::Place(NavMeshAgent& a, const glm::vec3& at) {
    if (!_crowd) return false;
    dtPolyRef ref;
    glm::vec3 p;
    if (!Nearest(at, kSampleExtents, ref, p)) return false;
    dtCrowdAgentParams params = NavCrowdSetup::Params(a._radius, a._height, a._speed, a._acceleration);
    int idx = _crowd->addAgent(&p.x, &params);
    if (idx < 0) {
        // Full: a crowd twice the size, with every agent where it stands.
        std::vector<std::pair<NavMeshAgent*, glm::vec3>> keep;
        for (NavMeshAgent* other : _agents)
            if (other->_crowdIndex >= 0) keep.emplace_back(other, other->nextPosition());
        for (auto& [other, pos] : keep) other->_crowdIndex = -1;
        MakeCrowd(_capacity * 2);
        if (!_crowd) return false;
        for (auto& [other, pos] : keep) {
            float q[3] = {pos.x, pos.y, pos.z};
            // The new agent's parameters serve as a stopgap; _paramsDirty makes the next Update
            // push each agent's own. Targets are lost with the old crowd, so they are requested
            // again below.
            int i = _crowd->addAgent(q, &params);
            other->_crowdIndex = i;
            _byIndex[static_cast<std::size_t>(i)] = other;
            other->_paramsDirty = true;
            if (other->_hasDestination) {
                dtPolyRef tr;
                glm::vec3 tp;
                if (Nearest(other->_destination, kSampleExtents, tr, tp)) _crowd->requestMoveTarget(i, tr, &tp.x);
            }
        }
        idx = _crowd->addAgent(&p.x, &params);
        if (idx < 0) return false;
    }
    a._crowdIndex = idx;
    _byIndex[static_cast<std::size_t>(idx)] = &a;
    a._paramsDirty = true;
    return true;
}

void NavWorld::Unplace(NavMeshAgent& a) {
    if (a._crowdIndex >= 0 && _crowd) {
        _crowd->removeAgent(a._crowdIndex);
        _byIndex[static_cast<std::size_t>(a._crowdIndex)] = nullptr;
    }
    a._crowdIndex = -1;
}

// An assertive agent neither avoids nor separates from others. A braking one gets a top speed of 0
// and no avoidance, so it slows down without sidestepping. An unplaced agent returns early and
// stays dirty.
void NavWorld::PushParams(NavMeshAgent& a) {
    if (a._crowdIndex < 0 || !_crowd) return;
    dtCrowdAgentParams p = NavCrowdSetup::Params(a._radius, a._height, a._braking ? 0.f : a._speed, a._acceleration);
    if (a._assertive) p.updateFlags &= static_cast<unsigned char>(~(DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION));
    if (a._braking) p.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
    _crowd->updateAgentParameters(a._crowdIndex, &p);
    a._paramsDirty = false;
}

void NavWorld::Sync() {
    if (_dirty) Bake();
}

bool NavWorld::Bake() {
    // Cleared before the work, so a failed bake is not repeated every frame, only after the next
    // change.
    _dirty = false;
    // Where every agent stands now, to place it again on the new mesh.
    std::vector<std::pair<NavMeshAgent*, glm::vec3>> keep;
    // Positions are collected while the indices and the old crowd are still valid.
    for (NavMeshAgent* a : _agents) keep.emplace_back(a, a->nextPosition());
    for (NavMeshAgent* a : _agents) a->_crowdIndex = -1;
    FreeMesh();

    std::vector<NavBox> boxes;
    for (NavMeshSurface* s : _surfaces) s->CollectBoxes(boxes);
    for (NavMeshObstacle* o : _obstacles) boxes.push_back(o->WorldBox());
    // Tested after FreeMesh, so removing the last surface also removes the mesh, without a
    // warning.
    if (_surfaces.empty()) return false;
    NavBakeResult r = NavMeshBaker::Bake(boxes, _surfaces.front()->settings);
    if (!r.mesh) {
        Log::Warning("NavMeshSurface '" + _surfaces.front()->object().name() + "': nothing baked: " + r.error);
        return false;
    }
    _mesh = r.mesh;
    _polygons = r.polygonCount;
    _query = dtAllocNavMeshQuery();
    if (!_query || dtStatusFailed(_query->init(_mesh, NavCrowdSetup::kMaxPathNodes))) {
        Log::Error("NavMeshSurface: the mesh query could not be made (out of memory)");
        FreeMesh();
        return false;
    }
    // Doubles until every registered agent fits, for example 128 for 100 agents, so the placing
    // below does not have to grow the crowd.
    int capacity = 64;
    while (capacity < static_cast<int>(_agents.size())) capacity *= 2;
    MakeCrowd(capacity);
    for (auto& [a, pos] : keep) {
        if (!Place(*a, pos)) continue;
        if (a->_hasDestination) a->SetDestination(a->_destination);
    }
    return _mesh != nullptr;
}

namespace {
// Measures the remaining way along the corners, not in a straight line. From (0,0,0) over (1,0,0)
// to (1,0,2) it is 1 + 2 = 3, so a stopping distance of 2.5 is not reached yet. The crowd keeps
// only the next few corners; unless the last one carries the end flag, the destination lies
// further on and the answer is false.
bool WithinStopping(const dtCrowdAgent& ag, float stoppingDistance) {
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID) return false;
    if (ag.ncorners == 0) return true;
    if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return false;
    float d = glm::distance(V(ag.npos), V(&ag.cornerVerts[0]));
    for (int i = 1; i < ag.ncorners && d <= stoppingDistance; ++i)
        d += glm::distance(V(&ag.cornerVerts[(i - 1) * 3]), V(&ag.cornerVerts[i * 3]));
    return d <= stoppingDistance;
}
}  // namespace

void NavWorld::Update(float dt) {
    Sync();
    // Comes after Sync, so a pending bake still happens when dt is 0.
    if (!_crowd || dt <= 0) return;
    for (NavMeshAgent* a : _agents) {
        if (a->_crowdIndex < 0) continue;
        const dtCrowdAgent* ag = _crowd->getAgent(a->_crowdIndex);
        // Stays true only if every neighbour has a higher _avoidancePriority number: 10 beside 20
        // and 30 is assertive, 10 beside another 10 is not. The neighbours come from the previous
        // crowd step.
        bool assertive = true;
        for (int j = 0; j < ag->nneis && assertive; ++j) {
            const NavMeshAgent* o = _byIndex[static_cast<std::size_t>(ag->neis[j].idx)];
            if (o && o->_avoidancePriority <= a->_avoidancePriority) assertive = false;
        }
        const bool braking = a->_isStopped || (a->_stoppingDistance > 0 && WithinStopping(*ag, a->_stoppingDistance));
        // Compared with the last state, so parameters are pushed only on a change.
        if (assertive != a->_assertive || braking != a->_braking || a->_paramsDirty) {
            a->_assertive = assertive;
            a->_braking = braking;
            PushParams(*a);
        }
    }
    _crowd->update(dt, nullptr);
    // A transform write may run code that disables agents; walk a copy.
    for (std::size_t i = 0; i < _agents.size(); ++i) {
        NavMeshAgent* a = _agents[i];
        if (a->_crowdIndex >= 0) ApplyTransform(*a, *_crowd->getAgent(a->_crowdIndex), dt);
    }
}

void NavWorld::ApplyTransform(NavMeshAgent& a, const dtCrowdAgent& ag, float dt) {
    Transform& t = a.transform();
    if (a._updatePosition) t.SetPosition(V(ag.npos));
    if (a._updateRotation) {
        // Height is dropped so agents turn about the vertical only. Below a speed of 0.01
        // (squared, 1e-4) the direction means little and the rotation is kept. The turn is capped
        // per step: an _angularSpeed of 120 with dt 0.02 allows 2.4.
        glm::vec3 v(ag.vel[0], 0.f, ag.vel[2]);
        if (glm::dot(v, v) > 1e-4f)
            t.SetRotation(Mathf::RotateTowards(t.rotation(), Mathf::LookRotation(v), a._angularSpeed * dt));
    }
}

}  // namespace engine
