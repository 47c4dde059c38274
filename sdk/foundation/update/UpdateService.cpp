/*
 * Steps the registered jobs once per frame from a single runner component. AddJob makes sure a
 * runner exists, takes the first step itself and stores the job only if work remains; Update then
 * drives UpdateJob for the rest. The table, the id snapshot and the runner reference sit in one
 * shared state, so destroying the runner clears only the reference and keeps the jobs.
 */
#include "sdk/foundation/update/UpdateService.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace Halvern {

namespace {

struct Entry {
    JobPtr job;
    UpdateService::Callback callback;
};

struct State {
    engine::Ref<UpdateService> instance;
    std::unordered_map<int, Entry> jobs;
    std::vector<int> keys = std::vector<int>(4);
};

engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

void LogThrown(const char* what) { engine::Log::Exception(std::string("UpdateService : ") + what); }

}  // namespace

UpdateService* UpdateService::instance() { return TheState().instance.Get(); }

void UpdateService::EnsureRunner() {
    if (TheState().instance) return;
    engine::World& world = engine::World::Get();
    engine::Object& o = world.CreateObject("UpdateService");
    world.DontDestroyOnLoad(o);
    auto& runner = o.AddComponent<UpdateService>();
    // The object lives in a live scene, so Awake has registered it; register it anyway in case
    // the world has no live scene to wake it in yet.
    if (!TheState().instance) TheState().instance.Reset(&runner);
}

int UpdateService::AddJob(JobPtr job, Callback callback) {
    if (!job) throw std::invalid_argument("UpdateService : job is null");
    EnsureRunner();
    const int id = job->JobId();
    // A job that finishes on this first step never enters the table, and its callback runs before
    // AddJob returns.
    if (job->MoveNext()) {
        // Adding a job that is already stored replaces its callback instead of creating a second
        // entry.
        TheState().jobs.insert_or_assign(id, Entry{std::move(job), std::move(callback)});
    } else if (callback) {
        callback(id);
    }
    return id;
}

bool UpdateService::ContainsJob(int key) { return TheState().jobs.contains(key); }

bool UpdateService::RemoveJob(int key) { return TheState().jobs.erase(key) > 0; }

int UpdateService::GetOptimalCapacity(int count) {
    if (count < 4) return 4;
    if (count >= ArrayLimit) return ArrayLimit;
    // Doubles from 4, so 5 gives 8 and 9 gives 16. The wide type lets the doubling pass the int
    // range before the cap applies.
    long long n = 4;
    while (n < count) n <<= 1;
    return n > ArrayLimit ? ArrayLimit : static_cast<int>(n);
}

int UpdateService::JobCount() { return static_cast<int>(TheState().jobs.size()); }
int UpdateService::SnapshotLength() { return static_cast<int>(TheState().keys.size()); }

void UpdateService::UpdateJob() {
    State& s = TheState();
    const int count = static_cast<int>(s.jobs.size());
    if (count < 1) return;
    // The snapshot grows but does not shrink, so slots past `count` may hold old ids and the loop
    // must stop at `count`.
    if (count > static_cast<int>(s.keys.size())) s.keys = std::vector<int>(GetOptimalCapacity(count));
    int k = 0;
    // The map is unordered, so jobs are not stepped in the order they were added.
    for (const auto& [id, entry] : s.jobs) s.keys[k++] = id;
    const int n = std::min(static_cast<int>(s.keys.size()), count);
    for (int i = 0; i < n; ++i) {
        const int id = s.keys[i];
        try {
            auto it = s.jobs.find(id);
            if (it == s.jobs.end()) continue;
            // Held here: the step may remove its own entry.
            const JobPtr job = it->second.job;
            if (job->MoveNext()) continue;
            // Looked up again because the step may have added or removed jobs, which can
            // invalidate the earlier iterator.
            it = s.jobs.find(id);
            if (it == s.jobs.end()) continue;  // it removed itself: nobody is waiting for it
            // Moved out first, since erasing the entry destroys the callback stored in it.
            Callback callback = std::move(it->second.callback);
            s.jobs.erase(it);
            if (callback) callback(id);
        } catch (const std::exception& e) {
            LogThrown(e.what());
            s.jobs.erase(id);
        } catch (...) {
            LogThrown("a job threw an unknown exception");
            s.jobs.erase(id);
        }
    }
}

void UpdateService::Awake() {
    State& s = TheState();
    // A second runner removes itself and leaves the registered one in place.
    if (s.instance && s.instance.Get() != this) {
        engine::Destroy(*this);
        return;
    }
    s.instance.Reset(this);
    engine::DontDestroyOnLoad(object());
}

void UpdateService::Update() {
    // A duplicate awaiting destruction must not step the jobs a second time in the frame.
    if (TheState().instance.Get() == this) UpdateJob();
}

void UpdateService::OnDestroy() {
    // Only the registered runner clears the reference; a destroyed duplicate leaves it alone.
    if (TheState().instance.Get() == this) TheState().instance.Reset();
}

}  // namespace Halvern
