#pragma once
// Registers the camera component types (Camera, VirtualCamera, CameraBrain).
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
