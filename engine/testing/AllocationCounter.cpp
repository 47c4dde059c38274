/*
 * Replaces the global allocation operators so that each request raises a per-thread tally before
 * memory is sought from malloc or posix_memalign. A counter object only remembers the tally at its
 * start and reports the difference, so counters on one thread can nest or overlap without
 * disturbing each other.
 */
#include "engine/testing/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// Being per thread, the tally needs no lock, but a counter must be read on the thread that made
// it, or the subtraction mixes two tallies.
thread_local std::size_t t_allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    // Counted before the attempt, so a request that fails counts too.
    ++t_allocations;
    // operator new owes a non-null pointer even for zero bytes, while malloc(0) may return null,
    // which AllocateOrThrow would take for a failure.
    if (size == 0) size = 1;
    void* p = nullptr;
    // malloc already meets alignments up to max_align_t; a stricter one, such as 64 where that is
    // 16, needs posix_memalign.
    if (alignment > alignof(std::max_align_t)) {
        if (posix_memalign(&p, alignment, size) != 0) p = nullptr;
    } else {
        p = std::malloc(size);
    }
    return p;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0) {
    void* p = Allocate(size, alignment);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
// The nothrow forms skip AllocateOrThrow and hand a null back to the caller.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
// Memory from both sources may go to free, so all delete forms are alike. None lowers the tally:
// it counts allocations made, not blocks still held.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace engine::testing {

// With the tally at 40 here and at 43 later, count() gives 3.
AllocationCounter::AllocationCounter() : _start(t_allocations) {}
std::size_t AllocationCounter::count() const { return t_allocations - _start; }
void AllocationCounter::Restart() { _start = t_allocations; }

}  // namespace engine::testing
