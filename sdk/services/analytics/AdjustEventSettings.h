#pragma once
// The attribution event tokens of the settings asset "Halvern/AdjustEventSettings": first-open
// tokens by style, milestone tokens by (value style, action style, value) and purchase tokens.
//
// Instance() loads the asset on first use and builds the lookup maps once per loaded asset;
// records with an Unknown style are left out, and a later record of the same key replaces an
// earlier one. The milestone map is keyed by the text "<value style>_<action style>_<value>" in
// decimal numbers, so no two keys can collide. A missing asset is reported once as an error;
// Instance() then gives nullptr and every lookup finds nothing.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "sdk/services/analytics/AnalyticsV2Types.h"

namespace Halvern::Core::AnalyticsV2 {

class AdjustEventSettings : public engine::Asset {
    ENGINE_TYPE(AdjustEventSettings, engine::Asset, "Halvern.Core.AnalyticsV2.AdjustEventSettings")
public:
    static constexpr const char* RESOURCE_PATH = "Halvern/AdjustEventSettings";

    struct FirstOpenEventInfo {
        EFirstOpenStyle FirstOpenStyleEnum = EFirstOpenStyle::Unknown;
        std::string EventToken;
        static void Reflect(engine::TypeBuilder<FirstOpenEventInfo>& t);
    };
    struct SpecificValueEventInfo {
        ESpecificValueStyle ValueStyleEnum = ESpecificValueStyle::Unknown;
        ESpecificActionStyle ActionStyleEnum = ESpecificActionStyle::Unknown;
        int Value = 0;
        std::string EventToken;
        static void Reflect(engine::TypeBuilder<SpecificValueEventInfo>& t);
    };
    struct IapEventInfo {
        EIapActionStyle ActionStyleEnum = EIapActionStyle::Unknown;
        std::string EventToken;
        static void Reflect(engine::TypeBuilder<IapEventInfo>& t);
    };

    static void Reflect(engine::TypeBuilder<AdjustEventSettings>& t);

    static AdjustEventSettings* Instance();

    // Each sets token to "", then to the found record's token (which may be empty), and returns
    // whether a record was found. Without the asset nothing is found.
    static bool TryGetFirstOpenEventToken(EFirstOpenStyle style, std::string& token);
    static bool TryGetSpecificEventToken(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value,
                                         std::string& token);
    static bool TryGetIapEventToken(EIapActionStyle style, std::string& token);

    static std::string SpecificKey(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value);

    std::vector<FirstOpenEventInfo> _firstOpenEventInfos;
    std::vector<SpecificValueEventInfo> _specificValueEventInfos;
    std::vector<IapEventInfo> _iapEventInfos;

private:
    void BuildSets();

    bool _built = false;
    std::map<EFirstOpenStyle, FirstOpenEventInfo> _firstOpenEventInfoSet;
    std::map<std::string, SpecificValueEventInfo> _specificValueEventInfoSet;
    std::map<EIapActionStyle, IapEventInfo> _iapEventInfoSet;
};

}  // namespace Halvern::Core::AnalyticsV2
