/*
 * Derives the world box from the local fields on each call.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) { t.Field("size", &BoxCollider::_size); }

Shape BoxCollider::WorldShape() const {
    const Transform& tr = transform();
    // abs keeps half sizes non-negative under mirroring: size 2 at scale -3 gives 3.
    return Shape::Box(tr.TransformPoint(_center), tr.rotation(), glm::abs(_size * tr.lossyScale()) * 0.5f);
}

}  // namespace engine
