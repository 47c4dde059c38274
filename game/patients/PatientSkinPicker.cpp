/*
 * Draws a random index into the materials; Range excludes its upper bound, so the size is never
 * drawn.
 */
#include "game/patients/PatientSkinPicker.h"

#include "engine/core/Random.h"

namespace hospital {

engine::Material* PatientSkinPicker::GetRandomSkinSingle() const {
    if (_materials.empty()) return nullptr;
    return _materials[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_materials.size())))].Get();
}

}  // namespace hospital
