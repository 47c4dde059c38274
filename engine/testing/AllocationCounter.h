#pragma once
// Counts the heap allocations (operator new, every form) made by the calling thread while the
// counter lives. Linking this file replaces the global operator new and delete of the program
// with ones that count and then use malloc and free.
#include <cstddef>

namespace engine::testing {

class AllocationCounter {
public:
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations by this thread since the counter was made (or last restarted).
    std::size_t count() const;
    void Restart();

private:
    std::size_t _start;
};

}  // namespace engine::testing
