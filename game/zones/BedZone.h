#pragma once
// The treatment zone of a ward bed: its gauge fills while the doctor (standing, empty-handed, not
// pulling a bed) or a nurse treats the bed's patient; when full the bed pays, the patient gets up
// and the nurse is free again. A patient left alone is handed to the patient manager's occupied
// list on the first frame nobody treats him, once; the doctor who steps in sends an assigned
// nurse back. The first-fill hook runs once per zone.
#include "engine/anim/Animator.h"
#include "engine/core/ActionList.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/zones/CanvasPop.h"
#include "game/zones/GaugeZone.h"

namespace hospital {

class Bed;

class BedZone : public GaugeZone {
    ENGINE_TYPE(BedZone, GaugeZone, "hospital.BedZone")
public:
    static void Reflect(engine::TypeBuilder<BedZone>& t);

    virtual void FinishTreatment();
    // Ends the treatment at once and lists the bed as free (once).
    void ForcePerformGaugeAction();
    void PerformGaugeAction() override;
    void ResetGauge() override;
    void DisableZone() override;
    Bed* GetBed() const { return _bed.Get(); }
    float GaugeRate() const { return _gaugeTimerMultiplier; }

    engine::ActionList OnFirstProcess;

protected:
    void Update() override;
    bool CheckZoneCondition() override;
    void PlayerLeavesZone() override;
    void ProcessGauge() override;
    bool CanProcessGauge() override;

    // Steps 1, 2, 4 and 5 of the frame step around the zone's own step, for this zone's bed.
    void DoctorTakesOver();
    void ChooseRate();
    void ShowGauge(bool hasPatient);
    void PopCanvas();
    bool DoctorMayTreat() const;
    void ReleaseNurse();

    engine::Ref<engine::ui::Canvas> _zoneCanvas;
    CanvasPop _canvasPop;
    engine::Ref<Bed> _bed;
    engine::Ref<engine::ParticleSystem> _healStreamVFX;
    engine::Ref<engine::Animator> _gaugeAnimator;
    bool _isERBedZone = false;
    bool _firstProcessed = false;

private:
    bool _firstProcessHookRan = false;
};

}  // namespace hospital
