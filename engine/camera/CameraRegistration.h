#pragma once
// Registers the camera component types (Camera, VirtualCamera, CameraBrain).
namespace engine {

void RegisterCameraTypes();

}  // namespace engine
