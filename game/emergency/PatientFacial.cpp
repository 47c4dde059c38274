/*
 * Handles a patient who reaches the bed on foot, so the bed is claimed in FinishGetOnBed instead
 * of after a roll, and shows the feature mesh from healing until the patient is disabled.
 */
#include "game/emergency/PatientFacial.h"

#include "game/emergency/BedER.h"
#include "game/emergency/ERManager.h"
#include "game/zones/Bed.h"

namespace hospital {

void PatientFacial::Reflect(engine::TypeBuilder<PatientFacial>& t) { t.Field("_meshFeature", &PatientFacial::_meshFeature); }

// Skips PatientER's version, so _doEnableNavMesh has no say here.
void PatientFacial::ActivateNavMeshAgent() { PatientControl::ActivateNavMeshAgent(); }

void PatientFacial::FinishGetOnBed() {
    if (auto* bedER = _bed ? _bed->object().GetComponent<BedER>() : nullptr) {
        // Set first, so the bed has its patient before it is listed as occupied.
        bedER->SetCurrentPatient(this);
        if (auto* er = ERManager::Instance()) er->AddOccupiedERBed(bedER);
    }
    if (_anim) _anim->SetFloat("lyingInBed", 0.f);
    if (auto* agent = _navMeshAgent.Get()) agent->SetEnabled(false);
}

void PatientFacial::TurnToHealed() {
    if (_alreadyChanged)
        if (auto* agent = _navMeshAgent.Get()) agent->SetEnabled(true);
    Show(_meshFeature.Get(), true);
    PatientER::TurnToHealed();
}

void PatientFacial::DisablePatient() {
    Show(_meshFeature.Get(), false);
    PatientER::DisablePatient();
}

}  // namespace hospital
