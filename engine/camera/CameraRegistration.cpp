/*
 * Adds the three camera component types to TypeRegistry in one call, each through its own Register
 * instantiation.
 */
#include "engine/camera/CameraRegistration.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

void RegisterCameraTypes() {
    TypeRegistry::Register<Camera>();
    TypeRegistry::Register<VirtualCamera>();
    TypeRegistry::Register<CameraBrain>();
}

}  // namespace engine
