#pragma once
// Resettable global state. A static service keeps its state in a `Static<T>` object of its own
// file, so that Statics::ResetAll() returns every one of them to "never used" (each test starts
// clean).
//
// A slot is known by the address of its `Static` object, never by its type: two files that each
// keep a private `struct State` hold two slots, whatever the compiler makes of their type names.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

template <class T>
class Static;

class Statics {
public:
    // Runs a reset function as part of ResetAll (for state that cannot live in a slot).
    static void OnReset(std::function<void()> reset);

    // Destroys every slot's object in reverse creation order and runs every reset function.
    static void ResetAll();

    // The older spelling, one slot per type, kept while callers move to a Static of their own.
    template <class T>
    static T& Get();
    template <class T>
    static bool Has();

private:
    template <class T>
    friend class Static;

    struct Slot {
        std::atomic<void*> object{nullptr};
        std::atomic<std::uint64_t> generation{0};  // the reset generation the object belongs to
    };

    static std::uint64_t Generation() { return s_generation.load(std::memory_order_acquire); }
    // Makes the slot's object for the current generation unless another thread just did.
    static void* Create(Slot& slot, std::shared_ptr<void> (*make)());

    static inline std::atomic<std::uint64_t> s_generation{1};
};

// One resettable process-wide T, made on first use after a reset. Declare it at namespace scope
// (constant-initialised, so usable from any static initialiser) and reach it through the file's
// `TheState()`. T must be default-constructible. Get and IfMade are safe from any thread; the
// object is made under a lock, and its constructor may use other slots.
template <class T>
class Static {
public:
    static_assert(std::is_default_constructible_v<T>);

    constexpr Static() = default;
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& Get() {
        if (T* p = IfMade()) return *p;
        return *static_cast<T*>(Statics::Create(_slot, &Make));
    }

    // The object if it has been made since the last reset, else nullptr (for removals and hooks
    // that must not bring a service back).
    T* IfMade() const {
        if (_slot.generation.load(std::memory_order_acquire) != Statics::Generation()) return nullptr;
        return static_cast<T*>(_slot.object.load(std::memory_order_relaxed));
    }

private:
    static std::shared_ptr<void> Make() { return std::make_shared<T>(); }

    Statics::Slot _slot;
};

namespace detail {
// A type of one file (an unnamed namespace) gets a slot of that file: never merged by name.
template <class T>
inline Static<T> g_slotOfType;
}  // namespace detail

template <class T>
T& Statics::Get() {
    return detail::g_slotOfType<T>.Get();
}
template <class T>
bool Statics::Has() {
    return detail::g_slotOfType<T>.IfMade() != nullptr;
}

}  // namespace engine
