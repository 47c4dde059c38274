#pragma once
// The update notice of the services: one popup view with a title, a message, an update and a
// not-now button in the app language, made on first show from the template
// "AppUpdateNotify/AppUpdateNotifyPopupView" and kept across scene loads. The callback gets
// exactly one answer: the user's (Update, NotNow), FailedToShow when no view could be made or
// filled, AlreadyShowing at once while the popup shows (the first caller keeps the user's
// answer). Callers open the store address themselves on Update. Main loop only.
#include <functional>

#include "engine/core/EnumName.h"

namespace Halvern {

class AppUpdateNotifyManager {
public:
    enum class EResult { Update = 0, NotNow = 1, FailedToShow = 2, AlreadyShowing = 3 };
    static constexpr const char* VIEW_PREFAB_PATH = "AppUpdateNotify/AppUpdateNotifyPopupView";

    static void ShowPopup(std::function<void(EResult)> onHideCallback);
    static bool CreateView();
    // Clears the visible mark only; an open view stays as it is.
    static void Hide();
    static bool IsVisiblePopup();

    AppUpdateNotifyManager() = delete;
};

}  // namespace Halvern

ENGINE_ENUM_NAMES(Halvern::AppUpdateNotifyManager::EResult, {Halvern::AppUpdateNotifyManager::EResult::Update, "Update"},
                  {Halvern::AppUpdateNotifyManager::EResult::NotNow, "NotNow"},
                  {Halvern::AppUpdateNotifyManager::EResult::FailedToShow, "FailedToShow"},
                  {Halvern::AppUpdateNotifyManager::EResult::AlreadyShowing, "AlreadyShowing"})
