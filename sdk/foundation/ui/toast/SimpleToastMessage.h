#pragma once
// One-line toasts: Show puts a message on screen for about two and a half seconds and calls its
// callback when the toast has gone, or at once when it cannot show (an empty message, no
// settings, no view), or when a newer message replaces it. The settings and the view (from the
// template "SimpleToastMessageView", kept across scene loads) are made on first use; a failed
// start-up is reported and tried again on the next Show.
#include <functional>
#include <string>

#include "sdk/foundation/ui/toast/SimpleToastMessageSettings.h"
#include "sdk/foundation/ui/toast/SimpleToastMessageView.h"

namespace Halvern::Util {

class SimpleToastMessage {
public:
    using Callback = std::function<void()>;
    static constexpr const char* ViewPath = "SimpleToastMessageView";

    static void Show(const std::string& message, Callback doneCallback);
    static void SetFont(engine::Font* fontAsset, engine::Material* fontMaterial);
    static SimpleToastMessageView* View();

    SimpleToastMessage() = delete;

private:
    static void Init();
};

}  // namespace Halvern::Util
