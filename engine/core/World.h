#pragma once
// The world: every scene, object and component, the frame loop and the routine scheduler.
// One world is current at a time: the one stepping, else the most recently made that still lives
// (worlds may be destroyed in any order); static facilities such as Time, Instantiate and Destroy
// act on it.
//
// World::Step(dt) runs one frame, always in this order:
//   1. input is latched                                     (Phase::Input systems)
//   2. zero or more fixed steps: FixedUpdate, routines waiting for the fixed step,
//      physics and trigger notices                           (Phase::FixedStep systems)
//   3. Start for behaviours that have not started, Update, routines waiting a frame, seconds or a
//      condition, animators (Phase::Animate systems), LateUpdate
//   4. drawing                                               (Phase::Draw systems)
//   5. end of frame: routines waiting for it, pending destructions, then Phase::EndOfFrame
//      systems (scene loads and unloads that are due)
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

enum class Phase { Input, FixedStep, Animate, Draw, EndOfFrame };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world; Get() logs and aborts when there is none (a programming error).
    static World* Current();
    static World& Get();

    // ---- Frame ----
    void Step(double realDeltaSeconds);
    TimeState& time() { return _time; }
    const TimeState& time() const { return _time; }
    Scheduler& routines() { return _scheduler; }
    // Host for routines of code that is not a component; lives as long as the world.
    Tracked& AppHost() { return *_appHost; }

    // Systems of other engine parts run at a phase of every frame, in the order added.
    int AddSystem(Phase phase, std::function<void()> fn);
    void RemoveSystem(int id);

    // Type name (full or short) to priority; lower wakes and updates first. Default 0.
    void SetExecutionOrder(std::unordered_map<std::string, int> order);
    int ExecutionOrderOf(const TypeInfo* type) const;

    // ---- Scenes ----
    Scene& CreateScene(std::string name, std::string path = {}, int buildIndex = -1);
    // Marks a scene live and wakes its active objects in execution order, then scene order.
    void MakeLive(Scene& scene);
    // Destroys everything in the scene now (with OnDisable and OnDestroy) and forgets it.
    void UnloadNow(Scene& scene);
    Scene* ActiveScene() const { return _active; }
    bool SetActiveScene(Scene& scene);
    // Live scenes in load order, without the special ones.
    std::vector<Scene*> LoadedScenes() const;
    Scene* FindScene(std::string_view name) const;
    Scene& DontDestroyScene() { return *_dontDestroy; }
    Scene& TemplateScene() { return *_templates; }
    void DontDestroyOnLoad(Object& object);
    // Moves a root object (with its tree) into a live scene; out of the kept-across-loads scene
    // too. A child object is refused with a warning.
    void MoveObjectToScene(Object& object, Scene& scene);

    // ---- Objects ----
    // In the given scene, or the active one. Wakes nothing yet: it has no behaviours.
    Object& CreateObject(std::string name, Scene* scene = nullptr);
    // Deep copy of an object tree; references inside the tree point into the copy. The copy is a
    // root of the active scene (or a child of parent) and wakes at once when active.
    Object& Instantiate(const Object& original, Transform* parent = nullptr, bool worldPositionStays = false);
    Object& Instantiate(const Object& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
    // Copies the component's object; returns the copy's matching component.
    template <class T>
        requires std::is_base_of_v<Component, T>
    T& Instantiate(const T& component, Transform* parent = nullptr) {
        return static_cast<T&>(InstantiateComponent(component, parent));
    }
    // Deferred to the end of the frame (or after `delay` scaled seconds).
    void Destroy(Object& object, float delay = 0.f);
    void Destroy(Component& component, float delay = 0.f);
    void DestroyImmediate(Object& object);

    // Active objects of live scenes: "Name" anywhere, or "/Root/Child" as a path.
    Object* Find(std::string_view nameOrPath) const;
    std::vector<Object*> FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Object* o : AllObjects())
            if (includeInactive || o->activeInHierarchy())
                if (auto* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Object* o : AllObjects())
            if (includeInactive || o->activeInHierarchy())
                for (auto* c : o->GetComponents<T>()) out.push_back(c);
        return out;
    }
    // Objects of live scenes (and the kept-across-loads scene), parents before children.
    std::vector<Object*> AllObjects() const;
    std::size_t ObjectCount() const { return _objects.size(); }

    // ---- Application ----
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);
    // OnApplicationQuit to every behaviour; then quitting() is true.
    void ApplicationQuit();
    bool quitting() const { return _quitting; }
    // Unloads every scene with the usual callbacks; the world is empty afterwards.
    void Shutdown();

    // ---- Engine internals used by Object, Transform and Behaviour ----
    void OnAttached(Component& c);
    void SetActive(Object& o, bool active);
    void SetEnabled(Behaviour& b, bool on);
    void Reparented(Object& o, Scene* oldScene);

