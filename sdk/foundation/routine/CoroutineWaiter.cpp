/*
 * Steps wait jobs over one shared flag: true holds a job, and the step that finds false sets it
 * back to true before ending, so other waiting jobs stay held.
 */
#include "sdk/foundation/routine/CoroutineWaiter.h"

namespace Halvern {

namespace {
class GateWait final : public IJob {
public:
    explicit GateWait(std::shared_ptr<bool> isWait) : _isWait(std::move(isWait)) {}
    bool MoveNext() override {
        if (*_isWait) return true;
        *_isWait = true;
        return false;
    }

private:
    std::shared_ptr<bool> _isWait;
};
}  // namespace

JobPtr CoroutineWaiter::Wait() const { return std::make_shared<GateWait>(_isWait); }

}  // namespace Halvern
