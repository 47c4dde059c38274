/*
 * Swaps the ill mesh for the healed one, then lets PatientER finish the healing and its timers.
 */
#include "game/emergency/PatientDerma.h"

namespace hospital {

void PatientDerma::Reflect(engine::TypeBuilder<PatientDerma>&) {}

void PatientDerma::BackToNormal() {
    Show(_meshBase.Get(), false);
    Show(_meshHealed.Get(), true);
}

void PatientDerma::TurnToHealed() {
    BackToNormal();
    PatientER::TurnToHealed();
}

}  // namespace hospital
