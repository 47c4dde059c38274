/*
 * Handles a surgery patient who walks to the bed: FinishGetOnBed claims it and stops the agent,
 * healing swaps the meshes, and DisablePatient swaps them back for the next use.
 */
#include "game/emergency/PatientSurgery.h"

#include "game/emergency/BedER.h"
#include "game/emergency/ERManager.h"
#include "game/zones/Bed.h"

namespace hospital {

void PatientSurgery::Reflect(engine::TypeBuilder<PatientSurgery>&) {}

// Goes straight to PatientControl, past the _doEnableNavMesh switch in PatientER.
void PatientSurgery::ActivateNavMeshAgent() { PatientControl::ActivateNavMeshAgent(); }

void PatientSurgery::FinishGetOnBed() {
    if (auto* bedER = _bed ? _bed->object().GetComponent<BedER>() : nullptr) {
        bedER->SetCurrentPatient(this);
        if (auto* er = ERManager::Instance()) er->AddOccupiedERBed(bedER);
    }
    if (_anim) _anim->SetFloat("lyingInBed", 0.f);
    // Off while lying; TurnToHealed enables it again once StayOnBed has set _alreadyChanged.
    if (auto* agent = _navMeshAgent.Get()) agent->SetEnabled(false);
}

void PatientSurgery::TurnToHealed() {
    if (_alreadyChanged)
        if (auto* agent = _navMeshAgent.Get()) agent->SetEnabled(true);
    Show(_meshBase.Get(), false);
    Show(_meshHealed.Get(), true);
    PatientER::TurnToHealed();
}

void PatientSurgery::DisablePatient() {
    Show(_meshBase.Get(), true);
    Show(_meshHealed.Get(), false);
    PatientER::DisablePatient();
}

}  // namespace hospital
