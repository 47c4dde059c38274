#pragma once
// Yardsticks for the frame benchmarks, compiled apart from them so the compiler cannot see
// through the calls: a virtual Update on separately allocated objects of two kinds, and a bare
// C++20 coroutine that suspends on every resume.
#include <coroutine>
#include <memory>

namespace bench {

struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};

// Object `i` of a list: the kinds alternate, so no single implementation can be assumed.
std::unique_ptr<Updatable> MakeUpdatable(int i);

// A started coroutine that counts into `*ticks` and suspends, once per resume, for ever.
// The caller destroys it.
std::coroutine_handle<> StartBareCoroutine(long long* ticks);

}  // namespace bench
