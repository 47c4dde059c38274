#pragma once
// A gate one routine waits on until other code signals it. Each Signal releases exactly one
// waiting routine (the first stepped after it) and the gate closes again; a signal given before
// anyone waits holds until the next wait's first step. Main loop only.
#include <memory>

#include "sdk/foundation/update/IJob.h"

namespace Halvern {

class CoroutineWaiter {
public:
    CoroutineWaiter() : _isWait(std::make_shared<bool>(true)) {}

    // A routine that waits until the gate is open, then closes it.
    JobPtr Wait() const;
    void Signal() { *_isWait = false; }
    bool IsWaiting() const { return *_isWait; }

private:
    // Shared with the wait routines, which may outlive the waiter.
    std::shared_ptr<bool> _isWait;
};

}  // namespace Halvern
