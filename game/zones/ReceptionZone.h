#pragma once
// The check-in zone in front of a reception desk: when its gauge fills (the doctor, or a
// receptionist once unlocked) the patient at the desk is given a free ward bed or a place on the
// multi-patient bed, walks there and pays the check-in bills. Without a free place the gauge is
// hidden and the no-more-bed sign shown; the second-bed onboarding then runs once per hospital.
// The first check-in of a scene takes down the reception's own guidance arrow, never another one.
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/zones/CanvasPop.h"
#include "game/zones/GaugeZone.h"

namespace hospital {

class ReceptionAI;
class ReceptionDesk;

class ReceptionZone : public GaugeZone {
    ENGINE_TYPE(ReceptionZone, GaugeZone, "hospital.ReceptionZone")
public:
    static void Reflect(engine::TypeBuilder<ReceptionZone>& t);

    void UnlockReceptionAI() { _receptionAIUnlocked = true; }
    void PerformGaugeAction() override;
    bool BedUnlockOnboardingDue() const { return _bedUnlockOnboarding; }
    int PatientsCheckedIn() const { return _patientsCheckedIn; }
    bool NoMoreBedShown() const;

protected:
    void Start() override;
    void Update() override;
    bool CheckZoneCondition() override;
    void PlayerLeavesZone() override;
    bool CanProcessGauge() override;

private:
    bool PlaceWaits() const;
    void ShowSigns();
    void RunBedOnboardingWhenDue();
    std::string Key(const char* suffix) const;

    engine::Ref<ReceptionDesk> _receptionDesk;
    engine::Ref<engine::ui::Canvas> _zoneCanvas;
    CanvasPop _canvasPop;
    bool _receptionAIUnlocked = false;
    engine::Ref<engine::ui::Canvas> _noMoreBedCanvas;
    bool _isFirstTime = false;
    bool _bedUnlockOnboarding = true;
    int _patientsCheckedIn = 0;
    // The second bed's unlock; its "DirectCam" shot is called by name.
    engine::Ref<engine::Behaviour> _bed2;
    engine::Ref<ReceptionAI> _receptionAI;
};

}  // namespace hospital
