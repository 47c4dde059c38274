/*
 * Runs the two overlays of the loading view: a full-screen one that fades in and out, and a
 * partial one with a moving icon. The visibility flags change as soon as a show or hide is
 * accepted, before any fade has finished, and they decide which later calls are ignored. The
 * full-screen overlay takes precedence: showing it hides the partial one, which cannot be shown
 * while the full-screen flag is set. One routine handle and one stored callback serve both fade
 * directions, so StopFade has to run before StartFade.
 */
#include "sdk/foundation/ui/loading/SimpleLoadingView.h"

#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/core/Time.h"

namespace Halvern::Util {
namespace {

// A reference that holds no object is skipped, so a template may leave parts out.
void SetActive(const engine::Ref<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.Get()) obj->SetActive(on);
}

}  // namespace

void SimpleLoadingView::Init(SimpleLoadingSettings* settings) {
    // Kept for later shows and hides, so the settings must outlive the view.
    _settings = settings;
    // The first fade in starts from the current alpha, so it has to begin at 0.
    if (auto* g = _fullOfScreen.CanvasGroup.Get()) g->SetAlpha(0.f);
    const SimpleLoadingSettings::FullOfScreen* full = settings ? settings->FullOfScreenInfo() : nullptr;
    if (auto* picture = _fullOfScreen.Thumbnail.Get()) {
        engine::Sprite* sprite = full ? full->Thumbnail.Get() : nullptr;
        picture->SetSprite(sprite);
        picture->object().SetActive(sprite != nullptr);
    }
    if (full)
        if (auto* dim = _fullOfScreen.Dimd.Get()) dim->SetColor(full->DimdColor);
    if (const SimpleLoadingSettings::PartsOfScreen* parts = settings ? settings->PartsOfScreenInfo() : nullptr) {
        if (auto* dim = _partsOfScreen.Dimd.Get()) dim->SetColor(parts->DimdColor);
        if (auto* icon = _partsOfScreen.Thumbnail.Get(); icon && parts->LoadingIcon) icon->SetSprite(parts->LoadingIcon.Get());
    }
    SetActive(_fullOfScreen.Self, false);
    SetActive(_partsOfScreen.Self, false);
}

void SimpleLoadingView::ShowFullOfScreen(Callback doneCallback) {
    // This must come before the full-screen flag is set, because HidePartsOfScreen returns early
    // once it is.
    if (_isVisiblePartsOfScreen) HidePartsOfScreen();
    if (_isVisibleFullOfScreen) {
        // A repeated show calls back at once, even if the first fade in is still running.
        if (doneCallback) doneCallback();
        return;
    }
    _isVisibleFullOfScreen = true;
    StopFade();
    SetActive(_fullOfScreen.Self, true);
    StartFade(true, std::move(doneCallback));
}

void SimpleLoadingView::HideFullOfScreen(Callback doneCallback) {
    if (!_isVisibleFullOfScreen) {
        if (doneCallback) doneCallback();
        return;
    }
    // Cleared at the start of the fade out, so the partial overlay can already be shown while this
    // one is still fading.
    _isVisibleFullOfScreen = false;
    StopFade();
    StartFade(false, std::move(doneCallback));
}

void SimpleLoadingView::StopFade() {
    if (!_coFullOfScreen.IsRunning()) return;
    StopRoutine(_coFullOfScreen);
    _coFullOfScreen = {};
    // The interrupted fade's callback runs now instead of being lost. It is taken out of the field
    // first, so it runs once and leaves the field free for the next fade's callback.
    if (Callback pending = std::exchange(_doneCallback_fullOfScreen, {})) pending();
}

void SimpleLoadingView::StartFade(bool show, Callback doneCallback) {
    const SimpleLoadingSettings::FullOfScreen* full = _settings ? _settings->FullOfScreenInfo() : nullptr;
    const float duration = full ? (show ? full->Duration_show : full->Duration_hide) : 0.25f;
    _doneCallback_fullOfScreen = std::move(doneCallback);
    _coFullOfScreen = StartRoutine(Fade(show ? 1.f : 0.f, duration, show));
}

