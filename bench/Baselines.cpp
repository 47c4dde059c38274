/*
 * Supplies the plain work that engine frames are compared with: two small kinds of updatable,
 * picked by the parity of the index, and a coroutine that bumps a counter.
 */
#include "bench/Baselines.h"

#include <exception>

namespace bench {
namespace {

struct Counting : Updatable {
    void Update() override { ++ticks; }
    long long ticks = 0;
};

struct Halving : Updatable {
    // Settles at 2 and stays there: 1000, 501, 251, 126, and so on down to 3, 2, 2.
    void Update() override { value = value / 2 + 1; }
    long long value = 1000;
};

struct Bare {
    struct promise_type {
        Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // Starting suspended means nothing is counted until StartBareCoroutine resumes it once.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

Bare Count(long long* ticks) {
    for (;;) {
        ++*ticks;
        co_await std::suspend_always{};
    }
}

}  // namespace

std::unique_ptr<Updatable> MakeUpdatable(int i) {
    if (i % 2) return std::make_unique<Halving>();
    return std::make_unique<Counting>();
}

std::coroutine_handle<> StartBareCoroutine(long long* ticks) {
    auto h = Count(ticks).handle;
    h.resume();  // runs to its first suspension, as a started routine does
    return h;
}

}  // namespace bench
