/*
 * Ties the widgets of one upgrade to the kind and subject they stand for. It only holds references
 * and has no behaviour; Reflect registers the members so that scene data can fill them in.
 */
#pragma once
// One row of the upgrade screen (set in the scene).
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/upgrade/UpgradeTypes.h"

namespace hospital {

struct UpgradeViewElement {
    UpgradeType type = UpgradeType::Speed;
    UpgradeSubject upgradeSubject = UpgradeSubject::Player;
    engine::Ref<engine::ui::Image> imgProgress;
    engine::Ref<engine::ui::Text> txtPrice;
    engine::Ref<engine::ui::Text> txtPriceAds;
    engine::Ref<engine::ui::Button> btnUseTicket;
    engine::Ref<engine::ui::Button> btnClick;

    // Each string is the key its member is registered under, so changing one parts the member from
    // data stored under the old key.
    static void Reflect(engine::TypeBuilder<UpgradeViewElement>& t) {
        t.Field("type", &UpgradeViewElement::type)
            .Field("upgradeSubject", &UpgradeViewElement::upgradeSubject)
            .Field("imgProgress", &UpgradeViewElement::imgProgress)
            .Field("txtPrice", &UpgradeViewElement::txtPrice)
            .Field("txtPriceAds", &UpgradeViewElement::txtPriceAds)
            .Field("btnUseTicket", &UpgradeViewElement::btnUseTicket)
            .Field("btnClick", &UpgradeViewElement::btnClick);
    }
};

}  // namespace hospital
