#pragma once
// Cameras, virtual cameras and brains that are enabled now, in the order they were enabled.
// Kept in Statics, so each test starts with none.
#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;

struct CameraRegistry {
    std::vector<Camera*> cameras;
    std::vector<VirtualCamera*> virtualCameras;
    std::vector<CameraBrain*> brains;
    std::uint64_t enableCounter = 0;

    static CameraRegistry& Get();
    // Drops p from list; harmless when p is not there or the registry was reset.
    template <class T>
    static void Drop(std::vector<T*> CameraRegistry::*list, T* p);
};

}  // namespace engine
