/*
 * Each time the object is enabled, a routine waits for the panel to be inactive and then activates
 * the next object.
 */
#pragma once
// After the staff screen first opened and closed again, shows the next unlock.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace hospital {

class OfficeFirstUnlock : public engine::Behaviour {
    ENGINE_TYPE(OfficeFirstUnlock, engine::Behaviour, "hospital.OfficeFirstUnlock")
public:
    static void Reflect(engine::TypeBuilder<OfficeFirstUnlock>& t) {
        t.Field("_upgradePanel", &OfficeFirstUnlock::_upgradePanel).Field("_nextUnlock", &OfficeFirstUnlock::_nextUnlock);
    }

protected:
    void OnEnable() override { StartRoutine(WaitForPanel()); }

private:
    engine::Routine WaitForPanel() {
        // Gives the panel a second to open; one not yet active would pass the test below at once.
        co_await engine::Seconds(1.f);
        // A missing panel counts as closed, so the routine still finishes.
        co_await engine::Until([this] { return !_upgradePanel || !_upgradePanel->activeSelf(); });
        if (auto* next = _nextUnlock.Get()) next->SetActive(true);
    }
    engine::Ref<engine::Object> _upgradePanel;
    engine::Ref<engine::Object> _nextUnlock;
};

}  // namespace hospital
