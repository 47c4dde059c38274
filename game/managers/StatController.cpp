/*
 * Builds and sends the game's analytics events and reads tuning numbers from the remote table.
 * Custom events are put together here as one string, several of them with the player's progress
 * taken from the level manager at the moment of sending. Two running values, the last stage
 * started and the upgrade spending, are loaded on waking, written back at each change and quoted
 * in later events. The remote getters touch none of that state.
 */
#include "game/managers/StatController.h"

#include "engine/core/Format.h"
#include "engine/io/Prefs.h"
#include "game/managers/LevelManager.h"
#include "game/utilities/ABTestService.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"
#include "sdk/services/analytics/AnalyticsHelper.h"

namespace hospital {

using Halvern::DudozaDed::Analytics::AnalyticsHelper;
using Halvern::Statics::RemoteConfig;

namespace {
std::string I(int v) { return std::to_string(v); }
// Copies the view into a string, because the + chains below join std::string values and not views.
std::string S(std::string_view v) { return std::string(v); }
}  // namespace

void StatController::Reflect(engine::TypeBuilder<StatController>& t) {
    t.Method("TutorialReceptionDesk", &StatController::TutorialReceptionDesk)
        .Method("TutorialFirstBed", &StatController::TutorialFirstBed);
}

// A duplicate returns before loading, so only the surviving instance takes up the stored values. A
// key that was never written leaves its field at 0.
void StatController::Awake() {
    Singleton::Awake();
    if (IsDuplicate()) return;
    if (engine::Prefs::HasKey(kCurrentStepIDKey)) _currentStepID = engine::Prefs::GetInt(kCurrentStepIDKey);
    if (engine::Prefs::HasKey(kTotalUpgradeCostKey)) _totalUpgradeCost = engine::Prefs::GetInt(kTotalUpgradeCostKey);
}

// Highest hospital reached, sent as "playerMaxStage"; 0 stands for no level manager.
int StatController::PlayerMaxStage() {
    auto* lm = LevelManager::Instance();
    return lm ? lm->CurrentHighestLevel : 0;
}

// The hospital being played, sent as "stage" by the two fixed tutorial events. It differs from
// PlayerMaxStage when the player goes back: in hospital 1 with 3 reached, this gives 1 and
// PlayerMaxStage gives 3.
int StatController::HospitalNumber() {
    auto* lm = LevelManager::Instance();
    return lm ? lm->LevelIndex() : 0;
}

void StatController::SendFunnelOpen() { AnalyticsHelper::SendFunnel_Open("firstopen"); }
void StatController::SendFunnelStart(std::string_view stepName) { AnalyticsHelper::SendFunnel_Start(stepName); }

// The step kept here is the one PatientTreatedCustomEvent quotes until the next stage starts, also
// after a restart. The tutorial events send step numbers too but leave it unchanged.
void StatController::SendStageStart(int stepId) {
    AnalyticsHelper::SendStage_Start(stepId);
    _currentStepID = stepId;
    engine::Prefs::SetInt(kCurrentStepIDKey, stepId);
}

// The total is raised and stored before the text is built, so the event already counts this
// purchase: with 300 spent so far and a cost of 50, it sends upgradeCost=50 and
// totalupgradecost=350.
void StatController::UpgradeCustomEvent(std::string_view upgradeType, int upgradeRank, int upgradeCost) {
    _totalUpgradeCost += upgradeCost;
    engine::Prefs::SetInt(kTotalUpgradeCostKey, _totalUpgradeCost);
    ABTestService::CustomEvent("upgrade", "playerMaxStage=" + I(PlayerMaxStage()) + ";upgradeType=" + S(upgradeType) +
                                              ";upgradeRank=" + I(upgradeRank) + ";upgradeCost=" + I(upgradeCost) +
                                              ";totalupgradecost=" + I(_totalUpgradeCost));
}

// The caller supplies the stage here, while the two fixed events below look it up. Texts go in
// unescaped, so stepName must hold no ';' or '=' if the pairs are to stay separable.
void StatController::TutorialCustomEvent(int stepID, std::string_view stepName, int stage) {
    ABTestService::CustomEvent("tutorialStepCompleted",
                               "stepID=" + I(stepID) + ";stepName=" + S(stepName) + ";stage=" + I(stage));
}

// Takes no arguments, so it can be registered by name in Reflect and called without data. In
// hospital 1 the value reads "stepID=1003;stepName=unlock_reception;stage=1".
void StatController::TutorialReceptionDesk() {
    ABTestService::CustomEvent("tutorialStepCompleted",
                               "stepID=" + I(1003) + ";stepName=unlock_reception;stage=" + I(HospitalNumber()));
}

void StatController::TutorialFirstBed() {
    ABTestService::CustomEvent("tutorialStepCompleted", "stepID=" + I(1004) + ";stepName=bed101;stage=" + I(HospitalNumber()));
}

// With hospital 2 reached, type "flu" and last stage 1016, the value reads
// "playerMaxStage=2;patientstype=flu;stepID1016".
void StatController::PatientTreatedCustomEvent(std::string_view patientType) {
    // "stepID" carries no '=' in this event; the dashboards read it that way.
    ABTestService::CustomEvent("patientsTreated", "playerMaxStage=" + I(PlayerMaxStage()) + ";patientstype=" +
                                                      S(patientType) + ";stepID" + I(_currentStepID));
}

void StatController::AdCustomEvent(float type, float location) {
    ABTestService::CustomEvent("ad", "type=" + engine::Format::Float(type) + ";location=" + engine::Format::Float(location));
}

void StatController::AdShownRVCustomEvent(std::string_view placement, std::string_view completionStatus) {
    ABTestService::CustomEvent("ad_shown_rv", "playerMaxStage=" + I(PlayerMaxStage()) + ";placement=" + S(placement) +
                                                  ";format=Reward;completionStatus=" + S(completionStatus));
}

// currentType is sent as its bare number, so renumbering the types would change the meaning of
// events already collected.
void StatController::SpendCustomEvent(int currentType, int spentAmount, std::string_view transactionSystem) {
    ABTestService::CustomEvent("transactionSpend", "playerMaxStage=" + I(PlayerMaxStage()) + ";currentType=" +
                                                       I(currentType) + ";spentAmount=" + I(spentAmount) +
                                                       ";transactionSystem=" + S(transactionSystem));
}

// Has the same keys in the same order as the spend event, so for equal values only the event name
// tells the two apart.
void StatController::EarnCustomEvent(int currentType, int earnAmount, std::string_view transactionSystem) {
    // The earn event labels its amount "spentAmount" as well.
    ABTestService::CustomEvent("transactionEarn", "playerMaxStage=" + I(PlayerMaxStage()) + ";currentType=" +
                                                      I(currentType) + ";spentAmount=" + I(earnAmount) +
                                                      ";transactionSystem=" + S(transactionSystem));
}

// The null test comes first, so row->value is read only when a row was found. Any integer that
// parses is returned as it is, including 0 and negatives: the fallback covers missing or
// unreadable rows, not odd values, and callers must cope with those.
int StatController::RemoteInt(const char* key, int fallback) {
    const RemoteConfig* row = Halvern::Statics::DataBase::Get<RemoteConfig>(key);
    int value = 0;
    if (!row || !engine::Format::TryParseInt(row->value, value)) return fallback;
    return value;
}

int StatController::GetPlayerSpeedRemoteConfig() const { return RemoteInt(RemoteConfig::SPEED_PL, 1); }
int StatController::GetNurseSpeedRemoteConfig() const { return RemoteInt(RemoteConfig::SPEED_ST, 1); }
int StatController::GetRvSpeedIntervalRemoteConfig() const { return RemoteInt(RemoteConfig::RV_SPEED_INTERVAL, 60); }
int StatController::GetRvMoneyIntervalRemoteConfig() const { return RemoteInt(RemoteConfig::RV_MONEY_INTERVAL, 90); }

// Text "1" gives true, and any other integer, such as "0" or "2", gives false. A missing row or
// unreadable text gives true, so upgrades are turned off only by a readable number.
bool StatController::GetUpgradeEnabledRemoteConfig() const {
    const RemoteConfig* row = Halvern::Statics::DataBase::Get<RemoteConfig>(RemoteConfig::UPGRADE_ENABLED);
    int value = 0;
    if (!row || !engine::Format::TryParseInt(row->value, value)) return true;
    return value == 1;
}

}  // namespace hospital
