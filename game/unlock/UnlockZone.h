#pragma once
// The pay-to-unlock pad: while the doctor stands still on it, its price is drained from his money,
// paced by time, and bills fly into it; at zero it reveals what it guards, runs its scene actions,
// queues the reveal shots of the next unlocks and reports its stars. A free pad unlocks after a
// short stand; a pad in its rewarded-ad look unlocks after a watched video.
//
// The remaining price and drain time are stored together with the money in one commit on every
// paying frame, so a kill never pays a share twice nor loses one. A video that is declined or fails
// puts the pad back in its money look and re-arms the ad offers. A visit that paid nothing sends no
// spend event. A price written after the pad started keeps what was paid into it.
#include <string>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/zones/Zone.h"
#include "sdk/services/ads/ERewardedPlacement.h"

namespace hospital {

class UnlockCameraDirect;
class UnlockCheck;

class UnlockZone : public Zone {
    ENGINE_TYPE(UnlockZone, Zone, "hospital.UnlockZone")
public:
    static constexpr float MAX_INTERVAL_TIME = 0.025f;
    static constexpr float MAX_HOLD_TIME = 30.f;
    static void Reflect(engine::TypeBuilder<UnlockZone>& t);

    void SetCost(int cost);
    void AdSwitch();
    void UnlockObjects();
    void InvokeExternalActions();

    int CurrentCost() const { return _neededLeft; }
    int Cost() const override { return _cost; }
    bool IsZoneUnlocked() const;
    bool IsAdActive() const { return _isAdActive; }
    bool IsFree() const { return _isFree; }
    float TimeLeft() const { return _timeLeft; }
    const std::string& NameKey() const { return _nameKey; }
    int StarReward() const { return _starReward; }
    engine::ActionList& ExternalActions() { return _externalActions; }
    const std::vector<engine::Ref<UnlockCameraDirect>>& NextUnlocks() const { return _nextUnlocks; }

    // "1.50K" from 1000 up, the plain number below.
    static std::string PriceText(int neededLeft);

    void DisableZone() override;

protected:
    void Start() override;
    void Update() override;
    bool CheckZoneCondition() override;
    void ProcessZone() override;
    void PlayerLeavesZone() override;

private:
    void InitZone();
    void FreeStep();
    void AdStep();
    void MoneyStep();
    void SendSpend(int amount);
    void OnZoneReward(bool completed);
    void BackToMoneyLook();
    engine::Routine MoneyFly();
    engine::Routine ScaleLabel(float target);

    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::ui::Text> _moneyText;
    engine::Ref<engine::ui::Image> _fill;
    bool _canvasScaled = false;
    int _starReward = 0;
    engine::ActionList _firstMoneyActions;
    bool _isMoneyInserted = false;
    std::vector<engine::Ref<engine::Object>> _toBeUnlocked;
    std::vector<engine::Ref<engine::Object>> _toBeDisabled;
    engine::ActionList _unlockActions;
    engine::ActionList _unlockAdditionalActions;
    engine::ActionList _externalActions;
    engine::ActionList _lateActions;
    int neededLeftBasedOnTime = 0;
    int _neededLeft = 0;
    int _lowestLeft = 0;
    float _timeNeeded = 2.f;  // [Limit: > 0] [Units: s] for a full drain
    float _timeLeft = 0.f;
    float _interval = 0.f;
    bool _canMakeMoney = true;
    bool _playMoneySFX = false;
    bool _startMoneyFly = false;
    int _flyAmount = 0;
    int _cost = 0;
    std::string _nameKey;
    bool _isBedSFX = false;
    bool _isUpgradeSFX = false;
    engine::Ref<engine::Object> _normal;
    engine::Ref<engine::Object> _adReward;
    float _timeNeededForAd = 2.f;  // [Units: s]
    float _timeAd = 0.f;
    engine::Ref<engine::ui::Image> _fillAd;
    bool _isAdActive = false;
    float _timeHold = 0.f;
    std::string _transactionType;
    Halvern::DudozaDed::Ads::ERewardedPlacement _adPlacement = Halvern::DudozaDed::Ads::ERewardedPlacement::Unknown;
    bool _isFree = false;
    float _timeNeededForFree = 2.f;  // [Units: s]
    float _timeFree = 0.f;
    std::vector<engine::Ref<UnlockCameraDirect>> _nextUnlocks;
    std::vector<engine::Ref<UnlockCheck>> _updateReqs;

    bool _started = false;
    bool _unlocked = false;
    bool _waitingForAd = false;
};

}  // namespace hospital
