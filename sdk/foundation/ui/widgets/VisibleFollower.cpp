/*
 * Showing waits in a routine whose handle lets OnDisable cancel it, so an element disabled before
 * the next frame does not show its followers afterwards.
 */
#include "sdk/foundation/ui/widgets/VisibleFollower.h"

namespace Halvern::Util {

void VisibleFollower::OnEnable() { _co = StartRoutine(ShowNextFrame()); }

void VisibleFollower::OnDisable() {
    if (_co.IsRunning()) StopRoutine(_co);
    SetVisibleFollowers(false);
}

engine::Routine VisibleFollower::ShowNextFrame() {
    co_await engine::NextFrame();
    SetVisibleFollowers(true);
}

void VisibleFollower::SetVisibleFollowers(bool visible) {
    for (auto& f : _followers)
        if (engine::Object* o = f.Get()) o->SetActive(visible);
}

}  // namespace Halvern::Util
