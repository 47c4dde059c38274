/*
 * Builds the header-bidding settings once, on first use, and hands out the same object afterwards.
 * The first call loads the committed asset, writes the local and environment values over its
 * fields, and keeps it in a process-wide state. Callers then read the ids of the running platform
 * from it.
 */
#include "sdk/services/mediation/AmazonSetting.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/platform/Application.h"
#include "engine/scene/Resources.h"

namespace Halvern::Ads {

namespace {

struct SettingState {
    // A handle, not a pointer: what is held this way survives the unloading of unused assets.
    engine::Ref<AmazonSetting> instance;
    AmazonSetting empty;
};
engine::Static<SettingState> g_state;
SettingState& TheState() { return g_state.Get(); }

// The environment is tested last, so it wins over the local value. An empty value in either place
// counts as absent and leaves the field as it was.
void Override(std::string& field, const std::string* local, const std::string& env) {
    if (local && !local->empty()) field = *local;
    if (const char* v = std::getenv(env.c_str()); v && *v) field = v;
}

// The prefix ends in an underscore, so "HALVERN_AMAZON_AOS_" gives "HALVERN_AMAZON_AOS_ID". A null
// local still lets the environment apply.
void ApplyKeys(AmazonSetting::PlatformInfo& info, const AmazonSetting::PlatformInfo* local, const std::string& prefix) {
    Override(info.Id, local ? &local->Id : nullptr, prefix + "ID");
    Override(info.SlotIds.Banner, local ? &local->SlotIds.Banner : nullptr, prefix + "BANNER");
    Override(info.SlotIds.Interstitial, local ? &local->SlotIds.Interstitial : nullptr, prefix + "INTERSTITIAL");
    Override(info.SlotIds.RewardedVideo, local ? &local->SlotIds.RewardedVideo : nullptr, prefix + "REWARDEDVIDEO");
}

}  // namespace

AmazonSetting& AmazonSetting::Instance() {
    SettingState& s = TheState();
    if (AmazonSetting* kept = s.instance.Get()) return *kept;
    engine::TypeRegistry::Register<AmazonSetting>();
    AmazonSetting* loaded =
        engine::Resources::Exists(kResourcePath) ? engine::Resources::Load<AmazonSetting>(kResourcePath) : nullptr;
    if (!loaded) {
        engine::Log::Error(std::string("[Halvern.Ads.AmazonSetting] the settings asset \"") + kResourcePath +
                           "\" is missing or unreadable; header bidding is off");
        // Holding the empty settings makes later calls return at the first test, so the error is
        // logged once. No overrides are applied on this path.
        s.instance.Reset(&s.empty);
        return s.empty;
    }
    s.instance.Reset(loaded);
    AmazonSetting* local = engine::Resources::Exists(kLocalResourcePath)
                               ? engine::Resources::Load<AmazonSetting>(kLocalResourcePath)
                               : nullptr;
    ApplyKeys(loaded->_aosPlatformInfo, local ? &local->_aosPlatformInfo : nullptr, "HALVERN_AMAZON_AOS_");
    ApplyKeys(loaded->_iosPlatformInfo, local ? &local->_iosPlatformInfo : nullptr, "HALVERN_AMAZON_IOS_");
    return *loaded;
}

// Any platform name other than "Android" gets the iOS ids.
const AmazonSetting::PlatformInfo& AmazonSetting::CurPlatform() const {
    return engine::Application::platform() == "Android" ? _aosPlatformInfo : _iosPlatformInfo;
}

}  // namespace Halvern::Ads