private:
    friend class Object;
    struct PendingDestroy {
        Ref<Tracked> target;
        double due;
    };
    struct System {
        int id;
        Phase phase;
        std::function<void()> fn;
        bool removed = false;
    };

    // The lists of one activation change, kept for their storage: one set per nesting level,
    // since OnEnable and OnDisable may switch other objects on or off.
    struct ActivationLists {
        std::vector<Object*> subtree, goingOn, goingOff;
        std::vector<Ref<Component>> components;
        std::vector<Behaviour*> wake;
    };

    void RunSystems(Phase phase);
    void Wake(std::vector<Behaviour*> behaviours);
    // Wake, sorting `behaviours` in place.
    void WakeAll(std::vector<Behaviour*>& behaviours);
    void Enable(Behaviour& b);
    void Disable(Behaviour& b);
    void RefreshActive(Object& root);
    // After a move: whatever left a tree waiting to be destroyed lives on, whatever joined one goes with it.
    void RefreshDestroying(Object& root);
    void CollectSubtree(Object& o, std::vector<Object*>& out) const;
    void RunStarts();
    void RunPass(std::vector<Behaviour*>& list, unsigned skipFlag, void (Behaviour::*step)());
    void AddToLists(Behaviour& b);
    void FlushDestroys();
    void DestroyObjectNow(Object& o);
    void DestroyComponentNow(Component& c);
    void ForgetBehaviour(Behaviour& b);
    void CompactLists();
    Component& InstantiateComponent(const Component& original, Transform* parent);
    Object& CloneAndPlace(const Object& original, Transform* parent, CloneContext& ctx,
                          const std::function<void(Object& copy, Scene& scene)>& place);
    Object& CloneTree(const Object& original, CloneContext& ctx, std::vector<std::pair<const Component*, Component*>>& pairs);
    void ForEachAwakeBehaviour(const std::function<void(Behaviour&)>& fn);

    TimeState _time;
    Scheduler _scheduler;
    std::unique_ptr<Tracked> _appHost;
    // Each system stays where it is while it runs (systems added by a system do not move it).
    std::vector<std::unique_ptr<System>> _systems;
    int _nextSystem = 1;
    int _systemsRunning = 0;
    bool _systemsRemoved = false;
    std::unordered_map<std::string, int> _executionOrder;

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    Scene* _dontDestroy = nullptr;
    Scene* _templates = nullptr;
    int _nextSceneHandle = 1;

    std::unordered_map<int, std::unique_ptr<Object>> _objects;
    std::vector<Behaviour*> _pendingStart, _fixedList, _updateList, _lateList;
    bool _listsDirty = false;  // a list holds a gap or a destroyed behaviour: compact at the end of the frame
    std::vector<PendingDestroy> _pendingDestroy;
    // Destroyed things stay allocated until the end of the frame, so passes can skip them safely.
    std::vector<std::unique_ptr<Object>> _graveyard;
    std::vector<std::unique_ptr<Component>> _componentGraveyard;
    std::vector<std::unique_ptr<Scene>> _sceneGraveyard;
    bool _quitting = false;
    std::vector<std::unique_ptr<ActivationLists>> _activationLists;
    std::size_t _activationDepth = 0;
};

// The current world's Instantiate and Destroy, for code that is not handed a world.
Object& Instantiate(const Object& original, Transform* parent = nullptr);
void Destroy(Object& object, float delay = 0.f);
void Destroy(Component& component, float delay = 0.f);
void DontDestroyOnLoad(Object& object);

}  // namespace engine
