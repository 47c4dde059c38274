/*
 * Registers the three camera types with TypeRegistry, one call each: Camera, VirtualCamera and
 * CameraBrain.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

void RegisterRenderTypes() {
    TypeRegistry::Register<Camera>();
    TypeRegistry::Register<VirtualCamera>();
    TypeRegistry::Register<CameraBrain>();
}

}  // namespace engine
