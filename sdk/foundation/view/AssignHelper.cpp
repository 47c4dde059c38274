/*
 * Keeps the mounted view in one shared slot, which MountUI fills, UnmountUI clears and
 * MountedScript reads. The slot does not own the view.
 */
#include "sdk/foundation/view/AssignHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Tracked.h"

namespace Halvern::UIv2 {
namespace {

struct State {
    IClickEventable* mountedScript = nullptr;
    // A mounted view that is a scene component reads as unmounted once it is destroyed.
    engine::Ref<engine::Tracked> owner;
    // Tells a view that was never tracked, whose owner is empty from the start, from a tracked one
    // that has since been destroyed.
    bool tracked = false;
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

}  // namespace

bool AssignHelper::MountUI(IClickEventable* script) {
    if (!script) {
        engine::Log::Error("[Halvern.UIv2.AssignHelper.MountUI] UI 가 null 이거나 gameobject 가 null 입니다.");
        return false;
    }
    State& s = TheState();
    s.mountedScript = script;
    auto* t = dynamic_cast<engine::Tracked*>(script);
    s.owner.Reset(t);
    s.tracked = t != nullptr;
    return true;
}

void AssignHelper::UnmountUI(IClickEventable* script) {
    State& s = TheState();
    // A view unmounting late must not clear the one that replaced it.
    if (s.mountedScript == script) {
        s.mountedScript = nullptr;
        s.owner.Reset(nullptr);
        s.tracked = false;
    }
}

IClickEventable* AssignHelper::MountedScript() {
    State& s = TheState();
    // Checked before the raw pointer is handed out, as that pointer would dangle.
    if (s.tracked && !s.owner) return nullptr;
    return s.mountedScript;
}

}  // namespace Halvern::UIv2
