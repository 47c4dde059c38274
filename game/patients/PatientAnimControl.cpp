/*
 * Passes events from animation clips on to the patient that owns the animator, so the patient's
 * logic continues when a movement has visibly ended. General events go to PatientControl; those
 * for rolling over and dying need a PatientER. An empty patient reference makes a relay do
 * nothing.
 */
#include "game/patients/PatientAnimControl.h"

#include "game/emergency/PatientER.h"
#include "game/patients/PatientControl.h"

namespace hospital {

// The strings are the names under which the methods are registered, so renaming one here also
// means renaming it wherever it is called by name.
void PatientAnimControl::Reflect(engine::TypeBuilder<PatientAnimControl>& t) {
    t.Field("_patientControl", &PatientAnimControl::_patientControl)
        .Method("FinishGetOnBed", &PatientAnimControl::FinishGetOnBed)
        .Method("FinishGetOutOfBed", &PatientAnimControl::FinishGetOutOfBed)
        .Method("FinishGetOffChair", &PatientAnimControl::FinishGetOffChair)
        .Method("SpecialMesh", &PatientAnimControl::SpecialMesh)
        .Method("BackToNormal", &PatientAnimControl::BackToNormal)
        .Method("HideSchizoObjects", &PatientAnimControl::HideSchizoObjects)
        .Method("HideBedSchizoObjects", &PatientAnimControl::HideBedSchizoObjects)
        .Method("SplatBlood", &PatientAnimControl::SplatBlood)
        .Method("FinishRollOnBed", &PatientAnimControl::FinishRollOnBed)
        .Method("FinishDying", &PatientAnimControl::FinishDying)
        .Method("TurnToDead", &PatientAnimControl::TurnToDead);
}

// Here the patient becomes its bed's current patient, so without this event the bed wouldn't know
// of it.
void PatientAnimControl::FinishGetOnBed() {
    if (auto* p = _patientControl.Get()) p->FinishGetOnBed();
}
// Frees the bed and sends the patient on.
void PatientAnimControl::FinishGetOutOfBed() {
    if (auto* p = _patientControl.Get()) p->FinishGetOutOfBed();
}
void PatientAnimControl::FinishGetOffChair() {
    if (auto* p = _patientControl.Get()) p->FinishGetOffChair();
}
void PatientAnimControl::SpecialMesh() {
    if (auto* p = _patientControl.Get()) p->SpecialMeshAnimEvent();
}
void PatientAnimControl::BackToNormal() {
    if (auto* p = _patientControl.Get()) p->BackToNormal();
}
void PatientAnimControl::HideSchizoObjects() {
    if (auto* p = _patientControl.Get()) p->HideSchizoObjects();
}
void PatientAnimControl::HideBedSchizoObjects() {
    if (auto* p = _patientControl.Get()) p->HideBedSchizoObjects();
}

// The cast gives null for an ordinary patient and for an empty reference alike, so one test covers
// both.
void PatientAnimControl::FinishRollOnBed() {
    if (auto* p = dynamic_cast<PatientER*>(_patientControl.Get())) p->FinishRollToBed();
}
void PatientAnimControl::FinishDying() {
    if (auto* p = dynamic_cast<PatientER*>(_patientControl.Get())) p->FinishDying();
}
void PatientAnimControl::TurnToDead() {
    if (auto* p = dynamic_cast<PatientER*>(_patientControl.Get())) p->TurnToDead();
}

}  // namespace hospital
