#pragma once
// The game's analytics and remote values. Custom events (a name and one value string of
// "key=value" pairs joined by ';') go to the A/B service; funnel and stage events go through the
// SDK's analytics helper. Keeps the last stage started ("CurrentStepID") and the total spent on
// upgrades ("TotalUpgradeCost"). Remote reads parse the row's text as a 32-bit integer on every
// call and fall back to their default when the row is missing or the text is not an integer.
#include <string>
#include <string_view>

#include "game/common/Singleton.h"

namespace hospital {

class StatController : public Singleton<StatController> {
    ENGINE_TYPE(StatController, Singleton<StatController>, "hospital.StatController")
public:
    static constexpr const char* kCurrentStepIDKey = "CurrentStepID";
    static constexpr const char* kTotalUpgradeCostKey = "TotalUpgradeCost";

    static void Reflect(engine::TypeBuilder<StatController>& t);

    int CurrentStepID() const { return _currentStepID; }
    int TotalUpgradeCost() const { return _totalUpgradeCost; }

    // ---- Funnels and stages ----
    void SendFunnelOpen();
    void SendFunnelStart(std::string_view stepName);
    // Also stores the stage as the current step.
    void SendStageStart(int stepId);

    // ---- Custom events ----
    void UpgradeCustomEvent(std::string_view upgradeType, int upgradeRank, int upgradeCost);
    void TutorialCustomEvent(int stepID, std::string_view stepName, int stage);
    void TutorialReceptionDesk();
    void TutorialFirstBed();
    void PatientTreatedCustomEvent(std::string_view patientType);
    void AdCustomEvent(float type, float location);
    void AdShownRVCustomEvent(std::string_view placement, std::string_view completionStatus);
    void SpendCustomEvent(int currentType, int spentAmount, std::string_view transactionSystem);
    void EarnCustomEvent(int currentType, int earnAmount, std::string_view transactionSystem);

    // ---- Remote configuration ----
    int GetPlayerSpeedRemoteConfig() const;       // "SPEED_PL", default 1
    int GetNurseSpeedRemoteConfig() const;        // "SPEED_ST", default 1
    int GetRvSpeedIntervalRemoteConfig() const;   // "RV_SPEED_INTERVAL", default 60
    int GetRvMoneyIntervalRemoteConfig() const;   // "RV_MONEY_INTERVAL", default 90
    bool GetUpgradeEnabledRemoteConfig() const;   // "UPGRADE_ENABLED" == 1, default true

protected:
    void Awake() override;

private:
    static int PlayerMaxStage();
    static int HospitalNumber();
    static int RemoteInt(const char* key, int fallback);

    int _currentStepID = 0;
    int _totalUpgradeCost = 0;
};

}  // namespace hospital
