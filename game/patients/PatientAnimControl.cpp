#include "game/patients/PatientAnimControl.h"

#include "game/patients/PatientControl.h"

namespace hospital {

void PatientAnimControl::Reflect(engine::TypeBuilder<PatientAnimControl>& t) {
    t.Field("_patientControl", &PatientAnimControl::_patientControl)
        .Method("FinishGetOnBed", &PatientAnimControl::FinishGetOnBed)
        .Method("FinishGetOutOfBed", &PatientAnimControl::FinishGetOutOfBed)
        .Method("FinishGetOffChair", &PatientAnimControl::FinishGetOffChair)
        .Method("SpecialMesh", &PatientAnimControl::SpecialMesh)
        .Method("BackToNormal", &PatientAnimControl::BackToNormal)
        .Method("HideSchizoObjects", &PatientAnimControl::HideSchizoObjects)
        .Method("HideBedSchizoObjects", &PatientAnimControl::HideBedSchizoObjects)
        .Method("SplatBlood", &PatientAnimControl::SplatBlood);
}

void PatientAnimControl::FinishGetOnBed() {
    if (auto* p = _patientControl.Get()) p->FinishGetOnBed();
}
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

}  // namespace hospital
