#pragma once
// The buttons of the reward panels: watch the video, or close the panel.
#include "engine/core/Behaviour.h"
#include "game/ads/AdController.h"

namespace hospital {

class PopUpButton : public engine::Behaviour {
    ENGINE_TYPE(PopUpButton, engine::Behaviour, "hospital.PopUpButton")
public:
    static void Reflect(engine::TypeBuilder<PopUpButton>& t) {
        t.Method("RewardButton", &PopUpButton::RewardButton).Method("CloseButton", &PopUpButton::CloseButton);
    }
    void RewardButton() {
        if (auto* ads = AdController::Instance()) ads->GetPopUpReward();
    }
    void CloseButton() {
        if (auto* ads = AdController::Instance()) ads->ClosePopUp();
    }
};

}  // namespace hospital
