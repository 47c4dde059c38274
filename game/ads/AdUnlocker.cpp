/*
 * On start this does one of two jobs chosen by _isBanner, and nothing at all when there is no
 * AdController instance.
 */
#include "game/ads/AdUnlocker.h"

#include "game/ads/AdController.h"

namespace hospital {

void AdUnlocker::Start() {
    auto* ads = AdController::Instance();
    if (!ads) return;
    if (_isBanner) {
        ads->ActivateBanner();
        return;
    }
    if (!ads->FirstAd()) {
        ads->ActivatePopUp();
        ads->ActivateInterstitial();
    }
    ads->ActivateAllAd();
}

}  // namespace hospital
