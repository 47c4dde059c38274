/*
 * Keeps one popup view and a visible mark in shared state and carries each answer back to the
 * caller. ShowPopup refuses while the mark is set; otherwise it gets the view from CreateView,
 * sets the mark and gives the view a wrapper that clears the mark before passing the answer on.
 * Refusals and failures are answered before ShowPopup returns.
 */
#include "sdk/services/appupdate/AppUpdateNotifyManager.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "sdk/services/appupdate/AppUpdateNotifyPopupView.h"

namespace Halvern {

namespace {
struct NotifyState {
    engine::Ref<AppUpdateNotifyPopupView> view;
    bool visible = false;
};
engine::Static<NotifyState> g_state;
NotifyState& TheState() { return g_state.Get(); }
}  // namespace

bool AppUpdateNotifyManager::IsVisiblePopup() { return TheState().visible; }

void AppUpdateNotifyManager::Hide() { TheState().visible = false; }

// A failed attempt stores nothing in the state, so the next call starts again from the template.
bool AppUpdateNotifyManager::CreateView() {
    NotifyState& s = TheState();
    if (s.view) return true;
    engine::Object* prefab =
        engine::Resources::Exists(VIEW_PREFAB_PATH) ? engine::Resources::LoadTemplate(VIEW_PREFAB_PATH) : nullptr;
    if (!prefab) {
        engine::Log::Error(std::string("[Halvern.AppUpdateNotifyManager.CreateView] the view template \"") +
                           VIEW_PREFAB_PATH + "\" is missing");
        return false;
    }
    engine::World& world = engine::World::Get();
    engine::Object& instance = world.Instantiate(*prefab);
    auto* view = instance.GetComponent<AppUpdateNotifyPopupView>();
    if (!view) {
        engine::Log::Error(std::string("[Halvern.AppUpdateNotifyManager.CreateView] the template \"") + VIEW_PREFAB_PATH +
                           "\" has no AppUpdateNotifyPopupView");
        // Without this, each failed attempt would leave one more instance in the world.
        engine::Destroy(instance);
        return false;
    }
    world.DontDestroyOnLoad(instance);
    instance.SetActive(false);
    s.view = view;
    return true;
}

void AppUpdateNotifyManager::ShowPopup(std::function<void(EResult)> onHideCallback) {
    NotifyState& s = TheState();
    if (s.visible) {
        if (onHideCallback) onHideCallback(EResult::AlreadyShowing);
        return;
    }
    if (!CreateView()) {
        if (onHideCallback) onHideCallback(EResult::FailedToShow);
        return;
    }
    // Set before Show, because Show can fail and run the wrapper at once; set afterwards, the mark
    // would stay true with nothing open and later calls would get AlreadyShowing.
    s.visible = true;
    s.view->Show([cb = std::move(onHideCallback)](EResult result) mutable {
        // The mark is cleared before the caller's callback runs, so that callback may call
        // ShowPopup again.
        auto callback = std::move(cb);
        TheState().visible = false;
        if (callback) callback(result);
    });
}

}  // namespace Halvern
