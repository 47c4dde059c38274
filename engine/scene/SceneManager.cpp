/*
 * Queues scene loads and unloads and carries them out in one end-of-frame pass over the current
 * world. The public load and unload calls check their arguments at once and queue a request;
 * RunEndOfFrame then reads files through SceneLoader, unloads old scenes, makes new ones live and
 * raises the events. The queue and the events share one ManagerState, which Bind ties to a world
 * before a request is queued. Async loads go through the pass several times, held back by the
 * frame numbers in their request, while plain loads finish in one.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

// Read means the scene is built but not yet live, so a later pass goes straight to activation
// instead of loading the file again.
enum class Stage { Requested, Read };

struct Request {
    bool unload = false;
    bool async = false;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    // Set for every async request and null for LoadScene, so only code already behind an async
    // check may use it without a null test.
    std::shared_ptr<AsyncOperation> op;
    std::uint64_t requestFrame = 0;
    Stage stage = Stage::Requested;
    std::uint64_t readFrame = 0;
    Scene* scene = nullptr;  // built (load) or to unload
    // Unloads are queued by handle and looked up when they run, because an earlier request in the
    // queue may have removed the scene by then.
    int sceneHandle = 0;
};

struct ManagerState {
    World* world = nullptr;
    // Names the current binding; an end-of-frame step holding another token does nothing.
    unsigned long long token = 0;
    std::vector<Request> queue;
    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;
};

std::atomic<unsigned long long> g_nextToken{1};

Static<ManagerState> g_state;
ManagerState& TheState() { return g_state.Get(); }

}  // namespace

World* SceneManager::Bind() {
    ManagerState& st = TheState();
    World* w = World::Current();
    if (!w) {
        Log::Error("SceneManager: there is no world (this is a bug: make a World first)");
        return nullptr;
    }
    // Runs on first use and whenever the current world differs from the bound one. Requests queued
    // for the previous world are dropped, while event subscriptions stay. Each binding takes a
    // fresh token: going from world A (token 1) to B (2) and back to A (3) leaves two steps in A,
    // and only the one holding 3 still works through the queue.
    if (w != st.world) {
        st.world = w;
        st.queue.clear();
        st.token = g_nextToken.fetch_add(1);
        unsigned long long token = st.token;
        w->AddSystem(Phase::EndOfFrame, [token] { RunEndOfFrame(token); });
        ProjectSettings::Get().ApplyTo(*w);
    }
    return w;
}

namespace {
Scene* FindLoaded(World& w, int handle) {
    for (Scene* s : w.LoadedScenes())
        if (s->handle() == handle) return s;
    return nullptr;
}
}  // namespace

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    World* w = Bind();
    if (!w) return;
    const ProjectSettings& s = ProjectSettings::Get();
    if (s.ScenePath(buildIndex).empty()) {
        Log::Error("SceneManager: build index " + std::to_string(buildIndex) + " is not in the build list (" +
                   std::to_string(s.buildScenes.size()) + " scenes)");
        return;
    }
    Request r;
    r.buildIndex = buildIndex;
    r.mode = mode;
    r.requestFrame = w->time().frameCount;
    TheState().queue.push_back(std::move(r));
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!Bind()) return;
    int index = ProjectSettings::Get().BuildIndexOf(name);
    if (index < 0) {
        Log::Error("SceneManager: the scene '" + std::string(name) + "' is not in the build list");
        return;
    }
    LoadScene(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    World* w = Bind();
    const ProjectSettings& s = ProjectSettings::Get();
    // Failures return an operation already finished with a null scene, so callers get a usable
    // object rather than a null pointer.
    if (!w || s.ScenePath(buildIndex).empty()) {
        if (w)
            Log::Error("SceneManager: build index " + std::to_string(buildIndex) + " is not in the build list (" +
                       std::to_string(s.buildScenes.size()) + " scenes)");
        op->Finish(nullptr);
        return op;
    }
    Request r;
    r.async = true;
    r.buildIndex = buildIndex;
    r.mode = mode;
    r.op = op;
    r.requestFrame = w->time().frameCount;
    TheState().queue.push_back(std::move(r));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int index = ProjectSettings::Get().BuildIndexOf(name);
    // With no world, this falls through to the index overload, whose own Bind fails and which
    // returns a finished operation too.
    if (index < 0 && Bind()) {
        Log::Error("SceneManager: the scene '" + std::string(name) + "' is not in the build list");
        auto op = std::make_shared<AsyncOperation>();
        op->Finish(nullptr);
        return op;
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto op = std::make_shared<AsyncOperation>();
    World* w = Bind();
    if (!w) {
        op->Finish(nullptr);
        return op;
    }
    auto loaded = w->LoadedScenes();
    if (std::find(loaded.begin(), loaded.end(), &scene) == loaded.end()) {
        Log::Error("SceneManager: the scene '" + scene.name() + "' is not loaded and cannot be unloaded");
        op->Finish(nullptr);
        return op;
    }
    // Unloads already queued count as gone, so a run of requests cannot empty the world. With two
    // scenes loaded and one unload pending, 2 - 1 = 1 and a further request is refused.
    int pending = 0;
    for (auto& r : TheState().queue)
        if (r.unload) ++pending;
    if (static_cast<int>(loaded.size()) - pending <= 1) {
        Log::Error("SceneManager: the last loaded scene '" + scene.name() + "' cannot be unloaded");
        op->Finish(nullptr);
        return op;
    }
    Request r;
    r.unload = true;
    r.async = true;
    r.op = op;
    r.sceneHandle = scene.handle();
    r.requestFrame = w->time().frameCount;
    TheState().queue.push_back(std::move(r));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    if (Scene* s = GetSceneByName(name)) return UnloadSceneAsync(*s);
    Log::Error("SceneManager: no loaded scene is named '" + std::string(name) + "'");
    auto op = std::make_shared<AsyncOperation>();
    op->Finish(nullptr);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    if (Scene* s = GetSceneByBuildIndex(buildIndex)) return UnloadSceneAsync(*s);
    Log::Error("SceneManager: no loaded scene has build index " + std::to_string(buildIndex));
    auto op = std::make_shared<AsyncOperation>();
    op->Finish(nullptr);
    return op;
}

// Runs the end-of-frame pass by hand instead of waiting for the world to reach it. The plain load
// queued here is read and activated within that one pass, and success is judged by whether a scene
// with this build index is loaded afterwards.
bool SceneManager::LoadFirstScene(int buildIndex) {
    World* w = Bind();
    if (!w) return false;
    if (ProjectSettings::Get().ScenePath(buildIndex).empty()) {
        Log::Error("SceneManager: build index " + std::to_string(buildIndex) + " is not in the build list");
        return false;
    }
    LoadScene(buildIndex, LoadSceneMode::Single);
    RunEndOfFrame(TheState().token);
    return GetSceneByBuildIndex(buildIndex) != nullptr;
}

Scene* SceneManager::GetActiveScene() {
    World* w = Bind();
    return w ? w->ActiveScene() : nullptr;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    World* w = Bind();
    if (!w) return false;
    Scene* old = w->ActiveScene();
    if (!w->SetActiveScene(scene)) {
        Log::Error("SceneManager: the scene '" + scene.name() + "' is not loaded and cannot be made active");
        return false;
    }
    // Choosing the scene that is already active succeeds without raising the event.
    if (old != &scene) TheState().activeSceneChanged.Invoke(old, &scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    World* w = Bind();
    if (!w) return nullptr;
    for (Scene* s : w->LoadedScenes())
        if (s->name() == name) return s;
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    World* w = Bind();
    // Negative indexes match nothing, since -1 is what SceneLoader::LoadFile takes by default when
    // no build index is given.
    if (!w || buildIndex < 0) return nullptr;
    for (Scene* s : w->LoadedScenes())
        if (s->buildIndex() == buildIndex) return s;
    return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) {
    World* w = Bind();
    if (!w) return nullptr;
    auto loaded = w->LoadedScenes();
    return index >= 0 && index < static_cast<int>(loaded.size()) ? loaded[index] : nullptr;
}

int SceneManager::sceneCount() {
    World* w = Bind();
    return w ? static_cast<int>(w->LoadedScenes().size()) : 0;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(ProjectSettings::Get().buildScenes.size()); }

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return TheState().sceneLoaded; }
Event<Scene*>& SceneManager::sceneUnloaded() { return TheState().sceneUnloaded; }
Event<Scene*, Scene*>& SceneManager::activeSceneChanged() { return TheState().activeSceneChanged; }

void SceneManager::RunEndOfFrame(unsigned long long token) {
    ManagerState& st = TheState();
    World* w = st.world;
    // Stops steps left over from an earlier binding, and a step whose world is no longer the
    // current one.
    if (token != st.token || !w || World::Current() != w) return;
    const std::uint64_t frame = w->time().frameCount;
    // Requests made while these run (a handler loading another scene) wait for the next frame.
    std::vector<Request> batch;
    batch.swap(st.queue);
    std::vector<Request> waiting;

    // Single mode passes false for announceActive: it raises one change from the old active scene
    // to the new one itself, so handlers don't hear of scenes that become active in between.
    auto unload = [&](Scene& s, bool announceActive) {
        Scene* activeBefore = w->ActiveScene();
        w->UnloadNow(s);
        TheState().sceneUnloaded.Invoke(&s);
        if (announceActive && w->ActiveScene() != activeBefore)
            TheState().activeSceneChanged.Invoke(activeBefore, w->ActiveScene());
    };

    for (auto& r : batch) {
        if (r.unload) {
            if (Scene* s = FindLoaded(*w, r.sceneHandle)) unload(*s, true);
            // The operation finishes even when the scene is already gone, so nobody waits on it
            // forever.
            if (r.op) r.op->Finish(nullptr);
            continue;
        }
        if (r.stage == Stage::Requested) {
            // An async load requested in frame 10 waits out the end of frame 10, is read at the
            // end of 11 and can go live at the end of 12 at the earliest. Plain loads skip both
            // waits.
            if (r.async && frame <= r.requestFrame) {
                waiting.push_back(std::move(r));
                continue;
            }
            const std::string path = ProjectSettings::Get().ScenePath(r.buildIndex);
            r.scene = SceneLoader::LoadFile(*w, path, r.buildIndex);
            // The file is read before anything is unloaded, so a failed load leaves the current
            // scenes as they were.
            if (!r.scene) {
                if (r.op) r.op->Finish(nullptr);
                continue;
            }
            r.stage = Stage::Read;
            r.readFrame = frame;
            if (r.op) r.op->_progress = 0.9f;
        }
        // Holds the built scene until a frame after the read and until activation is allowed; both
        // conditions are tested again in each pass.
        if (r.async && (!r.op->allowSceneActivation() || frame <= r.readFrame)) {
            waiting.push_back(std::move(r));
            continue;
        }
        Scene& scene = *r.scene;
        Scene* activeBefore = w->ActiveScene();
        if (r.mode == LoadSceneMode::Single)
            for (Scene* s : w->LoadedScenes())
                if (s != &scene) unload(*s, false);
        w->MakeLive(scene);
        // Additive loads look again once the scene is live, so the test below uses the scene
        // active at that moment. If there is one it stays active; if there is none, the new scene
        // takes its place.
        if (r.mode == LoadSceneMode::Additive) activeBefore = w->ActiveScene();
        if (r.mode == LoadSceneMode::Single || !activeBefore) {
            w->SetActiveScene(scene);
            if (activeBefore != &scene) TheState().activeSceneChanged.Invoke(activeBefore, &scene);
        }
        TheState().sceneLoaded.Invoke(&scene, r.mode);
        if (r.op) r.op->Finish(&scene);
    }
    ManagerState& now = TheState();
    // Held-back requests go in front of those that handlers queued during this pass, which keeps
    // the queue in the order of the requests.
    now.queue.insert(now.queue.begin(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
}

}  // namespace engine
