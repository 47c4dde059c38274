#pragma once
// Where the update notice's view template lies; loaded from "Halvern/UpdateNotifySettings".
#include <string>

#include "engine/core/Asset.h"

namespace Halvern::Util {

class UpdateNotifySettings : public engine::Asset {
    ENGINE_TYPE(UpdateNotifySettings, engine::Asset, "Halvern.Util.UpdateNotifySettings")
public:
    static constexpr const char* SettingsPath = "Halvern/UpdateNotifySettings";

    static void Reflect(engine::TypeBuilder<UpdateNotifySettings>& t) {
        t.Field("_viewPrefabPath", &UpdateNotifySettings::_viewPrefabPath);
    }
    // nullptr when the asset is missing.
    static UpdateNotifySettings* Load();

    const std::string& ViewPrefabPath() const { return _viewPrefabPath; }

    std::string _viewPrefabPath = "HV_UpdateNotifyPopup/UpdateNotifyPopupView";
};

}  // namespace Halvern::Util
