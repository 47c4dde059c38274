#pragma once
// The header-bidding settings: the partner's application id and slot ids per platform, loaded on
// first use from "Halvern/AmazonSetting". An empty application id switches header bidding off, an
// empty slot id switches it off for that kind.
//
// The ids are keys kept out of the repository: the committed asset carries them empty, and each is
// replaced by a non-empty value from, in rising precedence, the untracked resource
// "Halvern/AmazonSetting.local" (same form) and the environment variable
// "HALVERN_AMAZON_<AOS|IOS>_<ID|BANNER|INTERSTITIAL|REWARDEDVIDEO>". They are never logged.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Reflect.h"

namespace Halvern::Ads {

class AmazonSetting : public engine::Asset {
    ENGINE_TYPE(AmazonSetting, engine::Asset, "Halvern.Ads.AmazonSetting")
public:
    static constexpr const char* kResourcePath = "Halvern/AmazonSetting";
    static constexpr const char* kLocalResourcePath = "Halvern/AmazonSetting.local";

    struct SlotIds {
        std::string Banner, Interstitial, RewardedVideo;
        static void Reflect(engine::TypeBuilder<SlotIds>& t) {
            t.Field("Banner", &SlotIds::Banner)
                .Field("Interstitial", &SlotIds::Interstitial)
                .Field("RewardedVideo", &SlotIds::RewardedVideo);
        }
    };
    struct PlatformInfo {
        std::string Id;
        AmazonSetting::SlotIds SlotIds;
        static void Reflect(engine::TypeBuilder<PlatformInfo>& t) {
            t.Field("Id", &PlatformInfo::Id).Field("SlotIds", &PlatformInfo::SlotIds);
        }
    };

    static void Reflect(engine::TypeBuilder<AmazonSetting>& t) {
        t.Field("_aosPlatformInfo", &AmazonSetting::_aosPlatformInfo).Field("_iosPlatformInfo", &AmazonSetting::_iosPlatformInfo);
    }

    // The asset; empty settings (reported once) when it is missing.
    static AmazonSetting& Instance();
    const PlatformInfo& CurPlatform() const;
    std::string AppId() const { return CurPlatform().Id; }
    std::string BannerSlotId() const { return CurPlatform().SlotIds.Banner; }
    std::string InterstitialSlotId() const { return CurPlatform().SlotIds.Interstitial; }
    std::string RewardedVideoSlotId() const { return CurPlatform().SlotIds.RewardedVideo; }

    PlatformInfo _aosPlatformInfo;
    PlatformInfo _iosPlatformInfo;
};

}  // namespace Halvern::Ads
