/*
 * Routes presses of the popup's two buttons to the view's OnButtonEvent. Awake hands the button
 * references to Bind, so they have to be filled by then; the text references are only held for the
 * derived view.
 */
#pragma once
// Generated from the template "AppUpdateNotifyPopupView": one field per named element.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/foundation/view/UIBase.h"

namespace Halvern {

class AppUpdateNotifyPopupView_Base : public Halvern::UIv2::UIBase {
    ENGINE_TYPE(AppUpdateNotifyPopupView_Base, Halvern::UIv2::UIBase, "Halvern.AppUpdateNotifyPopupView_Base")
public:
    // A new element needs an entry here as well as a member, or reflection does not know the
    // field.
    static void Reflect(engine::TypeBuilder<AppUpdateNotifyPopupView_Base>& t) {
        t.Field("BTN_Update", &AppUpdateNotifyPopupView_Base::BTN_Update)
            .Field("BTN_NotNow", &AppUpdateNotifyPopupView_Base::BTN_NotNow)
            .Field("TXT_Title", &AppUpdateNotifyPopupView_Base::TXT_Title)
            .Field("TXT_Message", &AppUpdateNotifyPopupView_Base::TXT_Message)
            .Field("TXT_UpdateCaption", &AppUpdateNotifyPopupView_Base::TXT_UpdateCaption)
            .Field("TXT_NotNowCaption", &AppUpdateNotifyPopupView_Base::TXT_NotNowCaption);
    }
    // An override that skips this leaves both buttons unconnected unless it binds them itself.
    void Awake() override {
        Bind(BTN_Update.Get());
        Bind(BTN_NotNow.Get());
    }

    engine::Ref<engine::ui::Button> BTN_Update;
    engine::Ref<engine::ui::Button> BTN_NotNow;
    engine::Ref<engine::ui::Text> TXT_Title;
    engine::Ref<engine::ui::Text> TXT_Message;
    engine::Ref<engine::ui::Text> TXT_UpdateCaption;
    engine::Ref<engine::ui::Text> TXT_NotNowCaption;
};

}  // namespace Halvern
