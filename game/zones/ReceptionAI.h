/*
 * Keeps hold of the one arrow it asked ArrowManager for, so that exactly this arrow can be taken
 * down later. Both hooks are registered by name for scene events, and ReceptionZone also calls
 * RemoveOnboarding at its first check-in.
 */
#pragma once
// The receptionist's guidance hooks: an optional arrow to the reception zone, shown and removed
// by scene events.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/hud/ArrowManager.h"

namespace hospital {

class ReceptionAI : public engine::Behaviour {
    ENGINE_TYPE(ReceptionAI, engine::Behaviour, "hospital.ReceptionAI")
public:
    static void Reflect(engine::TypeBuilder<ReceptionAI>& t) {
        t.Field("_zoneTransform", &ReceptionAI::_zoneTransform)
            .Method("DisplayOnboarding", &ReceptionAI::DisplayOnboarding)
            .Method("RemoveOnboarding", &ReceptionAI::RemoveOnboarding);
    }
    engine::Object* OnboardingArrow() const { return _onboardingArrow.Get(); }
    void DisplayOnboarding() {
        auto* arrows = ArrowManager::Instance();
        // Without a manager or a target transform nothing is shown and the stored reference stays
        // as it was.
        if (arrows && _zoneTransform) _onboardingArrow.Reset(arrows->CreateOptionalArrow(*_zoneTransform));
    }
    void RemoveOnboarding() {
        // Makes removal harmless when no arrow was shown or when a scene event and the first
        // check-in both ask for it.
        if (!_onboardingArrow) return;
        if (auto* arrows = ArrowManager::Instance()) arrows->RemoveOptionalArrow(_onboardingArrow.Get());
        // Cleared even without a manager, so OnboardingArrow stops reporting the arrow.
        _onboardingArrow.Reset();
    }

private:
    engine::Ref<engine::Transform> _zoneTransform;
    engine::Ref<engine::Object> _onboardingArrow;
};

}  // namespace hospital
