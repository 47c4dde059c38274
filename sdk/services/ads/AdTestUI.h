#pragma once
// The development ad test panel, made from the template "AdTestUI" and kept across scene loads
// while open: banner show and hide, an interstitial and a rewarded video through the ad manager,
// with its own log. A disabled manager or an unready ad is reported in the log and nothing is
// shown; banner calls go through regardless. One panel at a time.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Halvern::Ads {

class AdTestUI : public engine::Behaviour {
    ENGINE_TYPE(AdTestUI, engine::Behaviour, "Halvern.Ads.AdTestUI")
public:
    static constexpr const char* kTemplatePath = "AdTestUI";

    static void Reflect(engine::TypeBuilder<AdTestUI>& t) {
        t.Field("_log", &AdTestUI::_log)
            .Method("OnShowBanner", &AdTestUI::OnShowBanner)
            .Method("OnHideBanner", &AdTestUI::OnHideBanner)
            .Method("OnShowInterstitial", &AdTestUI::OnShowInterstitial)
            .Method("OnShowRewardVideo", &AdTestUI::OnShowRewardVideo)
            .Method("OnClearLog", &AdTestUI::OnClearLog)
            .Method("OnClose", &AdTestUI::OnClose);
    }

    // Opens the panel unless one is open.
    static void Create();
    static AdTestUI* Open();

    void OnShowBanner();
    void OnHideBanner();
    void OnShowInterstitial();
    void OnShowRewardVideo();
    void OnClearLog();
    void OnClose();
    void AppendLog(const std::string& line);
    std::string LogText() const;

    void Start() override;

private:
    engine::Ref<engine::ui::Text> _log;
    std::string _text;  // the log when the panel has no text element
};

}  // namespace Halvern::Ads
