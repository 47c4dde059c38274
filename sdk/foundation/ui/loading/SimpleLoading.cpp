/*
 * Forwards static show and hide calls to one shared overlay view. Those calls run Init first,
 * which makes a single attempt at the settings and a single attempt at the view, then finds both
 * flags set and returns. The state sits in one engine::Static, and the view reference is stored
 * only after the view has been initialised, so View() gives either a ready view or nullptr.
 */
#include "sdk/foundation/ui/loading/SimpleLoading.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "sdk/foundation/loader/ObjectUtil.h"

namespace Halvern::Util {
namespace {

struct State {
    engine::Ref<SimpleLoadingSettings> settings;
    // Owned here because the view keeps a bare pointer to its settings.
    std::unique_ptr<SimpleLoadingSettings> empty;  // stands in when the asset does not load
    bool settingsTried = false;
    engine::Ref<SimpleLoadingView> view;
    bool viewTried = false;
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

SimpleLoadingSettings* Settings(State& s) { return s.settings ? s.settings.Get() : s.empty.get(); }

}  // namespace

void SimpleLoading::Init() {
    State& s = TheState();
    if (!s.settingsTried) {
        // The flag is set before the load, so a failure is logged once and not repeated on later
        // calls.
        s.settingsTried = true;
        s.settings = engine::Resources::Load<SimpleLoadingSettings>(SettingsPath);
        if (!s.settings) {
            engine::Log::Error("[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.");
            s.empty = std::make_unique<SimpleLoadingSettings>();
        }
    }
    // One attempt at the view: a broken template is not loaded again on every call.
    if (s.viewTried) return;
    s.viewTried = true;
    engine::Object* original = engine::Resources::LoadTemplate(ViewPath);
    if (!original) {
        engine::Log::Error("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
        return;
    }
    SimpleLoadingView* view = ObjectUtil::Instantiate<SimpleLoadingView>(original, nullptr);
    if (!view) {
        engine::Log::Error("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
        return;
    }
    engine::DontDestroyOnLoad(view->object());
    view->Init(Settings(s));
    s.view = view;
}

SimpleLoadingView* SimpleLoading::View() { return TheState().view.Get(); }

void SimpleLoading::ShowFullOfScreen(Callback doneCallback) {
    Init();
    if (SimpleLoadingView* v = View()) v->ShowFullOfScreen(std::move(doneCallback));
    else if (doneCallback) doneCallback();
}

void SimpleLoading::HideFullOfScreen(Callback doneCallback) {
    Init();
    if (SimpleLoadingView* v = View()) v->HideFullOfScreen(std::move(doneCallback));
    else if (doneCallback) doneCallback();
}

void SimpleLoading::ShowPartsOfScreen() {
    Init();
    if (SimpleLoadingView* v = View()) v->ShowPartsOfScreen();
}

void SimpleLoading::HidePartsOfScreen() {
    Init();
    if (SimpleLoadingView* v = View()) v->HidePartsOfScreen();
}

bool SimpleLoading::IsVisibleFullOfScreen() {
    // The queries skip Init, so asking about visibility never creates the overlay; before the
    // first show the answer is false.
    SimpleLoadingView* v = View();
    return v && v->IsVisibleFullOfScreen();
}

bool SimpleLoading::IsVisiblePartsOfScreen() {
    SimpleLoadingView* v = View();
    return v && v->IsVisiblePartsOfScreen();
}

}  // namespace Halvern::Util
