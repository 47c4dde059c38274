/*
 * Takes the key from the first source that holds a non-empty one, in this order: the environment
 * variable, the local asset, the committed asset; otherwise returns an empty string.
 */
#include "sdk/services/mediation/MediationSetting.h"

#include <cstdlib>

#include "engine/scene/Resources.h"

namespace Halvern::Ads {

std::string MediationSetting::SdkKey() {
    if (const char* v = std::getenv(kEnvironmentKey); v && *v) return v;
    engine::TypeRegistry::Register<MediationSetting>();
    for (const char* path : {kLocalResourcePath, kResourcePath})
        if (engine::Resources::Exists(path))
            if (auto* s = engine::Resources::Load<MediationSetting>(path); s && !s->_sdkKey.empty()) return s->_sdkKey;
    return {};
}

}  // namespace Halvern::Ads
