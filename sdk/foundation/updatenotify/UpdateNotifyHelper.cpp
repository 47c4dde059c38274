/*
 * Runs one popup view at a time from a single shared State. ShowPopup gets the view through
 * TryLoadView, which reuses the live one or builds it from the template, then hands it a callback
 * that clears the visible flag and passes the answer on. Every public call goes through LiveView
 * before it relies on the view, so a destroyed one is noticed late, at the next call. TryLoadView
 * may be called early to build the view ahead of the first show.
 */
#include "sdk/foundation/updatenotify/UpdateNotifyHelper.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "sdk/foundation/updatenotify/UpdateNotifySettings.h"

namespace Halvern::Util {

namespace {

struct State {
    // Set together with view: the raw interface pointer cannot tell that its object has died, so
    // this reference is what LiveView tests.
    engine::Ref<engine::Component> viewComponent;  // the component that is the view
    IUpdateNotifyPopupView* view = nullptr;
    bool visible = false;
    // Nothing clears this once set. Missing settings or a missing prefab do not set it, so those
    // cases are tried again on each call.
    bool templateLacksView = false;
};

engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

// The kept view, or nullptr once its component is gone.
IUpdateNotifyPopupView* LiveView() {
    State& s = TheState();
    if (s.view && !s.viewComponent) {
        s.view = nullptr;
        s.visible = false;  // it went while showing: nobody can close it any more
    }
    return s.view;
}

}  // namespace

UpdateNotifySettings* UpdateNotifySettings::Load() {
    return engine::Resources::Exists(SettingsPath) ? engine::Resources::Load<UpdateNotifySettings>(SettingsPath) : nullptr;
}

bool UpdateNotifyHelper::TryLoadView() {
    State& s = TheState();
    if (LiveView()) return true;
    if (s.templateLacksView) return false;
    UpdateNotifySettings* settings = UpdateNotifySettings::Load();
    if (!settings) {
        engine::Log::Error("[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다.");
        return false;
    }
    const std::string& path = settings->ViewPrefabPath();
    if (path.empty()) {
        engine::Log::Error("[UpdateNorifyHelper.TryLoadView] 셋팅에 프리팹 경로가 없습니다.");
        return false;
    }
    engine::Object* prefab = engine::Resources::Exists(path) ? engine::Resources::LoadTemplate(path) : nullptr;
    if (!prefab) {
        engine::Log::Error("[UpdateNorifyHelper.TryLoadView] 뷰 프리팹 로드에 실패했습니다. 경로 : " + path);
        return false;
    }
    engine::World& world = engine::World::Get();
    engine::Object& instance = world.Instantiate(*prefab);
    for (const auto& c : instance.components()) {
        if (auto* view = dynamic_cast<IUpdateNotifyPopupView*>(c.get()); view && !c->IsDestroying()) {
            s.view = view;
            s.viewComponent.Reset(c.get());
            break;
        }
    }
    if (!s.view) {
        engine::Log::Error("[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : " + path);
        world.Destroy(instance);
        s.templateLacksView = true;
        return false;
    }
    // Done only after a view was found, so a rejected instance is never marked to outlive its
    // scene.
    world.DontDestroyOnLoad(instance);
    return true;
}

void UpdateNotifyHelper::ShowPopup(std::function<void(EResult)> onHideCallback) {
    State& s = TheState();
    // Must come before the visible test: a view destroyed while showing would otherwise leave the
    // flag set and turn down this request.
    LiveView();
    if (s.visible || !TryLoadView()) {
        if (onHideCallback) onHideCallback(EResult::NotNow);
        return;
    }
    // Set before Show, so a view that answers inside Show ends with the flag false, not stuck at
    // true.
    s.visible = true;
    s.view->Show([callback = std::move(onHideCallback)](EResult result) mutable {
        // The local copy keeps the callback alive even if it shows the popup again and the view
        // replaces the function now running. The flag is cleared first so that such a nested show
        // is accepted.
        auto keep = std::move(callback);
        TheState().visible = false;
        if (keep) keep(result);
    });
}

void UpdateNotifyHelper::HidePopup() {
    State& s = TheState();
    if (!s.visible) return;
    if (IUpdateNotifyPopupView* view = LiveView()) view->Hide();
    s.visible = false;
}

bool UpdateNotifyHelper::IsVisiblePopup() {
    LiveView();
    return TheState().visible;
}

}  // namespace Halvern::Util
