#pragma once
// Shows the update notice from the view template the settings name and reports the user's answer.
// The view is made once and kept across scene loads; a view that was destroyed is made anew on the
// next show. A template without a view component is destroyed with one error and not made again.
// Whenever no view can be shown, or one is showing already, the callback gets NotNow at once.
#include <functional>

#include "engine/core/Ref.h"
#include "sdk/foundation/updatenotify/IUpdateNotifyPopupView.h"
#include "sdk/foundation/updatenotify/UpdateNotifyTypes.h"

namespace Halvern::Util {

class UpdateNotifyHelper {
public:
    using EResult = UpdateNotifyResult;

    static void ShowPopup(std::function<void(EResult)> onHideCallback);
    static bool TryLoadView();
    static void HidePopup();
    static bool IsVisiblePopup();

    UpdateNotifyHelper() = delete;
};

}  // namespace Halvern::Util
