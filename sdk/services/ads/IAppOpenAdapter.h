#pragma once
// What the app-open ad manager drives.
namespace Halvern::Ads::AppOpenAdapter {

class IAppOpenAdapter {
public:
    virtual ~IAppOpenAdapter() = default;
    virtual bool IsAdAvailable() = 0;
    virtual bool IsShowingAd() = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAdIfAvailable() = 0;
};

}  // namespace Halvern::Ads::AppOpenAdapter
