/*
 * Runs a world's frame and owns what lives in it: scenes, objects, components, systems and
 * routines. A behaviour moves from attachment through waking and enabling into the start queue,
 * and from there into per-step lists sorted by execution order, which the frame passes walk.
 * Callbacks may attach, switch or destroy things at almost any moment, so state flags change
 * before callbacks run, handles guard the walks, and list entries are blanked rather than erased.
 * Destruction first detaches and flags, then parks the memory in graveyards that are emptied once
 * the lists of raw pointers have been compacted. Scene flags and parent flags together decide
 * which objects are active.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

// Every live world, oldest first; the current one is the last. Worlds may end in any order.
std::vector<World*>& Worlds() {
    // A function-local static is built on first use, so a world made during static initialisation
    // finds the list ready.
    static std::vector<World*> worlds;
    return worlds;
}

// Removes one entry, the newest. A stepping world is listed twice, so with [A, B, A] the end of
// A's step drops index 2 and leaves A's original place as the oldest. An unlisted world is
// ignored.
void Forget(World* w) {
    auto& worlds = Worlds();
    auto it = std::find(worlds.rbegin(), worlds.rend(), w);
    if (it != worlds.rend()) worlds.erase(std::next(it).base());
}

// The components of the objects, held by handle: callbacks may add components (reallocating an
// object's list) or replace a transform while the caller walks them.
void ComponentsOf(const std::vector<Object*>& objects, std::vector<Ref<Component>>& out) {
    // Clearing keeps the vector's storage, so RefreshActive can refill the same list without
    // allocating again.
    out.clear();
    for (Object* o : objects)
        for (auto& c : o->components()) out.emplace_back(c.get());
}

std::vector<Ref<Component>> ComponentsOf(const std::vector<Object*>& objects) {
    std::vector<Ref<Component>> out;
    ComponentsOf(objects, out);
    return out;
}

// A host for routines of code that is not a component.
class AppRoutineHost : public Tracked {};

// Keeps an exception from one callback inside that callback, so the caller's loop goes on with the
// next behaviour. The name is read after f has thrown, possibly after f destroyed the object; the
// graveyards keep it readable until then.
template <class F>
void Guarded(const char* step, const Component& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(std::string(step) + " of '" + c.object().name() + "' threw: " + e.what());
    } catch (...) {
        Log::Exception(std::string(step) + " of '" + c.object().name() + "' threw an unknown exception");
    }
}

// Fixed steps are compared against summed frame times; a step due "now" must not slip.
constexpr double kFixedEpsilon = 1e-7;

}  // namespace

World::World() : _appHost(std::make_unique<AppRoutineHost>()) {
    TypeRegistry::Register<Transform>();
    TypeRegistry::Register<Behaviour>();
    Worlds().push_back(this);
    Scene& untitled = CreateScene("Untitled");
    // The flag is set directly instead of through MakeLive, since a new scene has no objects to
    // wake.
    untitled._live = true;
    _active = &untitled;
    Scene& keep = CreateScene("DontDestroyOnLoad");
    keep._live = true;
    _dontDestroy = &keep;
    Scene& templates = CreateScene("Templates");
    // Hidden and not live, so objects created here start inactive, and MakeLive refuses to change
    // that.
    templates._hidden = true;
    _templates = &templates;
}

World::~World() {
    // Routines stop first, while the objects that host them still exist.
    _scheduler.StopEverything();
    // No callbacks here: a world going away is not the game quitting (Shutdown does that).
    for (auto& [id, o] : _objects) {
        for (auto& c : o->_components) c->ReleaseHandle();
        o->ReleaseHandle();
    }
    // These lists hold raw pointers into the objects, so they are emptied before the objects are
    // freed.
    _pendingStart.clear();
    _fixedList.clear();
    _updateList.clear();
    _lateList.clear();
    _objects.clear();
    _graveyard.clear();
    _componentGraveyard.clear();
    // The world stays listed until its contents are gone, so code run by their destructors can
    // still find a current world.
    Forget(this);
}

World* World::Current() { return Worlds().empty() ? nullptr : Worlds().back(); }

World& World::Get() {
    World* current = Current();
    if (!current) {
        Log::Error("engine: no world exists (this is a bug: make a World before using the engine)");
        std::abort();
    }
    return *current;
}

// ---- Systems and execution order ----------------------------------------------------------

int World::AddSystem(Phase phase, std::function<void()> fn) {
    int id = _nextSystem++;
    _systems.push_back(std::make_unique<System>(System{id, phase, std::move(fn)}));
    return id;
}

// Only marks the system, because its function may be on the call stack right now. The entry is
// erased here when nothing runs, otherwise by the outermost RunSystems. An unknown id changes
// nothing.
void World::RemoveSystem(int id) {
    for (auto& s : _systems)
        if (s->id == id) s->removed = true;
    _systemsRemoved = true;
    // A running system may be the one removed: it goes once no system runs.
    if (_systemsRunning == 0) {
        std::erase_if(_systems, [](const auto& s) { return s->removed; });
        _systemsRemoved = false;
    }
}

void World::RunSystems(Phase phase) {
    ++_systemsRunning;
    // The size is read again on each turn, so a system added by a running one for the same phase
    // still runs in this pass.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        System& s = *_systems[i];
        if (s.phase != phase || s.removed || !s.fn) continue;
        try {
            s.fn();
        } catch (const std::exception& e) {
            Log::Exception(std::string("engine system threw: ") + e.what());
        }
    }
    // The counter covers nested calls: only the outermost may erase, as an inner erase would shift
    // the indices of the loops around it.
    if (--_systemsRunning == 0 && _systemsRemoved) {
        std::erase_if(_systems, [](const auto& s) { return s->removed; });
        _systemsRemoved = false;
    }
}

// Replaces the table only. Behaviours copied their priority into _order when attached, so those
// keep their old one.
void World::SetExecutionOrder(std::unordered_map<std::string, int> order) { _executionOrder = std::move(order); }

// Walks from the type towards its bases and takes the first match, trying the full name before the
// short one at each level. With Base at 5 and Derived at -3, a Derived gets -3, and a subclass of
// Derived without an entry also gets -3. A null type gives 0.
int World::ExecutionOrderOf(const TypeInfo* type) const {
    for (const TypeInfo* t = type; t; t = t->base) {
        auto it = _executionOrder.find(t->fullName);
        if (it != _executionOrder.end()) return it->second;
        it = _executionOrder.find(t->name);
        if (it != _executionOrder.end()) return it->second;
    }
    return 0;
}

// ---- Frame --------------------------------------------------------------------------------

void World::Step(double dt) {
    // Time must not run backwards: due times and the fixed-step loop compare against clocks that
    // only grow.
    if (dt < 0) dt = 0;
    // Current while it steps; the world current before is current again afterwards.
    Worlds().push_back(this);
    _time.frameCount++;
    Log::SetFrame(_time.frameCount);
    _time.unscaledDeltaTime = dt;
    _time.unscaledTime += dt;
    _time.realtime += dt;
    // The cap applies before the scale and to scaled time only. With dt 0.5, a maximum of 0.1 and
    // a scale of 2, deltaTime is 0.2 while unscaledTime gains 0.5. The cap also limits how many
    // fixed steps one slow frame can trigger.
    _time.deltaTime = std::min(dt, _time.maximumDeltaTime) * _time.timeScale;
    _time.time += _time.deltaTime;
    _scheduler.SetClock(_time.time, _time.realtime);

    RunSystems(Phase::Input);

    while (_time.fixedDeltaTime > 0 && _time.fixedTime + _time.fixedDeltaTime <= _time.time + kFixedEpsilon) {
        // The step's own time is set before its callbacks run. With a step of 0.02 and time at
        // 0.05, steps run at 0.02 and 0.04; the next, at 0.06, waits, and the remaining 0.01
        // carries over. The epsilon lets a sum such as 0.0999999999 count as having reached 0.1.
        _time.fixedTime += _time.fixedDeltaTime;
        _time.fixedUnscaledTime = _time.unscaledTime;
        _time.inFixedStep = true;
        RunPass(_fixedList, Behaviour::kSkipFixed, &Behaviour::FixedUpdate);
        _scheduler.RunFixedStep();
        RunSystems(Phase::FixedStep);
        _time.inFixedStep = false;
    }

    // Behaviours enter the pass lists here, after the fixed steps. A new one therefore gets Update
    // and LateUpdate in this frame but its first FixedUpdate in a later one, and Start comes
    // before all three.
    RunStarts();
    RunPass(_updateList, Behaviour::kSkipUpdate, &Behaviour::Update);
    _scheduler.RunFrame(_time.time, _time.realtime);
    RunSystems(Phase::Animate);
    RunPass(_lateList, Behaviour::kSkipLate, &Behaviour::LateUpdate);

    RunSystems(Phase::Draw);

    _scheduler.RunEndOfFrame();
    FlushDestroys();
    RunSystems(Phase::EndOfFrame);
    // A second flush, because the systems just run may have asked for destruction too.
    FlushDestroys();
    // Must come before the graveyards are emptied: the lists may still hold raw pointers to
    // behaviours stored there.
    CompactLists();
    _graveyard.clear();
    _componentGraveyard.clear();
    // Unloaded scenes stay readable through the frame that unloaded them (sceneUnloaded handlers).
    _sceneGraveyard.clear();
    // Drops the entry pushed at the top of the step; the one made by the constructor stays.
    Forget(this);
}

// Calls one step function on the running behaviours of a list in order. Disabled behaviours keep
// their slot and are passed over, so enabling one again needs no new insertion.
void World::RunPass(std::vector<Behaviour*>& list, unsigned skipFlag, void (Behaviour::*step)()) {
    // The list only grows in the start pass, so indexing stays valid while behaviours run.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (!b || !b->_running) continue;
        try {
            (b->*step)();
        } catch (const std::exception& e) {
            Log::Exception(std::string("'") + b->object().name() + "' threw: " + e.what());
        } catch (...) {
            Log::Exception(std::string("'") + b->object().name() + "' threw an unknown exception");
        }
        // The flag is tested after the call, so a behaviour that has it by then loses its slot in
        // this list for good. The slot is blanked, not erased, to keep the indices of this loop
        // valid; CompactLists closes the gap later.
        if (b->_skip & skipFlag) {
            list[i] = nullptr;
            _listsDirty = true;
        }
    }
}

void World::RunStarts() {
    if (_pendingStart.empty()) return;
    std::vector<Behaviour*> batch;
    // Taking the whole queue means a behaviour enabled during one of these Starts lands in the
    // fresh queue and starts next frame. It also keeps the loop valid while Enable appends.
    batch.swap(_pendingStart);
    for (Behaviour* b : batch) {
        if (!b || b->_dead) continue;
        // Cleared before the running test, so a behaviour disabled before its Start can be queued
        // again when it is next enabled.
        b->_startQueued = false;
        if (b->_started || !b->_running) continue;  // queued again by its next OnEnable
        b->_started = true;
        Guarded("Start", *b, [&] { b->Start(); });
        // Start may have destroyed the behaviour. One that merely disabled itself is still listed,
        // and RunPass skips it until it runs again.
        if (!b->_dead) AddToLists(*b);
    }
}

// Happens once per behaviour, however often it is switched off and on afterwards.
void World::AddToLists(Behaviour& b) {
    if (b._inLists) return;
    b._inLists = true;
    auto insert = [&](std::vector<Behaviour*>& list, unsigned flag) {
        if (b._skip & flag) return;
        // Finds the first entry with a higher order, so equal orders keep their arrival order:
        // adding a 0 to -10, 0, 0, 5 puts it at index 3, just before the 5.
        auto pos = std::upper_bound(list.begin(), list.end(), b._order, [](int order, const Behaviour* other) {
            return other && order < other->_order;
        });
        list.insert(pos, &b);
    };
    insert(_fixedList, Behaviour::kSkipFixed);
    insert(_updateList, Behaviour::kSkipUpdate);
    insert(_lateList, Behaviour::kSkipLate);
}

void World::CompactLists() {
    if (!_listsDirty) return;
    auto gone = [](const Behaviour* b) { return !b || b->_dead; };
    std::erase_if(_fixedList, gone);
    std::erase_if(_updateList, gone);
    std::erase_if(_lateList, gone);
    // The start queue is compacted as well, since a behaviour can be destroyed between being
    // enabled and being started.
    std::erase_if(_pendingStart, gone);
    _listsDirty = false;
}

// ---- Waking, enabling, activation ---------------------------------------------------------

void World::Wake(std::vector<Behaviour*> behaviours) { WakeAll(behaviours); }

// Wakes and enables behaviours in execution order; ties keep the order in which they were
// collected. Each is checked again when its turn comes, because the Awake or OnEnable of an
// earlier one may have destroyed it or switched its object off.
void World::WakeAll(std::vector<Behaviour*>& behaviours) {
    // A stable sort takes a buffer from the heap; the few behaviours of a switched object are
    // put in order in place instead.
    if (behaviours.size() > 64) {
        std::stable_sort(behaviours.begin(), behaviours.end(),
                         [](const Behaviour* a, const Behaviour* b) { return a->_order < b->_order; });
    } else {
        // Insertion sort that moves entries only past strictly higher orders, which keeps it
        // stable: 5, 0a, 0b becomes 0a, 0b, 5.
        for (std::size_t i = 1; i < behaviours.size(); ++i) {
            Behaviour* x = behaviours[i];
            std::size_t j = i;
            for (; j > 0 && behaviours[j - 1]->_order > x->_order; --j) behaviours[j] = behaviours[j - 1];
            behaviours[j] = x;
        }
    }
    for (Behaviour* b : behaviours) {
        if (b->_dead || b->IsDestroying() || !b->object().activeInHierarchy()) continue;
        if (!b->_awoken) {
            // Set before the call, so Awake runs once even if it switches its own object off and
            // on. A SetEnabled(true) made inside Awake can then enable the behaviour itself, and
            // the _running test below prevents a second OnEnable.
            b->_awoken = true;
            Guarded("Awake", *b, [&] { b->Awake(); });
        }
        // A disabled behaviour on an active object still gets Awake above, but it is not enabled
        // until SetEnabled turns it on.
        if (b->_enabled && !b->_running && !b->_dead && b->object().activeInHierarchy()) Enable(*b);
    }
}

void World::Enable(Behaviour& b) {
    // Set before OnEnable, so a behaviour that disables itself there goes through Disable
    // properly, and the _running test below then keeps it out of the start queue.
    b._running = true;
    b.OnActiveChanged(true);
    Guarded("OnEnable", b, [&] { b.OnEnable(); });
    if (!b._started && !b._startQueued && b._running) {
        b._startQueued = true;
        _pendingStart.push_back(&b);
    }
}

void World::Disable(Behaviour& b) {
    // Cleared first, so switching the object off from within OnDisable does not disable the
    // behaviour a second time. Start queue and pass lists are left alone; they test _running
    // themselves.
    b._running = false;
    b.OnActiveChanged(false);
    Guarded("OnDisable", b, [&] { b.OnDisable(); });
}

void World::OnAttached(Component& c) {
    if (c.object()._destroyed) {
        // Added while its object is being torn down: it never wakes and goes with the object.
        c.MarkDestroying();
        return;
    }
    c.OnAttached();
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        b->_order = ExecutionOrderOf(b->Type());
        // Awake and OnEnable run inside the call that attached the behaviour. On an inactive
        // object they wait for RefreshActive or MakeLive.
        if (c.object().activeInHierarchy()) Wake({b});
    } else if (c.object().activeInHierarchy()) {
        c.OnActiveChanged(true);
    }
}

// The wish is stored even when it cannot take effect yet. On an inactive or unwoken object only
// _enabled changes, and WakeAll reads it when the object becomes active.
void World::SetEnabled(Behaviour& b, bool on) {
    if (b._enabled == on) return;
    b._enabled = on;
    if (on) {
        if (b._awoken && !b._running && b.object().activeInHierarchy() && !b.IsDestroying()) Enable(b);
    } else if (b._running) {
        Disable(b);
    }
}

// Lists an object before its children. RefreshActive, MakeLive and RefreshDestroying read a
// parent's new flag while setting the child's, so they depend on this order.
void World::CollectSubtree(Object& o, std::vector<Object*>& out) const {
    out.push_back(&o);
    for (auto* child : o._transform->_children) CollectSubtree(child->object(), out);
}

// Recomputes the active flags of a tree and sends callbacks only to objects whose flag changed.
// Those going off are handled before those going on.
void World::RefreshActive(Object& root) {
    if (_activationDepth == _activationLists.size()) _activationLists.push_back(std::make_unique<ActivationLists>());
    // Each set of lists is allocated separately, so this reference survives when a nested call
    // adds another set to _activationLists.
    ActivationLists& lists = *_activationLists[_activationDepth];
    struct Level {
        std::size_t& depth;
        ActivationLists& lists;
        ~Level() {
            lists.components.clear();  // lets go of the handles
            --depth;
        }
    } level{++_activationDepth, lists};
    auto& [subtree, goingOn, goingOff, components, wake] = lists;
    subtree.clear();
    goingOn.clear();
    goingOff.clear();
    wake.clear();
    CollectSubtree(root, subtree);
    // Flags first, for the whole subtree, so callbacks see a consistent hierarchy.
    for (Object* o : subtree) {
        // A child follows its parent's flag; a root follows its scene, which must be live and not
        // hidden. If a parent goes off, a child whose _activeSelf is true goes off too and returns
        // with the parent, while a child with _activeSelf false stays off throughout.
        bool parentActive = o->_transform->_parent ? o->_transform->_parent->object()._activeInHierarchy
                                                   : (o->_scene && o->_scene->_live && !o->_scene->_hidden);
        bool now = o->_activeSelf && parentActive && !o->_destroyed;
        if (now == o->_activeInHierarchy) continue;
        o->_activeInHierarchy = now;
        (now ? goingOn : goingOff).push_back(o);
    }
    ComponentsOf(goingOff, components);
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (b->_running) Disable(*b);
            // Switching the object off also stops the behaviour's routines, even if the behaviour
            // itself was disabled. SetEnabled(false) alone does not stop them.
            _scheduler.StopAll(b->InstanceId());
        } else {
            c->OnActiveChanged(false);
        }
    }
    ComponentsOf(goingOn, components);
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c) continue;
        // Behaviours are gathered first and woken together, so execution order holds across the
        // whole tree rather than within each object.
        if (auto* b = dynamic_cast<Behaviour*>(c)) wake.push_back(b);
        else c->OnActiveChanged(true);
    }
    if (!wake.empty()) WakeAll(wake);
}

// Under an inactive parent this only records the choice: the refresh finds no flag to flip and
// makes no callbacks.
void World::SetActive(Object& o, bool active) {
    if (o._activeSelf == active) return;
    o._activeSelf = active;
    RefreshActive(o);
}

void World::Reparented(Object& o, Scene* oldScene) {
    // An object without a parent stays in the scene it came from; otherwise it takes its new
    // parent's scene, and so does its tree.
    Scene* scene = o._transform->_parent ? o._transform->_parent->object()._scene : oldScene;
    if (scene != o._scene) {
        std::vector<Object*> subtree;
        CollectSubtree(o, subtree);
        for (Object* s : subtree) s->_scene = scene;
    }
    Transform* parent = o._transform->_parent;
    // Must precede RefreshActive, whose waking skips behaviours marked as being destroyed and so
    // needs the marks to be current.
    if (o.IsDestroying() || (parent && parent->object().IsDestroying())) RefreshDestroying(o);
    RefreshActive(o);
}

void World::RefreshDestroying(Object& root) {
    // Parents come before children, so each reads its parent's fresh flag.
    std::vector<Object*> subtree;
    CollectSubtree(root, subtree);
    for (Object* o : subtree) {
        Transform* parent = o->_transform->_parent;
        // Separates objects named in a Destroy call from those marked only through a parent. After
        // Destroy(A), moving its child B out of A clears B's mark and B lives on; had B been asked
        // for as well, it would stay marked.
        bool destroying = o->_destroyed || o->_destroyAsked || (parent && parent->object()._destroying);
        o->_destroying = destroying;
        for (auto& c : o->_components) c->_destroying = destroying || c->_destroyAsked;
    }
}

// ---- Scenes -------------------------------------------------------------------------------

Scene& World::CreateScene(std::string name, std::string path, int buildIndex) {
    auto s = std::make_unique<Scene>();
    s->_name = std::move(name);
    s->_path = std::move(path);
    s->_buildIndex = buildIndex;
    s->_handle = _nextSceneHandle++;
    Scene& ref = *s;
    _scenes.push_back(std::move(s));
    return ref;
}

void World::MakeLive(Scene& scene) {
    if (scene._live || scene._hidden) return;
    scene._live = true;
    std::vector<Object*> all;
    // Gathers the trees of all roots before waking anything, so one sort covers the scene: a
    // behaviour with order -5 under the last root wakes before one with order 0 under the first.
    for (Object* root : scene._roots) CollectSubtree(*root, all);
    std::vector<Behaviour*> wake;
    for (Object* o : all) {
        bool parentActive = o->_transform->_parent ? o->_transform->_parent->object()._activeInHierarchy : true;
        o->_activeInHierarchy = o->_activeSelf && parentActive;
        if (!o->_activeInHierarchy) continue;
        for (auto& c : o->_components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) wake.push_back(b);
            else c->OnActiveChanged(true);
        }
    }
    Wake(std::move(wake));
}

void World::UnloadNow(Scene& scene) {
    if (&scene == _dontDestroy || &scene == _templates) {
        Log::Error("engine: the scene '" + scene._name + "' cannot be unloaded");
        return;
    }
    // A copy, because DestroyObjectNow removes each root from the scene's own list.
    auto roots = scene._roots;
    for (Object* r : roots) DestroyObjectNow(*r);
    scene._live = false;
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == &scene; });
    if (_active == &scene) {
        // Falls back to the oldest other live scene that is not a special one. If there is none,
        // the active scene stays null and CreateObject uses the kept scene instead.
        _active = nullptr;
        for (auto& s : _scenes)
            if (s.get() != &scene && s.get() != _dontDestroy && s.get() != _templates && s->_live) {
                _active = s.get();
                break;
            }
    }
    if (it != _scenes.end()) {
        _sceneGraveyard.push_back(std::move(*it));
        _scenes.erase(it);
    }
}

bool World::SetActiveScene(Scene& scene) {
    if (!scene._live || &scene == _dontDestroy || scene._hidden) return false;
    _active = &scene;
    return true;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes)
        if (s->_live && s.get() != _dontDestroy && !s->_hidden) out.push_back(s.get());
    return out;
}

// Also finds scenes that are not live yet; among equal names the oldest wins.
Scene* World::FindScene(std::string_view name) const {
    for (auto& s : _scenes)
        if (s->_name == name && s.get() != _dontDestroy && !s->_hidden) return s.get();
    return nullptr;
}

void World::DontDestroyOnLoad(Object& object) {
    Object& root = object._transform->root().object();
    if (&root != &object) Log::Warning("DontDestroyOnLoad only works for root objects; '" + object._name + "' is kept with its root");
    if (root._scene == _dontDestroy) return;
    if (root._scene) {
        auto& roots = root._scene->_roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &root), roots.end());
    }
    _dontDestroy->_roots.push_back(&root);
    std::vector<Object*> subtree;
    CollectSubtree(root, subtree);
    for (Object* o : subtree) o->_scene = _dontDestroy;
    // The kept scene is live, so a tree taken from a scene that is not live can wake here.
    RefreshActive(root);
}

void World::MoveObjectToScene(Object& object, Scene& scene) {
    if (object._transform->parent()) {
        Log::Warning("MoveObjectToScene only moves root objects; '" + object._name + "' stays with its root");
        return;
    }
    if (object._scene == &scene) return;
    if (object._scene) {
        auto& roots = object._scene->_roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
    scene._roots.push_back(&object);
    std::vector<Object*> subtree;
    CollectSubtree(object, subtree);
    for (Object* o : subtree) o->_scene = &scene;
    // The target scene's flags now decide for the root: moving it out of a hidden scene can wake
    // the tree, and moving it into one switches the tree off with OnDisable.
    RefreshActive(object);
}

// ---- Objects ------------------------------------------------------------------------------

Object& World::CreateObject(std::string name, Scene* scene) {
    if (!scene) scene = _active ? _active : _dontDestroy;
    auto o = std::unique_ptr<Object>(new Object(*this, std::move(name)));
    Object& ref = *o;
    ref._scene = scene;
    scene->_roots.push_back(&ref);
    ref._activeInHierarchy = scene->_live && !scene->_hidden;
    _objects.emplace(ref.InstanceId(), std::move(o));
    return ref;
}

// Without a delay the tree is marked at once, which already keeps its behaviours from being
// enabled, while callbacks and removal wait for the flush. With a delay nothing is marked before
// it is due: at time 3 a delay of 2 gives 5 in scaled time, so a time scale of 0 holds it back.
void World::Destroy(Object& object, float delay) {
    if (object._destroyed) return;
    if (delay <= 0) {
        object._destroyAsked = true;
        std::vector<Object*> subtree;
        CollectSubtree(object, subtree);
        for (Object* o : subtree) {
            o->MarkDestroying();
            for (auto& c : o->_components) c->MarkDestroying();
        }
    }
    _pendingDestroy.push_back({Ref<Tracked>(&object), _time.time + delay});
}

void World::Destroy(Component& component, float delay) {
    // The world reaches parents, children and roots through each object's transform, so an object
    // cannot go on without one.
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Destroy: the transform of '" + component.object().name() +
                   "' cannot be destroyed on its own; destroy the object instead");
        return;
    }
    if (delay <= 0) {
        component._destroyAsked = true;
        component.MarkDestroying();
    }
    _pendingDestroy.push_back({Ref<Tracked>(&component), _time.time + delay});
}

// Callbacks run before this returns, but the memory moves to the graveyard, so references held by
// the caller stay readable until that is emptied.
void World::DestroyImmediate(Object& object) { DestroyObjectNow(object); }

void World::FlushDestroys() {
    // Destroying can ask for more destruction (OnDestroy of one object destroys another).
    for (int guard = 0; guard < 64 && !_pendingDestroy.empty(); ++guard) {
        // Each round works on a batch of its own, so requests made by callbacks collect in the
        // emptied queue for the next round. The limit of 64 rounds stops an endless chain; what is
        // left waits for the next flush.
        std::vector<PendingDestroy> batch;
        batch.swap(_pendingDestroy);
        std::vector<PendingDestroy> later;
        for (auto& p : batch) {
            Tracked* t = p.target.Get();
            // The target has already gone, for example because it was asked for twice or went with
            // its parent.
            if (!t) continue;
            if (p.due > _time.time + 1e-9) {
                later.push_back(std::move(p));
                continue;
            }
            if (auto* o = dynamic_cast<Object*>(t)) DestroyObjectNow(*o);
            else if (auto* c = dynamic_cast<Component*>(t)) DestroyComponentNow(*c);
        }
        // Read before the postponed entries go back in, so it tells whether callbacks asked for
        // more. Without it, one far-off delay would use up all the rounds.
        bool onlyLater = _pendingDestroy.empty();
        _pendingDestroy.insert(_pendingDestroy.end(), std::make_move_iterator(later.begin()),
                               std::make_move_iterator(later.end()));
        if (onlyLater) break;
    }
}

// Sets flags only, as a pass may be walking the lists now. CompactLists removes the pointers
// later.
void World::ForgetBehaviour(Behaviour& b) {
    b._dead = true;
    b._running = false;
    _listsDirty = true;
}

// Flags the whole tree, then runs OnDisable throughout, stops routines and runs OnDestroy, and
// only then takes anything apart, so these callbacks can still reach the rest of the tree.
void World::DestroyObjectNow(Object& o) {
    if (o._destroyed) return;
    std::vector<Object*> subtree;
    CollectSubtree(o, subtree);
    for (Object* s : subtree) {
        // Set before any callback, so a callback that destroys an object of this tree again
        // returns at once.
        s->_destroyed = true;
        s->MarkDestroying();
        for (auto& c : s->_components) c->MarkDestroying();
    }
    // Components added by the callbacks below are born destroying (OnAttached) and go with the rest.
    const auto components = ComponentsOf(subtree);
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (b->_running) Disable(*b);
        } else if (c->object()._activeInHierarchy) {
            c->OnActiveChanged(false);
        }
    }
    for (auto& ref : components)
        if (Component* c = ref.Get()) _scheduler.StopAll(c->InstanceId());
    for (auto& ref : components) {
        auto* b = dynamic_cast<Behaviour*>(ref.Get());
        // A behaviour that never woke gets no OnDestroy, just as it got no Awake.
        if (b && b->_awoken) Guarded("OnDestroy", *b, [&] { b->OnDestroy(); });
    }
    // Detach the root of the destroyed tree.
    Transform* t = o._transform;
    if (t->_parent) {
        auto& list = t->_parent->_children;
        list.erase(std::remove(list.begin(), list.end(), t), list.end());
        t->_parent = nullptr;
    } else if (o._scene) {
        auto& roots = o._scene->_roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &o), roots.end());
    }
    // Children go before parents. This walks the objects' current component lists, not the handles
    // taken earlier, so components added by the callbacks are released too.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        Object* s = *it;
        s->_activeInHierarchy = false;
        for (auto& c : s->_components) {
            c->ReleaseHandle();
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) ForgetBehaviour(*b);
        }
        s->ReleaseHandle();
        auto found = _objects.find(s->InstanceId());
        if (found != _objects.end()) {
            _graveyard.push_back(std::move(found->second));
            _objects.erase(found);
        }
    }
}

// Follows the order used for whole objects: disable, stop routines, OnDestroy, then release. The
// owner and its other components are left as they are.
void World::DestroyComponentNow(Component& c) {
    Object& o = c.object();
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b) {
        if (b->_running) Disable(*b);
        _scheduler.StopAll(b->InstanceId());
        if (b->_awoken) Guarded("OnDestroy", *b, [&] { b->OnDestroy(); });
        ForgetBehaviour(*b);
    } else if (o._activeInHierarchy) {
        c.OnActiveChanged(false);
    }
    c.ReleaseHandle();
    auto& list = o._components;
    // Searched only now, since the callbacks above may have added components and moved the list's
    // storage.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            _componentGraveyard.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

// ---- Application --------------------------------------------------------------------------

void World::ForEachAwakeBehaviour(const std::function<void(Behaviour&)>& fn) {
    // Targets are collected before the first call, so a callback may create or destroy objects
    // freely. Disabled behaviours are included once awoken; those on inactive objects are not.
    std::vector<Ref<Behaviour>> targets;
    for (Object* o : AllObjects()) {
        if (!o->_activeInHierarchy) continue;
        for (auto& c : o->_components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->_awoken) targets.emplace_back(b);
    }
    for (auto& r : targets)
        if (Behaviour* b = r.Get()) fn(*b);
}

void World::ApplicationPause(bool paused) {
    ForEachAwakeBehaviour([&](Behaviour& b) { Guarded("OnApplicationPause", b, [&] { b.OnApplicationPause(paused); }); });
}

void World::ApplicationFocus(bool focused) {
    ForEachAwakeBehaviour([&](Behaviour& b) { Guarded("OnApplicationFocus", b, [&] { b.OnApplicationFocus(focused); }); });
}

void World::ApplicationQuit() {
    if (_quitting) return;
    ForEachAwakeBehaviour([&](Behaviour& b) { Guarded("OnApplicationQuit", b, [&] { b.OnApplicationQuit(); }); });
    // Set after the callbacks, so quitting() still reads false inside OnApplicationQuit. A later
    // call does nothing.
    _quitting = true;
}

void World::Shutdown() {
    // Pointers are copied because a callback may create or unload scenes; an unloaded one stays
    // allocated in the scene graveyard. The scenes themselves, special ones included, remain in
    // the world with their objects gone.
    std::vector<Scene*> scenes;
    for (auto& s : _scenes) scenes.push_back(s.get());
    for (Scene* s : scenes) {
        auto roots = s->_roots;
        for (Object* r : roots) DestroyObjectNow(*r);
    }
    _scheduler.StopEverything();
    // Delayed requests are dropped rather than carried out.
    _pendingDestroy.clear();
    CompactLists();
    _graveyard.clear();
    _componentGraveyard.clear();
}

// ---- Free functions -----------------------------------------------------------------------

Object& Instantiate(const Object& original, Transform* parent) { return World::Get().Instantiate(original, parent); }
// Like the other free functions here, this goes through World::Get and so aborts when no world
// exists.
void Destroy(Object& object, float delay) { World::Get().Destroy(object, delay); }
void Destroy(Component& component, float delay) { World::Get().Destroy(component, delay); }
void DontDestroyOnLoad(Object& object) { World::Get().DontDestroyOnLoad(object); }

}  // namespace engine
