#include "engine/core/Statics.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Registry {
    std::recursive_mutex mutex;
    std::vector<std::shared_ptr<void>> made;  // this generation's objects, oldest first
    std::vector<std::function<void()>> resets;
};

Registry& TheRegistry() {
    static Registry* registry = new Registry();  // never destroyed: slots may be reset at exit
    return *registry;
}

}  // namespace

void* Statics::Create(Slot& slot, std::shared_ptr<void> (*make)()) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    const std::uint64_t generation = Generation();
    if (slot.generation.load(std::memory_order_relaxed) == generation) return slot.object.load(std::memory_order_relaxed);
    // Made under the lock: a constructor that uses another slot is fine (recursive mutex).
    auto made = make();
    void* raw = made.get();
    r.made.push_back(std::move(made));
    slot.object.store(raw, std::memory_order_relaxed);
    slot.generation.store(generation, std::memory_order_release);
    return raw;
}

void Statics::OnReset(std::function<void()> reset) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.resets.push_back(std::move(reset));
}

void Statics::ResetAll() {
    Registry& r = TheRegistry();
    std::vector<std::shared_ptr<void>> doomed;
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard lock(r.mutex);
        s_generation.fetch_add(1, std::memory_order_acq_rel);  // every slot now reads as never made
        doomed.swap(r.made);
        resets = r.resets;
    }
    // Destroyed outside the lock, newest first; a destructor may touch other services.
    while (!doomed.empty()) doomed.pop_back();
    for (auto& reset : resets) reset();
}

}  // namespace engine
