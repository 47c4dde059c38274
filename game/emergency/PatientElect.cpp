/*
 * Switches between the normal mesh and a skeleton mesh with an electric effect. The animation
 * event and death show the skeleton; healing, disabling and the end of the roll bring the normal
 * mesh back.
 */
#include "game/emergency/PatientElect.h"

namespace hospital {

void PatientElect::Reflect(engine::TypeBuilder<PatientElect>& t) {
    t.Field("_skeletonMesh", &PatientElect::_skeletonMesh).Field("_electricVFX", &PatientElect::_electricVFX);
}

void PatientElect::SpecialMeshAnimEvent() {
    Show(_meshBase.Get(), false);
    Show(_skeletonMesh.Get(), true);
    if (auto* p = _electricVFX.Get()) p->Play();
}

void PatientElect::BackToNormal() {
    Show(_meshBase.Get(), true);
    Show(_skeletonMesh.Get(), false);
    if (auto* p = _electricVFX.Get()) p->Stop();
}

void PatientElect::TurnToHealed() {
    // Must come before the base call, which may hide _meshBase in favour of the treated mesh;
    // afterwards it would show it again.
    BackToNormal();
    if (_anim) _anim->SetFloat("electrified", 0.f);
    PatientER::TurnToHealed();
}

void PatientElect::DisablePatient() {
    BackToNormal();
    if (_anim) _anim->SetFloat("electrified", 1.f);
    PatientER::DisablePatient();
}

void PatientElect::PatientDie() {
    Show(_meshBase.Get(), false);
    Show(_skeletonMesh.Get(), true);
    PatientER::PatientDie();
}

void PatientElect::TurnToBodyBag() {
    PatientER::TurnToBodyBag();
    // PatientDie left the skeleton visible, and the base class hides just _meshBase.
    Show(_skeletonMesh.Get(), false);
}

void PatientElect::FinishRollToBed() {
    Show(_meshBase.Get(), true);
    Show(_skeletonMesh.Get(), false);
    PatientER::FinishRollToBed();
}

}  // namespace hospital
