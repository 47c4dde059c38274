#pragma once
// The kit's frame-driven job runner. AddJob steps a job once at once, then the runner steps it
// once every frame until it answers false; then the job is dropped and its callback is called
// with its id. The runner is a component on its own scene object "UpdateService", kept across
// scene loads and made on first use (or by EnsureRunner).
//
// The job table is class-wide and outlives any runner: while no runner exists the jobs wait, and
// the next AddJob or EnsureRunner makes a runner again.
//
// A frame works from a snapshot of the ids, so steps and callbacks may add and remove jobs: a job
// added during the pass is first stepped by the runner in the next frame; a removed job is
// skipped. A finished job is dropped before its callback runs, so a callback may add it again.
// An exception from a later step or a callback is logged and drops that job without its callback;
// the other jobs of the frame still run. An exception from the first step reaches AddJob's caller.
//
// Main loop only.
#include <functional>

#include "engine/core/Behaviour.h"
#include "sdk/foundation/update/IJob.h"

namespace Halvern {

class UpdateService : public engine::Behaviour {
    ENGINE_TYPE(UpdateService, engine::Behaviour, "Halvern.UpdateService")
public:
    using Callback = std::function<void(int)>;
    static constexpr int ArrayLimit = 2147483591;

    static void Reflect(engine::TypeBuilder<UpdateService>&) {}

    // Throws std::invalid_argument("UpdateService : job is null") for a null job.
    static int AddJob(JobPtr job, Callback callback = {});
    static bool ContainsJob(int key);
    // Drops the job at once, without its callback.
    static bool RemoveJob(int key);
    static int GetOptimalCapacity(int count);
    static void UpdateJob();

    // The registered runner, or nullptr.
    static UpdateService* instance();
    // Makes a runner when none is registered.
    static void EnsureRunner();
    static int JobCount();
    // Length of the per-frame snapshot of ids.
    static int SnapshotLength();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Halvern
