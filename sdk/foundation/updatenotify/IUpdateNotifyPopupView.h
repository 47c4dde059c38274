#pragma once
// What the update notice helper needs of its view: show with a callback for the user's answer,
// and hide. A component on the view template implements it.
#include <functional>

#include "sdk/foundation/updatenotify/UpdateNotifyTypes.h"

namespace Halvern::Util {

class IUpdateNotifyPopupView {
public:
    virtual ~IUpdateNotifyPopupView() = default;
    virtual void Show(std::function<void(UpdateNotifyResult)> onCloseCallback) = 0;
    virtual void Hide() = 0;
};

}  // namespace Halvern::Util
