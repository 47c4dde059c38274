/*
 * Switches between the pregnant and healed meshes and resets the baby objects for reuse.
 * GetOnERBed saves the baby group's local pose, and DisablePatient restores it and hides the baby.
 */
#include "game/emergency/PatientPregnant.h"

namespace hospital {

void PatientPregnant::Reflect(engine::TypeBuilder<PatientPregnant>& t) {
    t.Field("_baby", &PatientPregnant::_baby).Field("_babyGroup", &PatientPregnant::_babyGroup);
}

void PatientPregnant::SpecialMeshAnimEvent() {
    Show(_meshBase.Get(), false);
    Show(_meshHealed.Get(), true);
}

void PatientPregnant::BackToNormal() {
    Show(_meshBase.Get(), true);
    Show(_meshHealed.Get(), false);
}

void PatientPregnant::GetOnERBed(engine::Transform& startPos) {
    if (auto* g = _babyGroup.Get()) {
        _babyGroupStartPos = g->localPosition();
        _babyGroupStartRot = g->localRotation();
    }
    Show(_meshBase.Get(), false);
    // The base call hides _meshBase alone, so the healed mesh needs its own call.
    Show(_meshHealed.Get(), false);
    PatientER::GetOnERBed(startPos);
}

void PatientPregnant::DisablePatient() {
    if (auto* g = _babyGroup.Get()) {
        g->SetLocalPosition(_babyGroupStartPos);
        g->SetLocalRotation(_babyGroupStartRot);
    }
    Show(_baby.Get(), false);
    PatientER::DisablePatient();
}

}  // namespace hospital
