#pragma once
// The mediation SDK's key, a setting of the adapter kept out of the repository: the committed asset
// "Halvern/MediationSetting" carries it empty; the untracked resource
// "Halvern/MediationSetting.local" (same form) and then the environment variable
// "HALVERN_MEDIATION_SDK_KEY" give it. It is never logged. Without it the SDK does not start and
// no ad is served.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Reflect.h"

namespace Halvern::Ads {

class MediationSetting : public engine::Asset {
    ENGINE_TYPE(MediationSetting, engine::Asset, "Halvern.Ads.MediationSetting")
public:
    static constexpr const char* kResourcePath = "Halvern/MediationSetting";
    static constexpr const char* kLocalResourcePath = "Halvern/MediationSetting.local";
    static constexpr const char* kEnvironmentKey = "HALVERN_MEDIATION_SDK_KEY";

    static void Reflect(engine::TypeBuilder<MediationSetting>& t) { t.Field("_sdkKey", &MediationSetting::_sdkKey); }

    static std::string SdkKey();

    std::string _sdkKey;
};

}  // namespace Halvern::Ads
