#pragma once
// The loading overlay's entry point: on first use it loads its settings and makes the overlay
// view from the template "SimpleLoadingView", kept across scene loads. A missing settings asset
// is reported once and replaced by empty settings; a view that cannot be made is reported once
// and not tried again. Without a view every call is harmless, and the full-screen show and hide
// still call their callbacks at once.
#include <functional>
#include <string>

#include "sdk/foundation/ui/loading/SimpleLoadingView.h"

namespace Halvern::Util {

class SimpleLoading {
public:
    using Callback = std::function<void()>;
    static inline const std::string SettingsPath =
        std::string(SimpleLoadingSettings::FOLDER_SETTINGS) + "/" + SimpleLoadingSettings::FILE_SETTINGS;
    static constexpr const char* ViewPath = "SimpleLoadingView";

    static void Init();
    static void ShowFullOfScreen(Callback doneCallback);
    static void HideFullOfScreen(Callback doneCallback);
    static void ShowPartsOfScreen();
    static void HidePartsOfScreen();
    static bool IsVisibleFullOfScreen();
    static bool IsVisiblePartsOfScreen();
    // The view once made; nullptr before, or when it could not be made.
    static SimpleLoadingView* View();

    SimpleLoading() = delete;
};

}  // namespace Halvern::Util
