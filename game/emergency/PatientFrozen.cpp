/*
 * Shows and hides the ice mesh around the steps of PatientER. The ice is hidden while the patient
 * gets on the bed, shown when that ends, and removed by healing, bagging or disabling.
 */
#include "game/emergency/PatientFrozen.h"

namespace hospital {

void PatientFrozen::Reflect(engine::TypeBuilder<PatientFrozen>& t) { t.Field("_iceMesh", &PatientFrozen::_iceMesh); }

void PatientFrozen::BackToNormal() { Show(_iceMesh.Get(), false); }

void PatientFrozen::TurnToHealed() {
    BackToNormal();
    if (_anim) _anim->SetFloat("isFrozen", 0.f);
    PatientER::TurnToHealed();
}

void PatientFrozen::DisablePatient() {
    BackToNormal();
    // Healing set this to 0; it goes back to 1 for the next use.
    if (_anim) _anim->SetFloat("isFrozen", 1.f);
    PatientER::DisablePatient();
}

void PatientFrozen::GetOnERBed(engine::Transform& startPos) {
    Show(_iceMesh.Get(), false);
    PatientER::GetOnERBed(startPos);
}

void PatientFrozen::FinishGetOnBed() {
    Show(_iceMesh.Get(), true);
    PatientER::FinishGetOnBed();
}

void PatientFrozen::TurnToBodyBag() {
    Show(_iceMesh.Get(), false);
    PatientER::TurnToBodyBag();
}

}  // namespace hospital
