/*
 * Loads the settings asset on first request and keeps a reference to it for later calls.
 */
#include "sdk/foundation/localize/FontManagerSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/scene/Resources.h"

namespace Halvern::Localize {

namespace {
struct State {
    engine::Ref<FontManagerSettings> cached;
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }
}  // namespace

FontManagerSettings* FontManagerSettings::Instance() {
    auto& s = TheState();
    // A failed load leaves the cache empty, so the next call tries again and logs again.
    // FontManager handles the nullptr by using default settings.
    if (!s.cached) {
        s.cached.Reset(engine::Resources::Load<FontManagerSettings>(kResourcePath));
        if (!s.cached)
            engine::Log::Error(
                "[PlumfieldSettings] FontManagerSettings 파일을 로드하지 못했습니다. Resources 경로에 FontManagerSettings "
                "파일을 생성하세요.");
    }
    return s.cached.Get();
}

}  // namespace Halvern::Localize
