#pragma once
// The view generator's token table, loaded from "UIv2/UIGeneratorSettings" on first read. A
// failed load writes one error line and is tried again on the next read.
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "sdk/foundation/view/TokenData.h"

namespace Halvern::UIv2 {

class UIGeneratorSettings : public engine::Asset {
    ENGINE_TYPE(UIGeneratorSettings, engine::Asset, "Halvern.UIv2.UIGeneratorSettings")
public:
    static constexpr const char* Path = "UIv2/UIGeneratorSettings";

    static void Reflect(engine::TypeBuilder<UIGeneratorSettings>& t) {
        t.Field("_tokenDataList", &UIGeneratorSettings::_tokenDataList)
            .Field("_ignoreTokenList", &UIGeneratorSettings::_ignoreTokenList);
    }
    // nullptr when the asset does not load.
    static UIGeneratorSettings* Instance();

    const std::vector<TokenData>& TokenDataList() const { return _tokenDataList; }
    const std::vector<std::string>& IgnoreTokenList() const { return _ignoreTokenList; }

    std::vector<TokenData> _tokenDataList;
    std::vector<std::string> _ignoreTokenList;
};

}  // namespace Halvern::UIv2
