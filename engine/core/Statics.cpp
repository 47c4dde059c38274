#include "engine/core/Statics.h"

#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Slots {
    std::recursive_mutex mutex;
    std::unordered_map<std::type_index, std::shared_ptr<void>> byType;
    std::vector<std::type_index> order;
    std::vector<std::function<void()>> resets;
};

Slots& TheSlots() {
    static Slots* slots = new Slots();
    return *slots;
}

}  // namespace

void* Statics::Find(std::type_index type) {
    Slots& s = TheSlots();
    std::lock_guard lock(s.mutex);
    auto it = s.byType.find(type);
    return it == s.byType.end() ? nullptr : it->second.get();
}

void* Statics::Create(std::type_index type, std::shared_ptr<void> (*make)()) {
    Slots& s = TheSlots();
    std::lock_guard lock(s.mutex);
    auto it = s.byType.find(type);
    if (it != s.byType.end()) return it->second.get();
    // Constructed under the lock: a constructor that uses another slot is fine (recursive mutex).
    auto made = make();
    auto* raw = made.get();
    s.byType.emplace(type, std::move(made));
    s.order.push_back(type);
    return raw;
}

void Statics::OnReset(std::function<void()> reset) {
    Slots& s = TheSlots();
    std::lock_guard lock(s.mutex);
    s.resets.push_back(std::move(reset));
}

void Statics::ResetAll() {
    Slots& s = TheSlots();
    std::vector<std::shared_ptr<void>> doomed;
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard lock(s.mutex);
        for (auto it = s.order.rbegin(); it != s.order.rend(); ++it) {
            doomed.push_back(std::move(s.byType[*it]));
        }
        s.byType.clear();
        s.order.clear();
        resets = s.resets;
    }
    // Destroyed outside the lock, newest first; a destructor may touch other services.
    for (auto& d : doomed) d.reset();
    for (auto& r : resets) r();
}

}  // namespace engine

#include "engine/core/WorldBinding.h"

namespace engine::detail {

unsigned long long NextBindingToken() {
    static std::atomic<unsigned long long> next{1};
    return next.fetch_add(1);
}

}  // namespace engine::detail
