/*
 * Declares four scoped enumerations of placements and items inside a class that cannot be
 * constructed, then registers a text for each member. The enumeration fixes a member's number and
 * the registration below fixes its text. A macro builds each entry from the member's own
 * identifier, so the two cannot differ in spelling. A new member therefore needs an entry in both
 * places, and renaming one changes the text that is sent.
 */
#pragma once
// Names the analytics code sends: the name of an enumeration member is the placement or item text
// (engine::EnumName). Only FB_Placement is used here: its levelend is the interstitial placement
// when a caller gives none.
#include "engine/core/EnumName.h"

namespace Halvern {

class AnalyticsString {
public:
    // A plain constant, so unlike the enumeration members its text needs no registration below.
    static constexpr const char* COIN = "coin";

    // Close spellings are separate members with separate texts: shopcoin is 2 and shop_coin is 9.
    // The trailing underscore in shopopen_cool_, unlock_cool_ and shop_item_ is part of the text.
    enum class AD_Placement {
        none = 0, flag = 1, shopcoin = 2, shopopen_cool_ = 3, levelend = 4, unlock_cool_ = 5, treasurebox = 6,
        colorchange = 7, levelend_ad3x = 8, shop_coin = 9, shop_item_ = 10, shadow_open = 11, undo = 12, redo = 13,
        skinshop = 14, ThemePurchase = 15, special_enter = 16, magic_mid = 17, magic_end = 18, bonus_enter = 19,
        jump_daily = 20, ThemeUnlock = 21, ThemeAdCo = 22
    };
    enum class ItemType { buy = 0, reward = 1, holiday_item = 2 };
    // There is no neutral member, so a value-initialised ItemID is LevelEnd.
    enum class ItemID {
        LevelEnd = 0, RoundEnd = 1, LevelendAd3x = 2, LevelendAd = 3, Shop = 4, SkinShop = 5, LevelendPlay = 6,
        RandomUnlock = 7, TreasureShop = 8, BonusGame = 9
    };
    // Shares names with AD_Placement but not numbers: levelend is 3 here and 4 there, skinshop is
    // 6 here and 14 there. A numeric cast between the two would pick another placement, so match
    // them by name. Zero is flag here, while in AD_Placement it is none.
    enum class FB_Placement {
        flag = 0, shopcoin = 1, shopopen_cool_ = 2, levelend = 3, unlock_cool_ = 4, levelend_ad3x = 5, skinshop = 6,
        levelend_play = 7, skinshop_cute = 8, random_unlock = 9, app_start = 10
    };

    AnalyticsString() = delete;
};

}  // namespace Halvern

// Expands to a value and text pair: (FB_Placement, levelend) gives
// {Halvern::AnalyticsString::FB_Placement::levelend, "levelend"}. The full qualification is needed
// because the registrations stand outside the namespace.
#define HALVERN_AS_NAME(E, m) {Halvern::AnalyticsString::E::m, #m}
ENGINE_ENUM_NAMES(Halvern::AnalyticsString::AD_Placement, HALVERN_AS_NAME(AD_Placement, none),
                  HALVERN_AS_NAME(AD_Placement, flag), HALVERN_AS_NAME(AD_Placement, shopcoin),
                  HALVERN_AS_NAME(AD_Placement, shopopen_cool_), HALVERN_AS_NAME(AD_Placement, levelend),
                  HALVERN_AS_NAME(AD_Placement, unlock_cool_), HALVERN_AS_NAME(AD_Placement, treasurebox),
                  HALVERN_AS_NAME(AD_Placement, colorchange), HALVERN_AS_NAME(AD_Placement, levelend_ad3x),
                  HALVERN_AS_NAME(AD_Placement, shop_coin), HALVERN_AS_NAME(AD_Placement, shop_item_),
                  HALVERN_AS_NAME(AD_Placement, shadow_open), HALVERN_AS_NAME(AD_Placement, undo),
                  HALVERN_AS_NAME(AD_Placement, redo), HALVERN_AS_NAME(AD_Placement, skinshop),
                  HALVERN_AS_NAME(AD_Placement, ThemePurchase), HALVERN_AS_NAME(AD_Placement, special_enter),
                  HALVERN_AS_NAME(AD_Placement, magic_mid), HALVERN_AS_NAME(AD_Placement, magic_end),
                  HALVERN_AS_NAME(AD_Placement, bonus_enter), HALVERN_AS_NAME(AD_Placement, jump_daily),
                  HALVERN_AS_NAME(AD_Placement, ThemeUnlock), HALVERN_AS_NAME(AD_Placement, ThemeAdCo))
ENGINE_ENUM_NAMES(Halvern::AnalyticsString::ItemType, HALVERN_AS_NAME(ItemType, buy),
                  HALVERN_AS_NAME(ItemType, reward), HALVERN_AS_NAME(ItemType, holiday_item))
ENGINE_ENUM_NAMES(Halvern::AnalyticsString::ItemID, HALVERN_AS_NAME(ItemID, LevelEnd), HALVERN_AS_NAME(ItemID, RoundEnd),
                  HALVERN_AS_NAME(ItemID, LevelendAd3x), HALVERN_AS_NAME(ItemID, LevelendAd),
                  HALVERN_AS_NAME(ItemID, Shop), HALVERN_AS_NAME(ItemID, SkinShop), HALVERN_AS_NAME(ItemID, LevelendPlay),
                  HALVERN_AS_NAME(ItemID, RandomUnlock), HALVERN_AS_NAME(ItemID, TreasureShop),
                  HALVERN_AS_NAME(ItemID, BonusGame))
ENGINE_ENUM_NAMES(Halvern::AnalyticsString::FB_Placement, HALVERN_AS_NAME(FB_Placement, flag),
                  HALVERN_AS_NAME(FB_Placement, shopcoin), HALVERN_AS_NAME(FB_Placement, shopopen_cool_),
                  HALVERN_AS_NAME(FB_Placement, levelend), HALVERN_AS_NAME(FB_Placement, unlock_cool_),
                  HALVERN_AS_NAME(FB_Placement, levelend_ad3x), HALVERN_AS_NAME(FB_Placement, skinshop),
                  HALVERN_AS_NAME(FB_Placement, levelend_play), HALVERN_AS_NAME(FB_Placement, skinshop_cute),
                  HALVERN_AS_NAME(FB_Placement, random_unlock), HALVERN_AS_NAME(FB_Placement, app_start))
#undef HALVERN_AS_NAME
