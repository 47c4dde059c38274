/*
 * Accumulates a fixed turn each frame and overwrites the node's local rotation with it.
 */
#include "corelib/widgets/KRotate.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"

namespace nx::corelib {

void KRotate::Update() {
    localRot = localRot * engine::Mathf::Euler(speed);
    transform().SetLocalRotation(localRot);
}

}  // namespace nx::corelib
