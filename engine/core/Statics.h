#pragma once
// Resettable global state. Static services keep their state in a Statics slot, so that
// Statics::ResetAll() returns every one of them to "never used" (each test starts clean).
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>

namespace engine {

class Statics {
public:
    // The process-wide instance of T, created on first use and dropped by ResetAll.
    // T must be default-constructible. Safe to call from any thread.
    template <class T>
    static T& Get() {
        static_assert(std::is_default_constructible_v<T>);
        void* p = Find(typeid(T));
        if (!p) p = Create(typeid(T), [] { return std::shared_ptr<void>(std::make_shared<T>()); });
        return *static_cast<T*>(p);
    }

    // True when the slot for T exists (the service has been used since the last reset).
    template <class T>
    static bool Has() {
        return Find(typeid(T)) != nullptr;
    }

    // Runs a reset function as part of ResetAll (for state that cannot live in a slot).
    static void OnReset(std::function<void()> reset);

    // Destroys every slot in reverse creation order and runs every reset function.
    static void ResetAll();

private:
    static void* Find(std::type_index type);
    static void* Create(std::type_index type, std::shared_ptr<void> (*make)());
};

}  // namespace engine
