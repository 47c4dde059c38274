#pragma once
// The app-open ad manager: made on first use with the app-open stub adapter. Nothing in the
// shipped start-up asks for app-open ads.
#include <memory>

#include "sdk/services/ads/IAppOpenAdapter.h"

namespace Halvern::Ads {

class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance();
    bool IsAdAvailable() const { return _adapter && _adapter->IsAdAvailable(); }
    bool IsShowingAd() const { return _adapter && _adapter->IsShowingAd(); }
    void LoadAd() {
        if (_adapter) _adapter->LoadAd();
    }
    void ShowAdIfAvailable() {
        if (_adapter) _adapter->ShowAdIfAvailable();
    }

private:
    std::unique_ptr<AppOpenAdapter::IAppOpenAdapter> _adapter;
};

}  // namespace Halvern::Ads
