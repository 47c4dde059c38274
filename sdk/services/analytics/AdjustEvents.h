#pragma once
// The attribution SDK's event tokens, one text field per event, from the settings asset
// "Halvern/AdjustEvents" (the token values are asset data). A missing asset is reported once as an
// error and singleton() gives nullptr; it is looked for again on the next call.
#include <string>

#include "engine/core/Asset.h"

namespace Halvern {

class AdjustEvents : public engine::Asset {
    ENGINE_TYPE(AdjustEvents, engine::Asset, "Halvern.AdjustEvents")
public:
    static constexpr const char* kResourcePath = "Halvern/AdjustEvents";

    static void Reflect(engine::TypeBuilder<AdjustEvents>& t);
    static AdjustEvents* singleton();

    std::string first_open;
    std::string level_1_start;
    std::string level_1_end;
    std::string level_2_start;
    std::string level_2_end;
    std::string level_3_start;
    std::string level_3_end;
    std::string level_4_end;
    std::string level_5_end;
    std::string level_6_end;
    std::string level_7_end;
    std::string level_8_end;
    std::string level_9_end;
    std::string level_10_end;
    std::string level_20_end;
    std::string level_30_end;
    std::string level_40_end;
    std::string level_50_end;
    std::string level_60_end;
    std::string level_70_end;
    std::string level_80_end;
    std::string level_90_end;
    std::string level_100_end;
    std::string level_110_end;
    std::string level_120_end;
    std::string level_130_end;
    std::string level_140_end;
    std::string level_150_end;
    std::string ad_impression_1;
    std::string ad_impression_3;
    std::string ad_impression_5;
    std::string ad_impression_10;
    std::string ad_impression_20;
    std::string ad_impression_30;
    std::string ad_impression_40;
    std::string ad_impression_50;
    std::string ad_impression_60;
    std::string ad_impression_70;
    std::string ad_impression_80;
    std::string ad_impression_90;
    std::string ad_impression_100;
    std::string first_visit_shop;
    std::string first_shop_ad_reward;
};

}  // namespace Halvern
