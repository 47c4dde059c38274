#include "sdk/services/mediation/AmazonSetting.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/Application.h"
#include "engine/scene/Resources.h"

namespace Halvern::Ads {

namespace {

struct SettingState {
    AmazonSetting* instance = nullptr;
    AmazonSetting empty;
};
engine::Static<SettingState> g_state;
SettingState& TheState() { return g_state.Get(); }

void Override(std::string& field, const std::string* local, const std::string& env) {
    if (local && !local->empty()) field = *local;
    if (const char* v = std::getenv(env.c_str()); v && *v) field = v;
}

void ApplyKeys(AmazonSetting::PlatformInfo& info, const AmazonSetting::PlatformInfo* local, const std::string& prefix) {
    Override(info.Id, local ? &local->Id : nullptr, prefix + "ID");
    Override(info.SlotIds.Banner, local ? &local->SlotIds.Banner : nullptr, prefix + "BANNER");
    Override(info.SlotIds.Interstitial, local ? &local->SlotIds.Interstitial : nullptr, prefix + "INTERSTITIAL");
    Override(info.SlotIds.RewardedVideo, local ? &local->SlotIds.RewardedVideo : nullptr, prefix + "REWARDEDVIDEO");
}

}  // namespace

AmazonSetting& AmazonSetting::Instance() {
    SettingState& s = TheState();
    if (s.instance) return *s.instance;
    engine::TypeRegistry::Register<AmazonSetting>();
    if (engine::Resources::Exists(kResourcePath)) s.instance = engine::Resources::Load<AmazonSetting>(kResourcePath);
    if (!s.instance) {
        engine::Log::Error(std::string("[Halvern.Ads.AmazonSetting] the settings asset \"") + kResourcePath +
                           "\" is missing or unreadable; header bidding is off");
        s.instance = &s.empty;
        return *s.instance;
    }
    AmazonSetting* local = engine::Resources::Exists(kLocalResourcePath)
                               ? engine::Resources::Load<AmazonSetting>(kLocalResourcePath)
                               : nullptr;
    ApplyKeys(s.instance->_aosPlatformInfo, local ? &local->_aosPlatformInfo : nullptr, "HALVERN_AMAZON_AOS_");
    ApplyKeys(s.instance->_iosPlatformInfo, local ? &local->_iosPlatformInfo : nullptr, "HALVERN_AMAZON_IOS_");
    return *s.instance;
}

const AmazonSetting::PlatformInfo& AmazonSetting::CurPlatform() const {
    return engine::Application::platform() == "Android" ? _aosPlatformInfo : _iosPlatformInfo;
}

}  // namespace Halvern::Ads
