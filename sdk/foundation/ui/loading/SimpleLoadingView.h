#pragma once
// The loading overlay, in two forms that never show together: the full-screen one fades in and
// out (in unscaled time, so it also moves while the game is paused) and reports the end of each
// fade through its callback; the partial one shows at once with its icon spinning. Showing the
// full-screen overlay hides the partial one; the partial one does not show over the full one.
// An interrupted fade's callback runs at the interruption, before the new fade starts from the
// alpha reached.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/foundation/ui/loading/SimpleLoadingSettings.h"

namespace Halvern::Util {

class SimpleLoadingView : public engine::Behaviour {
    ENGINE_TYPE(SimpleLoadingView, engine::Behaviour, "Halvern.Util.SimpleLoadingView")
public:
    using Callback = std::function<void()>;

    struct ScreenInfo {
        engine::Ref<engine::Object> Self;
        engine::Ref<engine::ui::CanvasGroup> CanvasGroup;
        engine::Ref<engine::ui::Image> Dimd;
        engine::Ref<engine::ui::Image> Thumbnail;
        engine::Ref<engine::ui::RectTransform> ThumbnailRtf;
        static void Reflect(engine::TypeBuilder<ScreenInfo>& t) {
            t.Field("Self", &ScreenInfo::Self)
                .Field("CanvasGroup", &ScreenInfo::CanvasGroup)
                .Field("Dimd", &ScreenInfo::Dimd)
                .Field("Thumbnail", &ScreenInfo::Thumbnail)
                .Field("ThumbnailRtf", &ScreenInfo::ThumbnailRtf);
        }
    };

    static void Reflect(engine::TypeBuilder<SimpleLoadingView>& t) {
        t.Field("_fullOfScreen", &SimpleLoadingView::_fullOfScreen).Field("_partsOfScreen", &SimpleLoadingView::_partsOfScreen);
    }

    void Init(SimpleLoadingSettings* settings);
    void ShowFullOfScreen(Callback doneCallback);
    void HideFullOfScreen(Callback doneCallback);
    void ShowPartsOfScreen();
    void HidePartsOfScreen();
    bool IsVisibleFullOfScreen() const { return _isVisibleFullOfScreen; }
    bool IsVisiblePartsOfScreen() const { return _isVisiblePartsOfScreen; }
    float IconAngle() const { return _rotZ_partsOfScreenIcon; }

    ScreenInfo _fullOfScreen;
    ScreenInfo _partsOfScreen;

private:
    void StartFade(bool show, Callback doneCallback);
    void StopFade();
    engine::Routine Fade(float target, float duration, bool show);
    engine::Routine Spin(float speed);
    engine::Routine HeartBeat();

    engine::Ref<SimpleLoadingSettings> _settings;
    Callback _doneCallback_fullOfScreen;
    engine::RoutineHandle _coFullOfScreen;
    engine::RoutineHandle _coPartsOfScreen;
    float _rotZ_partsOfScreenIcon = 0.f;
    bool _isVisibleFullOfScreen = false;
    bool _isVisiblePartsOfScreen = false;
};

}  // namespace Halvern::Util
