/*
 * Loads the token table asset on demand and keeps it in one static reference shared by later
 * reads.
 */
#include "sdk/foundation/view/UIGeneratorSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/scene/Resources.h"

namespace Halvern::UIv2 {
namespace {

struct State {
    engine::Ref<UIGeneratorSettings> instance;
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

}  // namespace

UIGeneratorSettings* UIGeneratorSettings::Instance() {
    State& s = TheState();
    // Once a load succeeds the reference is set, and further calls return it without asking
    // Resources.
    if (!s.instance) {
        s.instance = engine::Resources::Load<UIGeneratorSettings>(Path);
        if (!s.instance) engine::Log::Error("[SkinSettings] .");
    }
    return s.instance.Get();
}

}  // namespace Halvern::UIv2
