/*
 * Keeps one settings asset and one toast view and passes messages to that view. Show and SetFont
 * go through Init first, which fills in whatever is still unset and returns early once both are
 * there. A message the view accepts has its callback run from there; otherwise Show runs it.
 */
#include "sdk/foundation/ui/toast/SimpleToastMessage.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "sdk/foundation/loader/ObjectUtil.h"

namespace Halvern::Util {
namespace {

struct State {
    engine::Ref<SimpleToastMessageSettings> settings;
    engine::Ref<SimpleToastMessageView> view;
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

}  // namespace

void SimpleToastMessage::Init() {
    State& s = TheState();
    if (s.settings && s.view) return;
    // Settings loaded before a failed view creation are kept, so a retry only repeats the view.
    if (!s.settings) {
        s.settings = engine::Resources::Load<SimpleToastMessageSettings>(SimpleToastMessageSettings::SettingsPath);
        if (!s.settings) {
            engine::Log::Error("[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
            return;
        }
    }
    SimpleToastMessageView* view = ObjectUtil::LoadAndInstantiate<SimpleToastMessageView>(ViewPath, nullptr);
    if (!view) {
        engine::Log::Error("[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
        return;
    }
    engine::DontDestroyOnLoad(view->object());
    const SimpleToastMessageSettings& set = *s.settings;
    view->Init(set.PositionOffset(), set.BgSprite(), set.BgColor(), set.FontAsset(), set.FontMaterial());
    view->SetSortingOrder(set.SortingOrder());
    // Stored last, so View() does not hand it out before it is set up.
    s.view = view;
}

SimpleToastMessageView* SimpleToastMessage::View() { return TheState().view.Get(); }

void SimpleToastMessage::Show(const std::string& message, Callback doneCallback) {
    if (message.empty()) {
        if (doneCallback) doneCallback();
        return;
    }
    Init();
    SimpleToastMessageView* view = View();
    // The view gets a copy of the callback, so the original is still there to run when it returns
    // false.
    if (!view || !view->Show(message, doneCallback)) {
        if (doneCallback) doneCallback();
    }
}

void SimpleToastMessage::SetFont(engine::Font* fontAsset, engine::Material* fontMaterial) {
    Init();
    if (SimpleToastMessageView* view = View()) view->SetFont(fontAsset, fontMaterial);
}

}  // namespace Halvern::Util
