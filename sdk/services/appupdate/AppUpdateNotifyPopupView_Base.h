/*
 * Holds the popup's control references and joins its buttons to one virtual handler. Awake gives
 * each bound button a listener that passes on that button, so a derived view overrides
 * OnButtonEvent and tells the buttons apart by pointer.
 */
#pragma once
// The generated base of the update notice's view: its bound controls. Each button's press reaches
// OnButtonEvent with the button.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Halvern {

class AppUpdateNotifyPopupView_Base : public engine::Behaviour {
    ENGINE_TYPE(AppUpdateNotifyPopupView_Base, engine::Behaviour, "Halvern.AppUpdateNotifyPopupView_Base")
public:
    static void Reflect(engine::TypeBuilder<AppUpdateNotifyPopupView_Base>& t) {
        t.Field("BTN_Update", &AppUpdateNotifyPopupView_Base::BTN_Update)
            .Field("BTN_NotNow", &AppUpdateNotifyPopupView_Base::BTN_NotNow)
            .Field("TXT_Title", &AppUpdateNotifyPopupView_Base::TXT_Title)
            .Field("TXT_Message", &AppUpdateNotifyPopupView_Base::TXT_Message)
            .Field("TXT_UpdateCaption", &AppUpdateNotifyPopupView_Base::TXT_UpdateCaption)
            .Field("TXT_NotNowCaption", &AppUpdateNotifyPopupView_Base::TXT_NotNowCaption);
    }

    // Does nothing by default, so a view without an override ignores presses.
    virtual void OnButtonEvent(engine::ui::Button* /*button*/) {}

    // Reads the references once: a button must be bound before this runs, and one assigned later
    // gets no listener.
    void Awake() override {
        // The pointer b is captured by value, so each listener reports its own button.
        for (engine::ui::Button* b : {BTN_Update.Get(), BTN_NotNow.Get()})
            if (b) b->onClick.AddListener(engine::Delegate<void()>::Owned(this, [this, b] { OnButtonEvent(b); }));
    }

    engine::Ref<engine::ui::Button> BTN_Update;
    engine::Ref<engine::ui::Button> BTN_NotNow;
    engine::Ref<engine::ui::Text> TXT_Title;
    engine::Ref<engine::ui::Text> TXT_Message;
    engine::Ref<engine::ui::Text> TXT_UpdateCaption;
    engine::Ref<engine::ui::Text> TXT_NotNowCaption;
};

}  // namespace Halvern
