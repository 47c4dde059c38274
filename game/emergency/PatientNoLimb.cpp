/*
 * Adds the regrown limb and healed material on top of PatientER's healing.
 */
#include "game/emergency/PatientNoLimb.h"

namespace hospital {

void PatientNoLimb::Reflect(engine::TypeBuilder<PatientNoLimb>& t) {
    t.Field("_missingLimb", &PatientNoLimb::_missingLimb)
        .Field("_missingLimbScaleLerp", &PatientNoLimb::_missingLimbScaleLerp)
        .Field("_healedMaterial", &PatientNoLimb::_healedMaterial);
}

void PatientNoLimb::TurnToHealed() {
    // The base class swaps the meshes first; the limb and material are then applied to the healed
    // look.
    PatientER::TurnToHealed();
    Show(_missingLimbScaleLerp.Get(), true);
    if (auto* r = _rendererHeal.Get()) r->SetMaterial(_healedMaterial.Get());
}

void PatientNoLimb::GetOnERBed(engine::Transform& startPos) {
    // Hidden along with the body, which the base call hides.
    Show(_missingLimb.Get(), false);
    PatientER::GetOnERBed(startPos);
}

}  // namespace hospital
