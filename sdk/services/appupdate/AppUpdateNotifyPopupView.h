#pragma once
// The update notice's view. Show fills the texts of the app language (English when it has none)
// and activates the view; a press of a button closes it with its answer and locks the buttons
// until the next Show, so a second press in the same frame does nothing.
#include <functional>
#include <map>
#include <string>

#include "sdk/services/appupdate/AppUpdateNotifyManager.h"
#include "sdk/foundation/view/generated/AppUpdateNotifyPopupView_Base.h"

namespace Halvern {

class AppUpdateNotifyPopupView : public AppUpdateNotifyPopupView_Base {
    ENGINE_TYPE(AppUpdateNotifyPopupView, AppUpdateNotifyPopupView_Base, "Halvern.AppUpdateNotifyPopupView")
public:
    struct LocalizeText {
        std::string Title, Message, Update, NotNow;
    };
    using Callback = std::function<void(AppUpdateNotifyManager::EResult)>;

    static void Reflect(engine::TypeBuilder<AppUpdateNotifyPopupView>&) {}
    // Language number to texts.
    static const std::map<int, LocalizeText>& TextSet();

    void Show(Callback onHideCallback);
    void Hide();
    bool RefreshView();
    void OnButtonEvent(engine::ui::Button* button) override;

private:
    void _Hide(AppUpdateNotifyManager::EResult result);

    Callback _onHideCallback;
    bool _lockedButtons = false;
};

}  // namespace Halvern
