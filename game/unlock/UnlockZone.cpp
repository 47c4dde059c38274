/*
 * Runs a pad from its saved price to its unlock. Each frame Update finds out whether the player is
 * on it, CheckZoneCondition decides whether he may use it, and ProcessZone passes control to the
 * free, ad or money step. All three end in UnlockObjects, guarded by _unlocked so its effects
 * happen once. In the money step _timeLeft leads and _neededLeft follows from it, so the two have
 * to be changed and saved together. Start must have run before the saved progress is usable.
 */
#include "game/unlock/UnlockZone.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "corelib/core/KEvent.h"
#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "engine/io/Prefs.h"
#include "game/ads/AdController.h"
#include "game/common/PoolID.h"
#include "game/common/EventsName.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/PoolManager.h"
#include "game/managers/SettingsManager.h"
#include "game/managers/StatController.h"
#include "game/unlock/UnlockCameraDirect.h"
#include "game/unlock/UnlockCheck.h"
#include "game/unlock/ZoneManager.h"
#include "game/utilities/CustomLerp.h"

namespace hospital {

namespace {
constexpr int kSfxUnlock = 5;
constexpr int kSfxBedUnlock = 6;
}  // namespace

void UnlockZone::Reflect(engine::TypeBuilder<UnlockZone>& t) {
    t.Field("_canvas", &UnlockZone::_canvas)
        .Field("_moneyText", &UnlockZone::_moneyText)
        .Field("_fill", &UnlockZone::_fill)
        .Field("_starReward", &UnlockZone::_starReward)
        .Field("_firstMoneyActions", &UnlockZone::_firstMoneyActions)
        .Field("_toBeUnlocked", &UnlockZone::_toBeUnlocked)
        .Field("_toBeDisabled", &UnlockZone::_toBeDisabled)
        .Field("_unlockActions", &UnlockZone::_unlockActions)
        .Field("_unlockAdditionalActions", &UnlockZone::_unlockAdditionalActions)
        .Field("_externalActions", &UnlockZone::_externalActions)
        .Field("_lateActions", &UnlockZone::_lateActions)
        .Field("_timeNeeded", &UnlockZone::_timeNeeded)
        .Field("_cost", &UnlockZone::_cost)
        .Field("_isBedSFX", &UnlockZone::_isBedSFX)
        .Field("_isUpgradeSFX", &UnlockZone::_isUpgradeSFX)
        .Field("_normal", &UnlockZone::_normal)
        .Field("_adReward", &UnlockZone::_adReward)
        .Field("_timeNeededForAd", &UnlockZone::_timeNeededForAd)
        .Field("_fillAd", &UnlockZone::_fillAd)
        .Field("_transactionType", &UnlockZone::_transactionType)
        .Field("_adPlacement", &UnlockZone::_adPlacement)
        .Field("_isFree", &UnlockZone::_isFree)
        .Field("_timeNeededForFree", &UnlockZone::_timeNeededForFree)
        .Field("_nextUnlocks", &UnlockZone::_nextUnlocks)
        .Field("_updateReqs", &UnlockZone::_updateReqs)
        .Method("SetCost", &UnlockZone::SetCost)
        .Method("AdSwitch", &UnlockZone::AdSwitch)
        .Method("UnlockObjects", &UnlockZone::UnlockObjects)
        .Method("InvokeExternalActions", &UnlockZone::InvokeExternalActions);
}

// 999 gives "999", 1000 gives "1.00K" and 12340 gives "12.34K".
std::string UnlockZone::PriceText(int neededLeft) {
    if (neededLeft < 1000) return std::to_string(neededLeft);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2fK", static_cast<double>(neededLeft) / 1000.0);
    return buf;
}

// Judged by the zone object being switched off, not by _unlocked; a pad without a zone object
// counts as locked.
bool UnlockZone::IsZoneUnlocked() const {
    auto* o = _zoneObject.Get();
    return o && !o->activeSelf();
}

void UnlockZone::SetCost(int cost) {
    // Before the start _neededLeft is still 0, which would read as a fully paid price, so only the
    // price is stored.
    if (!_started) {
        _cost = cost;
        return;
    }
    // What was paid in stays paid; the rest of the new price is owed.
    const int paid = _cost - _neededLeft;
    // The paid share has to be worked out before this overwrites the old price. With 100 asked and
    // 40 left, 60 is paid, so a new price of 150 leaves 90; a new price of 50 is held at 0 instead
    // of going negative.
    _cost = cost;
    _neededLeft = std::max(cost - paid, 0);
}

void UnlockZone::Start() { InitZone(); }

void UnlockZone::InitZone() {
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    const auto* parent = object().transform().parent();
    // The parent's name is part of the key, so pads with equal names under different parents keep
    // separate progress. Renaming either object loses the saved progress.
    _nameKey = prefix + (parent ? parent->object().name() : std::string()) + object().name();
    // A multiplier of 2 turns a 2 s drain into 1 s. The field is changed in place, so this must
    // run only once per pad.
    if (auto* gm = GameManager::Instance(); gm && gm->InteractionSpeedMultiplier() > 0.f)
        _timeNeeded /= gm->InteractionSpeedMultiplier();
    // One key is enough to test, because MoneyStep hands both values over in the same list.
    if (engine::Prefs::HasKey(_nameKey + "timeLeft")) {
        _neededLeft = engine::Prefs::GetInt(_nameKey + "neededLeft", _cost);
        _timeLeft = engine::Prefs::GetFloat(_nameKey + "timeLeft", _timeNeeded);
        // A partly paid pad has already run its first-money actions, so they must not run again
        // after a restart.
        _isMoneyInserted = _neededLeft < _cost;
    } else {
        _neededLeft = _cost;
        _timeLeft = _timeNeeded;
    }
    _started = true;
    if (auto* zm = ZoneManager::Instance()) zm->AddZone(*this);
}

void UnlockZone::Update() {
    if (_unlocked) return;
    auto* pm = PlayerManager::Instance();
    auto* collider = _zoneCollider.Get();
    // Standing in a bed zone takes precedence, so overlapping zones do not both react.
    _isPlayerHere = collider && collider->IsPlayerHere() && !(pm && pm->IsInBedZone);
    if (CheckZoneCondition()) ProcessZone();
    else PlayerLeavesZone();
    // ProcessZone may just have unlocked and disabled the pad; its label and fill must not be
    // touched after that.
    if (_unlocked) return;

    if (_isFree) {
        if (_fill) _fill->SetFillAmount(_timeFree / _timeNeededForFree);
    } else if (_isAdActive) {
        if (_fillAd) _fillAd->SetFillAmount(_timeAd / _timeNeededForAd);
    } else {
        if (_moneyText) _moneyText->SetText(PriceText(_neededLeft));
        // With 0.5 s of 2 s left the fill stands at 0.75.
        if (_fill) _fill->SetFillAmount(1.f - _timeLeft / _timeNeeded);
    }

    // The flag starts the scaling once on entering and once on leaving, not on each frame.
    if (_isPlayerHere && !_canvasScaled) {
        _canvasScaled = true;
        StartRoutine(ScaleLabel(1.2f), "ScaleLabel");
    } else if (!_isPlayerHere && _canvasScaled) {
        _canvasScaled = false;
        StartRoutine(ScaleLabel(1.f), "ScaleLabel");
    }

    // Counts only while the player is off the pad, and a return does not reset it, so absences add
    // up towards the 30 s.
    if (_isAdActive && !_isPlayerHere) {
        _timeHold += engine::Time::deltaTime();
        if (_timeHold > MAX_HOLD_TIME) {
            _timeHold = 0.f;
            BackToMoneyLook();
        }
    }
}

// Also keeps the books of a visit: the first accepted frame notes what is owed, and the first
// refused one reports the difference as spent.
bool UnlockZone::CheckZoneCondition() {
    auto* pm = PlayerManager::Instance();
    if (_isPlayerHere && pm && pm->PlayerCanActivateZone() && !pm->IsControlling()) {
        if (pm->TotalMoney() <= 0) {
            if (auto* audio = AudioManager::Instance()) audio->StopMoneySFX();
            _playMoneySFX = false;
        }
        if (!_startMoneyFly) {
            _startMoneyFly = true;
            // Snapshot of the remaining price. Starting a visit at 100 and leaving at 70 reports
            // 30.
            _flyAmount = _neededLeft;
        }
        _playerActivateZone = true;
        return true;
    }
    if (_playMoneySFX) {
        if (auto* audio = AudioManager::Instance()) audio->StopMoneySFX();
        _playMoneySFX = false;
    }
    if (_startMoneyFly) {
        _startMoneyFly = false;
        _flyAmount -= _neededLeft;
        SendSpend(_flyAmount);
    }
    _playerActivateZone = false;
    return false;
}

void UnlockZone::SendSpend(int amount) {
    if (amount <= 0) return;
    if (auto* stats = StatController::Instance()) stats->SpendCustomEvent(1, amount, _transactionType);
}

void UnlockZone::ProcessZone() {
    // The player may still be standing here while the video is pending, and no step may charge him
    // or ask again meanwhile.
    if (_waitingForAd) return;
    if (_isFree) FreeStep();
    else if (_isAdActive) AdStep();
    else MoneyStep();
}

// The stand has to be unbroken, since PlayerLeavesZone sets the timer back to 0.
void UnlockZone::FreeStep() {
    _timeFree += engine::Time::deltaTime();
    if (_timeFree <= _timeNeededForFree) return;
    _timeFree = 0.f;
    if (auto* pm = PlayerManager::Instance()) pm->PlayerResetStandTimer();
    UnlockObjects();
}

void UnlockZone::AdStep() {
    _timeAd += engine::Time::deltaTime();
    if (_timeAd <= _timeNeededForAd) return;
    _timeAd = 0.f;
    _isAdActive = false;
    if (auto* pm = PlayerManager::Instance()) pm->PlayerResetStandTimer();
    auto* ads = AdController::Instance();
    if (!ads) {
        BackToMoneyLook();
        return;
    }
    // Set before the request, so that an answer arriving from inside the call clears it and is not
    // overwritten afterwards.
    _waitingForAd = true;
    // The answer can come after the pad is gone, so the callbacks hold a reference they can test
    // instead of a bare this.
    engine::Ref<UnlockZone> self(this);
    ads->GetZoneReward(_adPlacement, [self] { if (self) self->OnZoneReward(true); },
                       [self] { if (self) self->OnZoneReward(false); });
}

void UnlockZone::OnZoneReward(bool completed) {
    _waitingForAd = false;
    if (!completed) {
        BackToMoneyLook();
        return;
    }
    // A watched video opens the pad whatever part of the price is still owed.
    UnlockObjects();
    if (auto* ads = AdController::Instance()) ads->IsZoneTimerActive = true;
}

void UnlockZone::BackToMoneyLook() {
    _isAdActive = false;
    _timeAd = 0.f;
    _timeHold = 0.f;
    if (auto* o = _normal.Get()) o->SetActive(true);
    if (auto* o = _adReward.Get()) o->SetActive(false);
    if (auto* ads = AdController::Instance()) ads->IsZoneTimerActive = true;
}

void UnlockZone::AdSwitch() {
    if (auto* o = _normal.Get()) o->SetActive(false);
    if (auto* o = _adReward.Get()) o->SetActive(true);
    _isAdActive = true;
    _timeHold = 0.f;
}

void UnlockZone::MoneyStep() {
    auto* pm = PlayerManager::Instance();
    if (!pm) return;
    const int money = pm->TotalMoney();
    // A pad stored at 0 (killed between its last payment and its unlock) opens with no money too.
    if (money <= 0 && _neededLeft > 0) return;
    if (!_isMoneyInserted) {
        _isMoneyInserted = true;
        _firstMoneyActions.Invoke();
    }
    if (!_playMoneySFX) {
        if (auto* audio = AudioManager::Instance()) audio->PlayMoneyFlySFX();
        _playMoneySFX = true;
    }
    const float D = _timeNeeded;
    // At least 1, because the price is used as a divisor below.
    const float P = static_cast<float>(std::max(_cost, 1));
    _timeLeft -= engine::Time::deltaTime();
    // The least that can remain given the money at hand; it also stops the price at 0.
    _lowestLeft = std::max(0, _neededLeft - money);
    // With a price of 100 over 2 s, a first frame of 0.25 s leaves 1.75 s, so 87.5 rounds up to 88
    // and 12 is taken. If the player has only 5, the floor of 95 wins and 5 is taken.
    neededLeftBasedOnTime = std::max(static_cast<int>(std::ceil(_timeLeft / D * P)), _lowestLeft);
    const int take = std::max(_neededLeft - neededLeftBasedOnTime, 0);
    const std::string neededKey = _nameKey + "neededLeft";
    const std::string timeKey = _nameKey + "timeLeft";
    // The callback settles _neededLeft and returns the entries to save. It must run before the
    // call returns, since it refers to locals here and the unlock test below reads its result.
    pm->DecreaseMoneyWith(take, [&](int unpaid) {
        if (unpaid > 0) {
            // An unpaid share is given back as time, or the drain would count it as paid. With 1 s
            // of 2 s left, a price of 100 and 25 unpaid, the time returns to 1.5 s and the
            // remainder to 75.
            _timeLeft += D * static_cast<float>(unpaid) / P;
            neededLeftBasedOnTime = static_cast<int>(std::ceil(_timeLeft / D * P));
        }
        _neededLeft = std::max(neededLeftBasedOnTime, 0);
        engine::PrefEntry needed;
        needed.key = neededKey;
        needed.intValue = _neededLeft;
        engine::PrefEntry time;
        time.key = timeKey;
        time.type = engine::PrefType::Float;
        time.floatValue = _timeLeft;
        time.doubleValue = _timeLeft;
        return std::vector<engine::PrefEntry>{needed, time};
    });
    // The bills are for show and carry no amount. At 60 frames per second one leaves, two frames
    // fill the 0.025 s interval, and the next leaves on the frame after.
    if (_canMakeMoney) {
        _canMakeMoney = false;
        StartRoutine(MoneyFly());
    } else {
        _interval += engine::Time::deltaTime();
        if (_interval >= MAX_INTERVAL_TIME) {
            _interval = 0.f;
            _canMakeMoney = true;
        }
    }
    if (_neededLeft <= 0) {
        _neededLeft = 0;
        // Closes the visit here, so the leaving branch of CheckZoneCondition does not report the
        // same money again.
        _startMoneyFly = false;
        SendSpend(_flyAmount);
        UnlockObjects();
    }
}

// Runs on each frame the pad is refused, not just on leaving. Free and ad stands start over, while
// money progress is kept.
void UnlockZone::PlayerLeavesZone() {
    _playerActivateZone = false;
    _timeFree = 0.f;
    _timeAd = 0.f;
    // In the money look this fill shows the part already paid, so it is left alone.
    if (_fill && (_isFree || _isAdActive)) _fill->SetFillAmount(0.f);
    if (_fillAd) _fillAd->SetFillAmount(0.f);
}

void UnlockZone::InvokeExternalActions() { _externalActions.Invoke(); }

void UnlockZone::UnlockObjects() {
    if (_unlocked) return;
    // Set before any action runs, so an action that calls back into this method finds it done.
    _unlocked = true;
    for (auto& o : _toBeUnlocked)
        if (o) o->SetActive(true);
    for (auto& o : _toBeDisabled)
        if (o) o->SetActive(false);
    _unlockActions.Invoke();
    _unlockAdditionalActions.Invoke();
    for (auto& cam : _nextUnlocks)
        if (cam) cam->DirectCam(false);
    // The counts rise before the late actions, so those can already rely on the new totals.
    for (auto& req : _updateReqs)
        if (req) req->RequirementUpdate();
    _lateActions.Invoke();
    if (auto* audio = AudioManager::Instance()) {
        audio->StopMoneySFX();
        // Upgrade pads play no sound from here.
        if (!_isUpgradeSFX) audio->PlayOneShotSFX(_isBedSFX ? kSfxBedUnlock : kSfxUnlock);
    }
    _playMoneySFX = false;
    if (auto* pm = PlayerManager::Instance()) pm->PlayerResetStandTimer();
    if (auto* zm = ZoneManager::Instance()) zm->RemoveZone(*this);
    DisableZone();
    nx::corelib::KEvent::Dispatch(EventsName::UPDATE_STAR, &transform(), _starReward);
}

void UnlockZone::DisableZone() {
    // Read first, because the flag is cleared below. The shared player flag is touched only if he
    // stood on this pad; otherwise it may belong to another one.
    const bool wasHere = _isPlayerHere;
    Zone::DisableZone();
    _isPlayerHere = false;
    if (wasHere)
        if (auto* pm = PlayerManager::Instance()) pm->IsInUnlockZone = false;
}

engine::Routine UnlockZone::MoneyFly() {
    auto* pool = PoolManager::Instance();
    auto* pm = PlayerManager::Instance();
    if (!pool || !pm || !pm->PlayerTransform()) co_return;
    engine::Ref<engine::Object> bill(pool->GetObject(PoolID::Money));
    if (!bill) co_return;
    // Both ends are fixed at launch, so a moving player does not bend the path of a bill in
    // flight.
    const glm::vec3 start = pm->PlayerTransform()->position() + glm::vec3(0.f, 2.f, 0.f);
    const glm::vec3 end = transform().position();
    const glm::vec3 mid = CustomLerp::GetMidPoint(start, end, 1.f);
    constexpr float kDuration = 0.25f;
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        // Frames pass between the steps, so the bill may have been destroyed since the last one.
        if (!bill) co_return;
        bill->transform().SetPosition(CustomLerp::QuadraticLerp(start, mid, end, elapsed / kDuration));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if (SettingsManager::HapticAllowed()) engine::Haptics::LightTap(0.1f);
    if (!bill) co_return;
    // The loop's last position falls short of the pad, so the bill is set on it before going back
    // to the pool.
    bill->transform().SetPosition(end);
    if (auto* p = PoolManager::Instance()) p->ReturnObject(*bill);
}

engine::Routine UnlockZone::ScaleLabel(float target) {
    auto* canvas = _canvas.Get();
    if (!canvas) co_return;
    engine::Ref<engine::Transform> label(&canvas->transform());
    // Starts from the current scale, so turning back halfway does not make the label jump.
    const glm::vec3 from = label->localScale();
    const glm::vec3 to(target);
    constexpr float kDuration = 0.1f;
    float elapsed = 0.f;
    while (true) {
        const float t = std::min(elapsed / kDuration, 1.f);
        // Fast at first, then slowing: halfway in time gives 0.75 of the way, which is 1.15 when
        // growing from 1 to 1.2.
        const float p = 1.f - (1.f - t) * (1.f - t);
        if (!label) co_return;
        label->SetLocalScale(from + (to - from) * p);
        // Tested after the scale is set, so the exact target is written before the routine ends.
        if (t >= 1.f) co_return;
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
}

}  // namespace hospital
