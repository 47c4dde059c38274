#pragma once
// An emergency-room bed: a Bed whose patients come by ambulance (or, in an operating room, walk
// in for surgery), with a stop and a turning point for the stretcher, a detachable wheeled top,
// a death countdown and the icons of a living patient or a corpse to clear.
//
// It registers itself free with the emergency manager when it wakes. Clearing the bed's patient
// also forgets the emergency patient last placed on it, so its zone stops acting for him.
#include "engine/core/ActionList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "game/emergency/DeathTimer.h"
#include "game/emergency/PatientER.h"
#include "game/zones/Bed.h"

namespace hospital {

class DeathTimer;
class PatientER;

class BedER : public Bed {
    ENGINE_TYPE(BedER, Bed, "hospital.BedER")
public:
    static void Reflect(engine::TypeBuilder<BedER>& t);
    BedER() { _paymentMultiplier = 1.f; }

    void InitBed() override;
    void SetCurrentPatient(PatientControl* patient) override;
    void SetCorpse();
    void SetBedClean();
    void PlayBedCleanVFX();
    void PatientFinishDying();

    PatientER* CurrentPatientER() const { return _currentPatientER.Get(); }
    engine::Transform* ERStop() const { return _eRStop.Get(); }
    engine::Transform* ERTurn() const { return _eRTurn.Get(); }
    engine::Transform* ERBedPos() const { return _eRBedPos.Get(); }
    engine::Object* ERBedCollider() const { return _eRBedCollider.Get(); }
    bool HasCorpse() const { return _hasCorpse; }
    DeathTimer* DeadTimer() const { return _deathTimer.Get(); }

protected:
    void OnEnable() override;

private:
    engine::Ref<PatientER> _currentPatientER;
    engine::Ref<engine::Transform> _eRStop;
    engine::Ref<engine::Transform> _eRTurn;
    engine::Ref<engine::Transform> _eRBedPos;
    engine::Ref<engine::Object> _eRBedCollider;
    bool _hasCorpse = false;
    engine::Ref<DeathTimer> _deathTimer;
    engine::Ref<engine::Object> _crossIcon;
    engine::Ref<engine::Object> _cleanIcon;
    engine::Ref<engine::ParticleSystem> _cleanFinishVFX;
    engine::ActionList _unlockActions;
};

}  // namespace hospital
