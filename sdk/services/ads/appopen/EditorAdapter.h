#pragma once
// The app-open stub: never an ad; its load and show only log.
#include "sdk/services/ads/IAppOpenAdapter.h"

namespace Halvern::Ads::AppOpenAdapter {

class EditorAdapter : public IAppOpenAdapter {
public:
    bool IsAdAvailable() override { return false; }
    bool IsShowingAd() override { return false; }
    void LoadAd() override;
    void ShowAdIfAvailable() override;
};

}  // namespace Halvern::Ads::AppOpenAdapter
