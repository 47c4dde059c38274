#include "engine/camera/CameraRegistry.h"

#include <algorithm>

#include "engine/core/Statics.h"

namespace engine {

CameraRegistry& CameraRegistry::Get() { return Statics::Get<CameraRegistry>(); }

template <class T>
void CameraRegistry::Drop(std::vector<T*> CameraRegistry::*list, T* p) {
    if (!Statics::Has<CameraRegistry>()) return;
    auto& v = Get().*list;
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}

template void CameraRegistry::Drop<Camera>(std::vector<Camera*> CameraRegistry::*, Camera*);
template void CameraRegistry::Drop<VirtualCamera>(std::vector<VirtualCamera*> CameraRegistry::*, VirtualCamera*);
template void CameraRegistry::Drop<CameraBrain>(std::vector<CameraBrain*> CameraRegistry::*, CameraBrain*);

}  // namespace engine
