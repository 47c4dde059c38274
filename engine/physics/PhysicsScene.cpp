/*
 * Runs the fixed step and the queries over a slot-indexed list of collider entries and a list of
 * bodies. Entries cache a collider's world shape, box and grid cells, and Refresh recomputes them
 * when a version number has changed. Step syncs these caches, moves the non-kinematic bodies
 * against static solids, finds the overlapping trigger pairs and compares them with the previous
 * step's to decide the notices. Serials handed out at registration identify colliders across slot
 * reuse and set the order of pairs. Adding or removing a collider or body marks the body links
 * dirty, and Reattach rebuilds them at the next Sync or BodyOf.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_map>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ProjectSettings.h"

namespace engine {
namespace {

// Maps worlds to scenes through weak pointers, so an entry here does not keep a scene alive after
// its world has dropped it.
struct PhysicsRegistry {
    std::vector<std::pair<const World*, std::weak_ptr<PhysicsScene>>> scenes;
};
Static<PhysicsRegistry> g_state;
PhysicsRegistry& TheState() { return g_state.Get(); }

// Deeper contacts than this are pushed out; shallower ones count as resting.
constexpr float kSkin = 1e-5f;
// Contact passes per call of ResolveContacts; overlap left after the fourth waits for a later
// call.
constexpr int kResolveIterations = 4;
constexpr int kMaxSubSteps = 64;

glm::bvec3 FrozenPosition(RigidbodyConstraints c) {
    return {HasFlag(c, RigidbodyConstraints::FreezePositionX), HasFlag(c, RigidbodyConstraints::FreezePositionY),
            HasFlag(c, RigidbodyConstraints::FreezePositionZ)};
}
glm::bvec3 FrozenRotation(RigidbodyConstraints c) {
    return {HasFlag(c, RigidbodyConstraints::FreezeRotationX), HasFlag(c, RigidbodyConstraints::FreezeRotationY),
            HasFlag(c, RigidbodyConstraints::FreezeRotationZ)};
}
glm::vec3 Mask(glm::vec3 v, const glm::bvec3& frozen) {
    for (int i = 0; i < 3; ++i)
        if (frozen[i]) v[i] = 0.f;
    return v;
}

}  // namespace

PhysicsScene& PhysicsScene::For(World& world) {
    auto& reg = TheState();
    // Expired entries go first: a new world may sit at the address of a dead one and would
    // otherwise match its entry, and the lock below would yield null.
    std::erase_if(reg.scenes, [](auto& e) { return e.second.expired(); });
    for (auto& [w, scene] : reg.scenes)
        if (w == &world) return *scene.lock();
    // Shared ownership is required, because Add hands out weak_from_this to colliders and bodies.
    auto scene = std::make_shared<PhysicsScene>(world);
    reg.scenes.emplace_back(&world, scene);
    // The system holds the scene: it lives exactly as long as the world keeps its systems.
    world.AddSystem(Phase::FixedStep, [scene] { scene->Step(static_cast<float>(scene->_world->time().fixedDeltaTime)); });
    return *scene;
}

PhysicsScene* PhysicsScene::Find(const World& world) {
    const PhysicsRegistry* reg = g_state.IfMade();
    if (!reg) return nullptr;
    for (auto& [w, scene] : reg->scenes)
        if (w == &world)
            if (auto s = scene.lock()) return s.get();
    return nullptr;
}

PhysicsScene::PhysicsScene(World& world) : _world(&world) {
    for (auto& row : _matrix) row = ~0u;
}

// ---- Registration -------------------------------------------------------------------------

void PhysicsScene::Add(Collider& c) {
    // Adding a collider that is already registered here changes nothing and keeps its serial.
    if (c._slot >= 0 && c._scene.lock().get() == this) return;
    int slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<int>(_entries.size());
        _entries.emplace_back();
    }
    Entry& e = _entries[slot];
    // A reused slot starts from a blank entry; its cleared fresh flag makes the Refresh below
    // compute the shape whatever the version numbers are.
    e = Entry{};
    e.collider = &c;
    // Serials only grow and are not reused, so sorting by serial gives registration order even
    // when slots are recycled.
    e.serial = _nextSerial++;
    c._slot = slot;
    c._scene = weak_from_this();
    ++_liveColliders;
    _bodiesDirty = true;
    Refresh(slot);
}

void PhysicsScene::Remove(Collider& c) {
    int slot = c._slot;
    // The slot must still point back at this collider; a second Remove finds -1 and returns.
    if (slot < 0 || slot >= static_cast<int>(_entries.size()) || _entries[slot].collider != &c) return;
    Entry& e = _entries[slot];
    // The grid is cleared with the cells the entry was inserted under, so this has to come before
    // the entry is blanked.
    _grid.Erase(slot, e.cells);
    std::uint64_t serial = e.serial;
    // Leaving by deactivation or destruction sends no exit: the pair is simply forgotten.
    std::erase_if(_pairs, [serial](const Pair& p) { return p.a == serial || p.b == serial; });
    // A null collider marks the slot as free. The serial falls back to 0, which is never handed
    // out, so pairs still waiting for delivery fail the Alive test.
    e = Entry{};
    _freeSlots.push_back(slot);
    c._slot = -1;
    c._scene.reset();
    --_liveColliders;
    _bodiesDirty = true;
}

void PhysicsScene::Add(Rigidbody& b) {
    for (auto& body : _bodies)
        if (body.rigidbody == &b) return;
    _bodies.push_back(Body{&b, {}});
    b._scene = weak_from_this();
    _bodiesDirty = true;
}

void PhysicsScene::Remove(Rigidbody& b) {
    auto it = std::find_if(_bodies.begin(), _bodies.end(), [&](const Body& x) { return x.rigidbody == &b; });
    if (it == _bodies.end()) return;
    // Erasing shifts later bodies down by one, so the body indices held in the entries have to be
    // rebuilt.
    _bodies.erase(it);
    b._scene.reset();
    _bodiesDirty = true;
}

Rigidbody* PhysicsScene::BodyOf(const Collider& c) {
    // Links are rebuilt on demand, so the answer reflects bodies added or removed since the last
    // step.
    if (_bodiesDirty) Reattach();
    if (c._slot < 0 || _entries[c._slot].collider != &c) return nullptr;
    int body = _entries[c._slot].body;
    return body >= 0 ? _bodies[body].rigidbody : nullptr;
}

// Links each collider to the nearest body at or above its object, and each body to its colliders'
// slots.
void PhysicsScene::Reattach() {
    _bodiesDirty = false;
    std::unordered_map<const Object*, int> byObject;
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        _bodies[i].slots.clear();
        // emplace keeps the first entry, so of two bodies on one object the earlier registered one
        // gets the colliders.
        byObject.emplace(&_bodies[i].rigidbody->object(), static_cast<int>(i));
    }
    for (std::size_t slot = 0; slot < _entries.size(); ++slot) {
        Entry& e = _entries[slot];
        if (!e.collider) continue;
        // Stays -1 when the walk up the parents meets no body; such a collider is static, and if
        // solid it is what moving bodies are pushed out of.
        e.body = -1;
        for (const Transform* t = &e.collider->transform(); t; t = t->parent()) {
            auto it = byObject.find(&t->object());
            if (it != byObject.end()) {
                e.body = it->second;
                _bodies[it->second].slots.push_back(static_cast<int>(slot));
                break;
            }
        }
    }
}

// ---- Shapes -------------------------------------------------------------------------------

void PhysicsScene::Refresh(int slot) {
    Entry& e = _entries[slot];
    Collider& c = *e.collider;
    std::uint64_t tv = c.transform().Version();
    // The fresh flag covers a new entry, whose zeroed versions could equal the collider's real
    // ones.
    if (e.fresh && tv == e.transformVersion && c._shapeVersion == e.shapeVersion) return;
    e.fresh = true;
    e.transformVersion = tv;
    e.shapeVersion = c._shapeVersion;
    e.shape = c.WorldShape();
    e.bounds = e.shape.bounds();
    SpatialGrid::Range r = _grid.RangeOf(e.bounds);
    // Movement within the same cells leaves the grid alone. Otherwise the old range is erased
    // before it is overwritten, or the slot would linger in cells nobody remembers.
    if (!(r == e.cells)) {
        _grid.Erase(slot, e.cells);
        _grid.Insert(slot, r);
        e.cells = r;
    }
}

// Brings links and cached shapes up to date with the transforms; Step and both queries call it
// before they read the entries.
void PhysicsScene::Sync() {
    if (_bodiesDirty) Reattach();
    for (std::size_t slot = 0; slot < _entries.size(); ++slot)
        if (_entries[slot].collider) Refresh(static_cast<int>(slot));
}

bool PhysicsScene::Collide(int a, int b) const {
    // Layers outside 0 to 31 have no row or bit in the matrix and collide with nothing; the check
    // also keeps the shift below in range.
    if (a < 0 || b < 0 || a >= 32 || b >= 32) return false;
    return (_matrix[a] >> b) & 1u;
}

// ---- The step -----------------------------------------------------------------------------

void PhysicsScene::Step(float dt) {
    const auto& settings = ProjectSettings::Get();
    // The matrix is copied once per step, so a change made by a notice takes effect from the next
    // step.
    for (int i = 0; i < 32; ++i) _matrix[i] = settings.collisionMatrix[i];
    Sync();
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        Body& body = _bodies[i];
        // Kinematic bodies are not moved or pushed out here, but FindPairs still includes their
        // colliders.
        if (!body.rigidbody->isKinematic()) MoveBody(body, dt);
    }
    // The lists of a step keep their storage for the next: a pair starting or ending allocates
    // nothing once the lists have grown to the floor's size.
    FindPairs(_found);
    _notices.clear();
    _exits.clear();
    std::size_t i = 0, j = 0;
    const std::vector<Pair>& now = _found;
    // Walks two lists sorted by serials in parallel. With 1-2 and 1-5 before and 1-5 and 3-4 now,
    // 1-2 becomes an exit, 1-5 a stay and 3-4 an enter.
    while (i < _pairs.size() || j < now.size()) {
        if (j == now.size() || (i < _pairs.size() && _pairs[i] < now[j])) {
            _exits.emplace_back(Notice::Exit, _pairs[i++]);
        } else if (i == _pairs.size() || now[j] < _pairs[i]) {
            _notices.emplace_back(Notice::Enter, now[j++]);
        } else {
            _notices.emplace_back(Notice::Stay, now[j++]);
            ++i;
        }
    }
    // Stored before delivery, so a collider removed by a notice also loses its new pairs, and the
    // next step sends no exit for them. Delivery reads the separate notice lists, which Remove
    // does not touch.
    _pairs.assign(_found.begin(), _found.end());
    for (auto& [kind, pair] : _exits) Deliver(kind, pair);
    for (auto& [kind, pair] : _notices) Deliver(kind, pair);
}

// Moves a body in sub-steps, resolving contacts after each one, then applies its rotation and
// stores the velocity that the contacts left.
void PhysicsScene::MoveBody(Body& body, float dt) {
    Rigidbody& rb = *body.rigidbody;
    Transform& tr = rb.transform();
    glm::bvec3 frozen = FrozenPosition(rb._constraints);
    glm::vec3 v = Mask(rb._velocity, frozen);

    bool solid = false;
    float thinnest = 1e30f;
    for (int slot : body.slots) {
        // Triggers neither limit the sub-step nor collide; a body with triggers alone moves in a
        // single stretch.
        if (_entries[slot].collider->isTrigger()) continue;
        solid = true;
        thinnest = std::min(thinnest, _entries[slot].shape.thinnest());
    }
    auto refreshOwn = [&] {
        for (int slot : body.slots) Refresh(slot);
    };

    // Sub-steps of at most half the thinnest solid part, so a body cannot tunnel through a wall.
    float maxStep = solid ? std::max(thinnest * 0.5f, 0.01f) : 1e30f;
    float remaining = dt;
    bool moved = false;
    for (int n = 0; n < kMaxSubSteps && remaining > 0.f; ++n) {
        float speed = glm::length(v);
        // Contacts may have cancelled the velocity; stopping here also avoids dividing by a speed
        // of zero.
        if (speed < 1e-9f) break;
        float h = std::min(remaining, maxStep / speed);
        remaining -= h;
        tr.SetPosition(tr.position() + v * h);
        moved = true;
        // The cached shapes must follow the transform before contacts are tested, or the old
        // position would be checked.
        refreshOwn();
        if (solid) ResolveContacts(body, v, frozen);
    }
    // A body at rest may still overlap a wall, for instance after being placed there, so it gets
    // one contact call too.
    if (!moved && solid) ResolveContacts(body, v, frozen);

    glm::vec3 w = Mask(rb._angularVelocity, FrozenRotation(rb._constraints));
    float angle = glm::length(w) * dt;
    // The threshold keeps normalize away from a zero vector. The turn is multiplied on the left,
    // so the axis is in world space.
    if (angle > 1e-9f) {
        tr.SetRotation(glm::angleAxis(angle, glm::normalize(w)) * tr.rotation());
        refreshOwn();
    }
    // Speed along frozen axes was masked out, so it is cleared on the body as well.
    rb._velocity = v;
}

// Pushes the body out of its deepest contact, refreshes its shapes and looks again, since one push
// can cure or cause other overlaps. Stops early when no contact is deeper than the skin.
void PhysicsScene::ResolveContacts(Body& body, glm::vec3& v, const glm::bvec3& frozen) {
    Transform& tr = body.rigidbody->transform();
    for (int iter = 0; iter < kResolveIterations; ++iter) {
        std::optional<Shape::Contact> deepest;
        for (int slot : body.slots) {
            Entry& self = _entries[slot];
            if (self.collider->isTrigger()) continue;
            int layer = self.collider->object().layer();
            // A new stamp per search lets each entry be handled once, even if the grid reports it
            // from several cells.
            ++_stamp;
            _grid.Query(self.bounds, [&](int other) {
                Entry& o = _entries[other];
                if (o.stamp == _stamp || !o.collider) return;
                o.stamp = _stamp;
                // Only solid colliders without a body push back; bodies do not block one another.
                if (o.body >= 0 || o.collider->isTrigger()) return;
                if (!Collide(layer, o.collider->object().layer()) || !self.bounds.Intersects(o.bounds)) return;
                auto c = Shape::Penetration(self.shape, o.shape);
                if (c && c->depth > kSkin && (!deepest || c->depth > deepest->depth)) deepest = c;
            });
        }
        if (!deepest) return;
        glm::vec3 push = Mask(deepest->normal * deepest->depth, frozen);
        // When frozen axes cancel the push, the next pass would find the same contact, so there is
        // no point in going on.
        if (glm::dot(push, push) < kSkin * kSkin) return;
        tr.SetPosition(tr.position() + push);
        for (int slot : body.slots) Refresh(slot);
        float into = glm::dot(v, deepest->normal);
        // Removes only the part heading into the surface: velocity (3, -2, 0) on normal (0, 1, 0)
        // becomes (3, 0, 0). The result is masked again because a slanted normal can add speed
        // along a frozen axis.
        if (into < 0.f) v = Mask(v - deepest->normal * into, frozen);
    }
}

// Searches outward from the bodies' colliders, so two static colliders never form a pair.
void PhysicsScene::FindPairs(std::vector<Pair>& out) {
    out.clear();
    for (std::size_t bi = 0; bi < _bodies.size(); ++bi) {
        for (int slot : _bodies[bi].slots) {
            Entry& self = _entries[slot];
            Collider& sc = *self.collider;
            if (!sc.isActiveAndEnabled()) continue;
            int layer = sc.object().layer();
            bool selfTrigger = sc.isTrigger();
            ++_stamp;
            _grid.Query(self.bounds, [&](int other) {
                Entry& o = _entries[other];
                if (o.stamp == _stamp || !o.collider || other == slot) return;
                o.stamp = _stamp;
                if (o.body == static_cast<int>(bi)) return;
                // At least one side must be a trigger; solid pairs are the business of
                // ResolveContacts.
                if (!selfTrigger && !o.collider->isTrigger()) return;
                if (!Collide(layer, o.collider->object().layer()) || !self.bounds.Intersects(o.bounds)) return;
                if (!Shape::Overlaps(self.shape, o.shape)) return;
                Pair p;
                // The lower serial goes first, so a pair between two bodies, found once from each
                // side, comes out identical both times.
                if (self.serial < o.serial) p = Pair{self.serial, o.serial, slot, other};
                else p = Pair{o.serial, self.serial, other, slot};
                out.push_back(p);
            });
        }
    }
    // Sorting brings those doubles together for unique and gives Step the order its merge relies
    // on.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// The slot alone is not enough, as it may hold a newer collider by now; the serial tells them
// apart.
bool PhysicsScene::Alive(int slot, std::uint64_t serial) const {
    return slot >= 0 && slot < static_cast<int>(_entries.size()) && _entries[slot].serial == serial &&
           _entries[slot].collider;
}

// Tells both sides of a pair, each side's own object before its body's object.
void PhysicsScene::Deliver(Notice kind, const Pair& pair) {
    auto sendSide = [&](int slot, std::uint64_t serial, int otherSlot, std::uint64_t otherSerial) {
        if (!Alive(slot, serial) || !Alive(otherSlot, otherSerial)) return;
        Collider& self = *_entries[slot].collider;
        Object& own = self.object();
        int body = _entries[slot].body;
        Object* bodyObject = body >= 0 ? &_bodies[body].rigidbody->object() : nullptr;
        Send(kind, own, *_entries[otherSlot].collider);
        // Checked again because the first Send may have removed either collider; a body on the
        // collider's own object is not told twice.
        if (bodyObject && bodyObject != &own && Alive(slot, serial) && Alive(otherSlot, otherSerial))
            Send(kind, *bodyObject, *_entries[otherSlot].collider);
    };
    sendSide(pair.slotA, pair.a, pair.slotB, pair.b);
    sendSide(pair.slotB, pair.b, pair.slotA, pair.a);
}

void PhysicsScene::Send(Notice kind, Object& target, Collider& other) {
    // A snapshot, since a notice may add or remove components; refilled in place for each target.
    std::vector<Behaviour*>& behaviours = _receivers;
    behaviours.clear();
    // Colliders are behaviours too, but are left out as receivers.
    for (auto& c : target.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !dynamic_cast<Collider*>(b)) behaviours.push_back(b);
    const char* step = kind == Notice::Enter ? "OnTriggerEnter" : kind == Notice::Stay ? "OnTriggerStay" : "OnTriggerExit";
    for (Behaviour* b : behaviours) {
        // Objects waiting for destruction at the end of the frame hear nothing more.
        if (!target.activeInHierarchy() || target.IsDestroying() || other.IsDestroying() || other._slot < 0) return;
        if (b->IsDestroying()) continue;
        // An exception is logged and the loop goes on, so one failing behaviour does not rob the
        // others of their notice or end the step.
        try {
            switch (kind) {
                case Notice::Enter: b->OnTriggerEnter(other); break;
                case Notice::Stay: b->OnTriggerStay(other); break;
                case Notice::Exit: b->OnTriggerExit(other); break;
            }
        } catch (const std::exception& e) {
            Log::Exception(std::string(step) + " of '" + target.name() + "' threw: " + e.what());
        } catch (...) {
            Log::Exception(std::string(step) + " of '" + target.name() + "' threw an unknown exception");
        }
    }
}

// ---- Queries ------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsScene::Raycast(const Ray& ray, float maxDistance, int layerMask, bool queryTriggers) {
    // Picks up transform changes made since the last step, as SphereOverlap does.
    Sync();
    std::optional<RaycastHit> best;
    float limit = maxDistance;
    for (auto& e : _entries) {
        if (!e.collider) continue;
        int layer = e.collider->object().layer();
        // The unsigned cast makes -1 a mask with all 32 bits set, and the shift brings the layer's
        // bit to the bottom.
        if (!((static_cast<unsigned>(layerMask) >> layer) & 1u)) continue;
        if (e.collider->isTrigger() && !queryTriggers) continue;
        auto hit = e.shape.Raycast(ray.origin, ray.direction, limit);
        // On equal distances the hit from the lower slot stays, which need not be the earlier
        // registered collider once slots are reused.
        if (!hit || (best && hit->distance >= best->distance)) continue;
        best = RaycastHit{e.collider, ray.GetPoint(hit->distance), hit->normal, hit->distance};
        // Each hit shortens the reach for the remaining shapes.
        limit = hit->distance;
    }
    return best;
}

std::vector<Collider*> PhysicsScene::SphereOverlap(const glm::vec3& center, float radius, int layerMask,
                                                   bool queryTriggers) {
    Sync();
    // A negative radius counts as its absolute value.
    Shape probe = Shape::Sphere(center, std::abs(radius));
    Bounds box = probe.bounds();
    std::vector<std::pair<std::uint64_t, Collider*>> found;
    ++_stamp;
    _grid.Query(box, [&](int slot) {
        Entry& e = _entries[slot];
        if (e.stamp == _stamp || !e.collider) return;
        e.stamp = _stamp;
        int layer = e.collider->object().layer();
        if (!((static_cast<unsigned>(layerMask) >> layer) & 1u)) return;
        if (e.collider->isTrigger() && !queryTriggers) return;
        if (!box.Intersects(e.bounds) || !Shape::Overlaps(probe, e.shape)) return;
        found.emplace_back(e.serial, e.collider);
    });
    // The grid does not report by age, so sorting by serial restores registration order.
    std::sort(found.begin(), found.end(), [](auto& x, auto& y) { return x.first < y.first; });
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (auto& [serial, c] : found) out.push_back(c);
    return out;
}

}  // namespace engine
