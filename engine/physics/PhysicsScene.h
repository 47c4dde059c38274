#pragma once
// The physics of one world: its colliders and bodies, the broad-phase grid, the fixed step (bodies
// move, trigger pairs are matched, notices go out) and the queries.
//
// One scene per world, made on first use and run as the world's Phase::FixedStep system; the
// world owns it, so it goes when the world goes. Layers collide as the project settings' matrix
// says (read at each step). Everything runs in registration order, so runs repeat exactly.
//
// Notices of a step go out after all bodies have moved: exits first, then enters and stays, each
// in the order the colliders registered. A notice whose collider has gone meanwhile (deactivated,
// disabled, destroyed by an earlier notice) is dropped.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {

class Behaviour;
class Collider;
class Object;
class Rigidbody;
class World;

class PhysicsScene : public std::enable_shared_from_this<PhysicsScene> {
public:
    // The scene of a world, made (and its fixed-step system added) on first use.
    static PhysicsScene& For(World& world);
    // nullptr when the world has never had a collider or body.
    static PhysicsScene* Find(const World& world);

    explicit PhysicsScene(World& world);
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // One physics step of dt seconds; the world calls it at each fixed step.
    void Step(float dt);

    // Nearest entry of the ray into a collider on layerMask within maxDistance. Rays that start
    // inside a collider do not hit it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask, bool queryTriggers);
    // Colliders on layerMask that overlap the sphere, in registration order.
    std::vector<Collider*> SphereOverlap(const glm::vec3& center, float radius, int layerMask, bool queryTriggers);

    int colliderCount() const { return _liveColliders; }
    int bodyCount() const { return static_cast<int>(_bodies.size()); }
    // Trigger pairs touching now (after the last step).
    int pairCount() const { return static_cast<int>(_pairs.size()); }

    // ---- Used by Collider and Rigidbody ----
    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);
    Rigidbody* BodyOf(const Collider& c);

private:
    struct Entry {
        Collider* collider = nullptr;
        std::uint64_t serial = 0;
        Shape shape;
        Bounds bounds;
        std::uint64_t transformVersion = 0;
        std::uint32_t shapeVersion = 0;
        bool fresh = false;
        int body = -1;  // index into _bodies
        SpatialGrid::Range cells;
        std::uint32_t stamp = 0;
    };
    struct Body {
        Rigidbody* rigidbody = nullptr;
        std::vector<int> slots;  // its colliders
    };
    struct Pair {
        std::uint64_t a = 0, b = 0;  // serials, a < b
        int slotA = -1, slotB = -1;
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };
    enum class Notice { Enter, Stay, Exit };

    void Sync();
    void Reattach();
    void Refresh(int slot);
    void MoveBody(Body& body, float dt);
    void ResolveContacts(Body& body, glm::vec3& velocity, const glm::bvec3& frozen);
    void FindPairs(std::vector<Pair>& out);
    void Deliver(Notice kind, const Pair& pair);
    void Send(Notice kind, Object& target, Collider& other);
    bool Alive(int slot, std::uint64_t serial) const;
    bool Collide(int layerA, int layerB) const;

    World* _world;
    std::vector<Entry> _entries;
    std::vector<int> _freeSlots;
    int _liveColliders = 0;
    std::uint64_t _nextSerial = 1;
    std::vector<Body> _bodies;
    bool _bodiesDirty = false;
    SpatialGrid _grid;
    std::vector<Pair> _pairs;
    // Scratch of the step, kept for its storage.
    std::vector<Pair> _found;
    std::vector<std::pair<Notice, Pair>> _notices;
    std::vector<std::pair<Notice, Pair>> _exits;
    std::vector<Behaviour*> _receivers;
    std::uint32_t _stamp = 0;
    std::uint32_t _matrix[32] = {};
};

}  // namespace engine
