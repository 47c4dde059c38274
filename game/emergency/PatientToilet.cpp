/*
 * Keeps the toilet mesh in step with the patient's stages: hidden on the way to the bed, shown
 * once the patient lies on it, hidden again on healing, disabling or a body bag. Each override
 * changes these visuals before handing over to PatientER.
 */
#include "game/emergency/PatientToilet.h"

namespace hospital {

void PatientToilet::Reflect(engine::TypeBuilder<PatientToilet>& t) { t.Field("_toiletMesh", &PatientToilet::_toiletMesh); }

void PatientToilet::BackToNormal() { Show(_toiletMesh.Get(), false); }

void PatientToilet::TurnToHealed() {
    BackToNormal();
    if (_anim) _anim->SetFloat("isStuck", 0.f);
    PatientER::TurnToHealed();
}

void PatientToilet::DisablePatient() {
    BackToNormal();
    // Undoes the 0 left by TurnToHealed, so a reused object starts out stuck again.
    if (_anim) _anim->SetFloat("isStuck", 1.f);
    PatientER::DisablePatient();
}

void PatientToilet::GetOnERBed(engine::Transform& startPos) {
    Show(_toiletMesh.Get(), false);
    PatientER::GetOnERBed(startPos);
}

void PatientToilet::FinishGetOnBed() {
    Show(_toiletMesh.Get(), true);
    PatientER::FinishGetOnBed();
}

void PatientToilet::TurnToBodyBag() {
    Show(_toiletMesh.Get(), false);
    PatientER::TurnToBodyBag();
}

}  // namespace hospital
