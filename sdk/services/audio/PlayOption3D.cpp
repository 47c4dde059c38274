/*
 * Supplies the default 3D settings, writes a set of settings onto a source and compares two sets
 * with a small tolerance for position.
 */
#include "sdk/services/audio/PlayOption3D.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Halvern::Core::Audio {

PlayOption3D PlayOption3D::GenerateDefaultOption() {
    PlayOption3D o;
    o.DopplerLevel = 1;
    o.MinDistance = 1;
    o.MaxDistance = 500;
    return o;
}

bool PlayOption3D::ApplyOption(engine::AudioSource* source) const {
    if (!source) return false;
    // Moves the object that holds the source, so anything else placed by that transform moves too.
    source->object().transform().SetPosition(WorldPosition);
    source->SetSpatialBlend(SpatialBlend);
    source->SetDopplerLevel(std::max(0.f, DopplerLevel));
    source->SetSpread(static_cast<float>(std::clamp(Spread, 0, 360)));
    source->SetRolloffMode(RolloffMode);
    source->SetMinDistance(MinDistance);
    source->SetMaxDistance(MaxDistance);
    return true;
}

bool PlayOption3D::Equals(const PlayOption3D& o) const {
    const glm::vec3 d = WorldPosition - o.WorldPosition;
    // The limit is on the squared distance, so positions less than 0.00001 units apart count as
    // equal.
    return glm::dot(d, d) < 1e-10f && SpatialBlend == o.SpatialBlend && DopplerLevel == o.DopplerLevel &&
           Spread == o.Spread && RolloffMode == o.RolloffMode && MinDistance == o.MinDistance &&
           MaxDistance == o.MaxDistance;
}

}  // namespace Halvern::Core::Audio
