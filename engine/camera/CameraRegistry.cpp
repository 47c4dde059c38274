/*
 * Keeps the shared lists of enabled cameras in one Static instance. Get hands out that instance,
 * while Drop goes through IfMade and returns early on null, so a late destructor has nothing to
 * erase.
 */
#include "engine/camera/CameraRegistry.h"

#include <algorithm>

#include "engine/core/Statics.h"

namespace engine {

namespace {
Static<CameraRegistry> g_state;
}  // namespace

CameraRegistry& CameraRegistry::Get() { return g_state.Get(); }

template <class T>
void CameraRegistry::Drop(std::vector<T*> CameraRegistry::*list, T* p) {
    CameraRegistry* registry = g_state.IfMade();
    if (!registry) return;
    auto& v = registry->*list;
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}

// The body of Drop is visible only in this file, so other files can link only these
// instantiations.
template void CameraRegistry::Drop<Camera>(std::vector<Camera*> CameraRegistry::*, Camera*);
template void CameraRegistry::Drop<VirtualCamera>(std::vector<VirtualCamera*> CameraRegistry::*, VirtualCamera*);
template void CameraRegistry::Drop<CameraBrain>(std::vector<CameraBrain*> CameraRegistry::*, CameraBrain*);

}  // namespace engine