engine::Routine SimpleLoadingView::Fade(float target, float duration, bool show) {
    if (show) SetActive(_fullOfScreen.Self, true);
    engine::ui::CanvasGroup* group = _fullOfScreen.CanvasGroup.Get();
    // Starting from the current alpha avoids a jump when a fade is reversed. A hide that begins at
    // 0.4 and lasts 0.25 seconds is at 0.2 after 0.125 seconds.
    const float begin = group ? group->alpha() : 0.f;
    float elapsed = 0.f;
    while (elapsed < duration) {
        if (group) group->SetAlpha(begin + elapsed / duration * (target - begin));
        co_await engine::NextFrame();
        // An overlay covers a paused game too: it fades on unscaled time.
        elapsed += engine::Time::unscaledDeltaTime();
    }
    // The last frame usually passes the end of the duration, so the exact target is set here.
    if (group) group->SetAlpha(target);
    // Cleared before the callback, so a show or hide called from it finds no running fade to stop.
    _coFullOfScreen = {};
    // Switched off only now, so the overlay stays on screen through its fade out.
    if (!show) SetActive(_fullOfScreen.Self, false);
    if (Callback done = std::exchange(_doneCallback_fullOfScreen, {})) done();
}

void SimpleLoadingView::ShowPartsOfScreen() {
    if (_isVisibleFullOfScreen || _isVisiblePartsOfScreen) return;
    _isVisiblePartsOfScreen = true;
    SetActive(_partsOfScreen.Self, true);
    // Angle, scale and rotation are reset so that each show starts from the same pose.
    _rotZ_partsOfScreenIcon = 0.f;
    if (auto* rt = _partsOfScreen.ThumbnailRtf.Get()) {
        rt->SetLocalScale(glm::vec3(1.f));
        rt->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    const SimpleLoadingSettings::PartsOfScreen* parts = _settings ? _settings->PartsOfScreenInfo() : nullptr;
    // Without the section the overlay is still shown, with its icon at rest.
    if (!parts) return;
    if (parts->DirectingStyle == EPartsOfScreenIconDirectingStyle::Rotation) _coPartsOfScreen = StartRoutine(Spin(parts->DirectingSpeed));
    else _coPartsOfScreen = StartRoutine(HeartBeat());
}

void SimpleLoadingView::HidePartsOfScreen() {
    if (_isVisibleFullOfScreen || !_isVisiblePartsOfScreen) return;
    _isVisiblePartsOfScreen = false;
    // Spin loops without end, so it has to be stopped here.
    if (_coPartsOfScreen.IsRunning()) StopRoutine(_coPartsOfScreen);
    _coPartsOfScreen = {};
    SetActive(_partsOfScreen.Self, false);
}

engine::Routine SimpleLoadingView::Spin(float speed) {
    engine::ui::RectTransform* icon = _partsOfScreen.ThumbnailRtf.Get();
    if (!icon) co_return;
    while (true) {
        co_await engine::NextFrame();
        // At speed 1 a frame of 0.02 seconds adds -7.2 degrees, clockwise on screen. Unscaled time
        // keeps the icon turning while the game is paused.
        _rotZ_partsOfScreenIcon += -360.f * speed * engine::Time::unscaledDeltaTime();
        // Taking off a full turn leaves the picture unchanged and stops the angle from growing
        // until float precision suffers.
        if (_rotZ_partsOfScreenIcon > 360.f) _rotZ_partsOfScreenIcon -= 360.f;
        if (_rotZ_partsOfScreenIcon < -360.f) _rotZ_partsOfScreenIcon += 360.f;
        // Fetched again after each wait, since the icon may be gone by then.
        if (engine::ui::RectTransform* rt = _partsOfScreen.ThumbnailRtf.Get())
            rt->SetLocalRotation(glm::angleAxis(glm::radians(_rotZ_partsOfScreenIcon), glm::vec3(0.f, 0.f, 1.f)));
    }
}

engine::Routine SimpleLoadingView::HeartBeat() { co_await engine::NextFrame(); }

}  // namespace Halvern::Util
