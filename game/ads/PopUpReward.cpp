/*
 * Activate(true) clears the state and starts Place, which tests one random point a frame and, once
 * a point is free, shows the content and lets the lifetime clock run. Update advances that clock
 * and calls Deactivate at its end, which re-arms the offer's timer in AdController and sends the
 * object back to the pool after a short wait. _isActive gates only the clock, while _placed and
 * _gone tell whether the pop-up is on the floor, so a paused pop-up still counts as live.
 */
#include "game/ads/PopUpReward.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ads/AdController.h"
#include "game/ads/AdPopUpZone.h"
#include "game/ads/PopUpZone.h"
#include "game/managers/PoolManager.h"

namespace hospital {

void PopUpReward::Reflect(engine::TypeBuilder<PopUpReward>& t) {
    t.Field("_anim", &PopUpReward::_anim)
        .Field("_popUpZone", &PopUpReward::_popUpZone)
        .Field("_popUpContent", &PopUpReward::_popUpContent)
        .Field("_layerMask", &PopUpReward::_layerMask)
        .Field("Type", &PopUpReward::PopType)
        .Method("ReturnToPool", &PopUpReward::ReturnToPool);
}

void PopUpReward::Activate(bool isFirstActivate) {
    // Activate(false) resumes after Pause without touching _timer: a pop-up paused after 12 s has
    // about 18 s left.
    if (!isFirstActivate) {
        _isActive = true;
        return;
    }
    _placed = false;
    _gone = false;
    _timer = 0.f;
    StartRoutine(Place());
}

engine::Routine PopUpReward::Place() {
    for (int tries = 0; tries < kPlacementTries; ++tries) {
        auto* ads = AdController::Instance();
        AdPopUpZone* area = ads ? ads->PopUpArea.Get() : nullptr;
        if (area) {
            const glm::vec3 at = area->GetRandomPos();
            bool blocked = false;
            // Grass, money zones and triggers may overlap the spot; any other collider on the
            // masked layers within 1.25 of the point rules it out.
            for (engine::Collider* c : engine::Physics::SphereOverlap(at, 1.25f, _layerMask))
                if (!c->object().CompareTag("Grass") && !c->object().CompareTag("MoneyZone") && !c->isTrigger()) blocked = true;
            if (!blocked) {
                transform().SetPosition(at);
                _placed = true;
                _isActive = true;
                if (auto* content = _popUpContent.Get()) content->SetActive(true);
                if (auto* zone = _popUpZone.Get()) zone->object().SetActive(true);
                co_return;
            }
        }
        // A frame without an area also uses up a try, so a player who enters one during the ten
        // frames still gets the pop-up.
        co_await engine::NextFrame();
    }
    GiveUp();
}

void PopUpReward::GiveUp() {
    engine::Log::Warning("PopUpReward '" + object().name() + "': no ad area with a free place; the offer comes again later");
    _gone = true;
    if (auto* ads = AdController::Instance()) {
        if (PopType == PopUpType::Money) ads->IsMoneyTimerActive = true;
        else ads->IsBoostTimerActive = true;
    }
    ReturnToPool();
}

void PopUpReward::Update() {
    if (!_isActive) return;
    if (_timer > MAX_TIME) Deactivate(false);
    else _timer += engine::Time::deltaTime();
}

void PopUpReward::Deactivate(bool isGetReward) {
    _timer = 0.f;
    _isActive = false;
    _gone = true;
    if (auto* anim = _anim.Get()) anim->SetTrigger("deactivate");
    if (auto* zone = _popUpZone.Get()) zone->DisableZone();
    if (auto* ads = AdController::Instance()) {
        // A money offer is re-armed either way, a boost offer only when it went without giving its
        // reward.
        if (PopType == PopUpType::Money) ads->IsMoneyTimerActive = true;
        else if (!isGetReward) ads->IsBoostTimerActive = true;
    }
    StartRoutine(ReturnLater());
}

engine::Routine PopUpReward::ReturnLater() {
    co_await engine::Seconds(1.f);
    ReturnToPool();
}

void PopUpReward::ReturnToPool() {
    if (auto* content = _popUpContent.Get()) content->SetActive(false);
    if (auto* pool = PoolManager::Instance()) pool->ReturnObject(object());
}

}  // namespace hospital
