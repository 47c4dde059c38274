#pragma once
// The upgrade screen: rows of the doctor's and the staff's upgrades, each with a level gauge, a
// money button and a free button. Levels are the hospital's shared variables; hiring spawns a
// nurse and counts it. Opened by the upgrade pads, closed by its button.
//
// A purchase the value list has no level for is refused before any money is taken, and a
// hospital without its data entries shows no rows.
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/upgrade/PageSwiper.h"
#include "game/upgrade/ProgressUpgradeData.h"
#include "game/upgrade/UpgradeData.h"
#include "game/upgrade/UpgradePriceData.h"
#include "game/upgrade/UpgradeViewElement.h"

namespace hospital {

class ScreenUpgradePlayer : public engine::Behaviour {
    ENGINE_TYPE(ScreenUpgradePlayer, engine::Behaviour, "hospital.ScreenUpgradePlayer")
public:
    static void Reflect(engine::TypeBuilder<ScreenUpgradePlayer>& t);

    void ShowPlayerView();
    void ShowStaffView();
    void HideView();
    // The money purchase and the free grant of row i.
    void Buy(int row);
    void Grant(int row);
    const std::vector<UpgradeViewElement>& Rows() const { return staffUpgradeViewElements; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Row {
        engine::IntVariable* level = nullptr;
        ScriptableListInt* prices = nullptr;
        int valueCount = 0;  // levels the value list holds
        const char* label = "";
        bool employ = false;
    };
    bool Resolve(const UpgradeViewElement& e, Row& out) const;
    void Show(bool staff);
    void SetUpRows();
    void RemoveRowListeners();
    int Hospital() const;
    engine::Routine GiveBackControlLater();

    engine::Ref<engine::Object> upgradeViewPlayer;
    engine::Ref<engine::Object> upgradeViewStaff;
    engine::Ref<engine::Object> darkBG;
    engine::Ref<PageSwiper> pageSwiper;
    std::vector<UpgradeViewElement> staffUpgradeViewElements;
    std::vector<engine::Ref<engine::Sprite>> sprLvProgress;
    std::vector<engine::Ref<ProgressUpgradeData>> progressData;
    std::vector<engine::Ref<UpgradePriceData>> priceData;
    std::vector<engine::Ref<UpgradeData>> upgradeData;
};

}  // namespace hospital
