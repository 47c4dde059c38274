#pragma once
// The font manager's settings, loaded on first use from the resource "FontManagerSettings": the
// folder and name prefix of the per-language font data, and the supported languages.
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/platform/Device.h"

namespace Halvern::Localize {

class FontManagerSettings : public engine::Asset {
    ENGINE_TYPE(FontManagerSettings, engine::Asset, "Halvern.Localize.FontManagerSettings")
public:
    static constexpr const char* kResourcePath = "FontManagerSettings";

    struct LanguageInfo {
        engine::SystemLanguage Language = engine::SystemLanguage::English;
        std::string Code;
        static void Reflect(engine::TypeBuilder<LanguageInfo>& t) {
            t.Field("Language", &LanguageInfo::Language).Field("Code", &LanguageInfo::Code);
        }
    };

    static void Reflect(engine::TypeBuilder<FontManagerSettings>& t) {
        t.Field("_resourceFolderName", &FontManagerSettings::_resourceFolderName)
            .Field("_fontDataPrefix", &FontManagerSettings::_fontDataPrefix)
            .Field("_supportedLanguageInfos", &FontManagerSettings::_supportedLanguageInfos);
    }

    // The asset, loaded when none is cached; nullptr with an error line when it is missing.
    static FontManagerSettings* Instance();

    const std::string& ResourceFolderName() const { return _resourceFolderName; }
    const std::string& FontDataPrefix() const { return _fontDataPrefix; }
    const std::vector<LanguageInfo>& SupportedLanguageInfos() const { return _supportedLanguageInfos; }

    std::string _resourceFolderName = "Fonts";
    std::string _fontDataPrefix = "FontData_";
    std::vector<LanguageInfo> _supportedLanguageInfos;
};

}  // namespace Halvern::Localize
