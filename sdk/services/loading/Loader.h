#pragma once
// The loading scene's loader: plays the logos, fades them out, shows the loading gauge with a
// message picture in the app language, waits until the app object's start-up is complete, loads
// the first hospital (build index NextSceneIdx), gives the ad network a few seconds to have an
// interstitial ready, fills the gauge, and finally compares the remote minimum version "AO_MV"
// with the app version: when the remote one is newer the update notice shows, and its answer Update
// opens "USPATH_A" when that is an https store address (anything else is refused with a warning).
// Then the loader removes itself.
//
// The gauge grows from width 15 to its scene size over the first 5 s of waiting. The start-up wait
// gives up after kStartupWaitSeconds of frame time (not counted while the consent form shows) with
// one error, and loads the game all the same. In development builds more than two touches open
// the ad test panel. Waits count scaled frame time.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Halvern {

class Loader : public engine::Behaviour {
    ENGINE_TYPE(Loader, engine::Behaviour, "Halvern.Loader")
public:
    struct LogoInfo {
        engine::Ref<engine::Animator> _animator;  // may be empty: no logo animation
        engine::Ref<engine::ui::Image> _mainLogo;
        std::vector<engine::Ref<engine::ui::Image>> _subLogos;
        static void Reflect(engine::TypeBuilder<LogoInfo>& t) {
            t.Field("_animator", &LogoInfo::_animator).Field("_mainLogo", &LogoInfo::_mainLogo).Field("_subLogos", &LogoInfo::_subLogos);
        }
    };
    struct LogoHalvernOnly {
        engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
        LogoInfo _halvern;
        static void Reflect(engine::TypeBuilder<LogoHalvernOnly>& t) {
            t.Field("_canvasGroup", &LogoHalvernOnly::_canvasGroup).Field("_halvern", &LogoHalvernOnly::_halvern);
        }
    };
    struct LogoWithPartner {
        engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
        LogoInfo _halvern;
        LogoInfo _partner;
        static void Reflect(engine::TypeBuilder<LogoWithPartner>& t) {
            t.Field("_canvasGroup", &LogoWithPartner::_canvasGroup)
                .Field("_halvern", &LogoWithPartner::_halvern)
                .Field("_partner", &LogoWithPartner::_partner);
        }
    };

    static constexpr float kLoadingSeconds = 5.f;
    static constexpr float kAdLoadSeconds = 7.f;
    static constexpr float kStartupWaitSeconds = 30.f;

    static void Reflect(engine::TypeBuilder<Loader>& t);

    static int NextSceneIdx();
    static void SetNextSceneIdx(int index);
    static bool IsDone();
    // Raised once when loading is complete, then cleared (nullptr afterwards).
    static engine::Event<>* OnLoadComplete();
    static void ResetOnLoadComplete();

    void AfterProc();
    void ShowAppOpenAdIfAvailable() {}
    engine::Routine CO_Loading(engine::ui::CanvasGroup* logoCanvasGroup, std::vector<engine::Animator*> animators);
    // The update check after loading.
    void CheckUpdate();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Run();
    static bool InterstitialReady();
    void UpdateGauge(float loadingTimer);

    engine::Ref<engine::ui::RectTransform> _loadingGauge;
    engine::Ref<engine::Object> _bar;
    engine::Ref<engine::ui::Image> _loadingMessage;
    std::vector<engine::Ref<engine::Sprite>> _loadingMessageSprites;
    std::vector<engine::Ref<engine::Sprite>> _loadingMessageSprites_kr;
    std::vector<engine::Ref<engine::Sprite>> _loadingMessageSprites_jp;
    LogoHalvernOnly _logoHalvernOnly;
    LogoWithPartner _logoWithParnter;

    glm::vec2 _gaugeStart{15, 0};
    glm::vec2 _gaugeEnd{0, 0};
};

}  // namespace Halvern
