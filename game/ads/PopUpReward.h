#pragma once
// A reward pop-up on the floor (pooled as "MoneyPopUp" and "BoostPopUp"): it finds a free place
// in the last ad area the player entered, lives 30 s unless its panel is open, and goes back to
// its pool a second after it is gone. A pop-up that finds no area, or no free place within a few
// tries, goes back at once and re-arms its offer.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/ads/PopUpType.h"

namespace hospital {

class PopUpZone;

class PopUpReward : public engine::Behaviour {
    ENGINE_TYPE(PopUpReward, engine::Behaviour, "hospital.PopUpReward")
public:
    static constexpr float MAX_TIME = 30.f;
    static constexpr int kPlacementTries = 10;
    static void Reflect(engine::TypeBuilder<PopUpReward>& t);

    virtual void Activate(bool isFirstActivate);
    void Pause() { _isActive = false; }
    void Deactivate(bool isGetReward);
    void ReturnToPool();
    bool IsActive() const { return _isActive; }
    // Placed and not yet gone.
    bool IsLive() const { return _placed && !_gone; }

    // Reflected as "Type" (the engine keeps the name Type() for every component's type).
    PopUpType PopType = PopUpType::Money;

protected:
    void Update() override;

private:
    engine::Routine Place();
    engine::Routine ReturnLater();
    void GiveUp();

    bool _isActive = false;
    bool _placed = false;
    bool _gone = false;
    float _timer = 0.f;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<PopUpZone> _popUpZone;
    engine::Ref<engine::Object> _popUpContent;
    int _layerMask = -1;
};

}  // namespace hospital
