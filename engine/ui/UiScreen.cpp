/*
 * Passes the screen's size and safe area between the UI and Device, keeping no state and replacing
 * unusable sizes on the way in and out.
 */
#include "engine/ui/UiScreen.h"

#include "engine/platform/Device.h"

namespace engine::ui {

glm::vec2 UiScreen::size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
// At least 1, so dividing by the width or height cannot divide by zero.
int UiScreen::width() { return Device::screenWidth() > 0 ? Device::screenWidth() : 1; }
int UiScreen::height() { return Device::screenHeight() > 0 ? Device::screenHeight() : 1; }

Rect UiScreen::safeArea() {
    SafeArea a = Device::safeArea();
    // An area without width or height falls back to the whole screen.
    if (a.width <= 0 || a.height <= 0) return {0, 0, size().x, size().y};
    return {a.x, a.y, a.width, a.height};
}

void UiScreen::Set(int width, int height, Rect safe) {
    ScreenSettings s;
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
    // The settings are replaced as a whole, so the current dpi is carried over.
    s.dpi = Device::dpi();
    if (safe.width > 0 && safe.height > 0) s.safeArea = {safe.x, safe.y, safe.width, safe.height};
    else s.safeArea = {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    Device::SetScreen(s);
}

}  // namespace engine::ui
