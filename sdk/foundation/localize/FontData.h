#pragma once
// The font of one language: its font asset and its materials by key.
// In content: {"type": "Halvern.Localize.FontData", "fields": {"_language": "Korean",
// "_FontAsset": {"asset": "Fonts/NanumGothic"}, "_materialDataList": [{"Key": "Default",
// "Material": {"asset": "Fonts/NanumGothic_Default"}}]}}.
#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/platform/Device.h"
#include "engine/render/Material.h"

namespace Halvern::Localize {

class FontData : public engine::Asset {
    ENGINE_TYPE(FontData, engine::Asset, "Halvern.Localize.FontData")
public:
    struct MaterialData {
        std::string Key;
        engine::Ref<engine::Material> Material;
        static void Reflect(engine::TypeBuilder<MaterialData>& t) {
            t.Field("Key", &MaterialData::Key).Field("Material", &MaterialData::Material);
        }
    };

    static void Reflect(engine::TypeBuilder<FontData>& t) {
        t.Field("_language", &FontData::_language)
            .Field("_FontAsset", &FontData::_FontAsset)
            .Field("_materialDataList", &FontData::_materialDataList);
    }

    engine::SystemLanguage Language() const { return _language; }
    engine::Font* FontAsset() const { return _FontAsset.Get(); }
    const std::vector<MaterialData>& MaterialDataList() const { return _materialDataList; }

    engine::SystemLanguage _language = engine::SystemLanguage::English;
    engine::Ref<engine::Font> _FontAsset;
    std::vector<MaterialData> _materialDataList;
};

}  // namespace Halvern::Localize
