/*
 * Creates the single app-open manager on first use and returns that same instance afterwards.
 */
#include "sdk/services/ads/AppOpenAdManager.h"

#include "engine/core/Statics.h"
#include "sdk/services/ads/appopen/EditorAdapter.h"

namespace Halvern::Ads {

namespace {
struct AppOpenState {
    std::unique_ptr<AppOpenAdManager> instance;
};
engine::Static<AppOpenState> g_state;
}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
    auto& s = g_state.Get();
    if (!s.instance) {
        s.instance = std::make_unique<AppOpenAdManager>();
        // Set before the instance is handed out, so the null tests in the header pass for it.
        s.instance->_adapter = std::make_unique<AppOpenAdapter::EditorAdapter>();
    }
    return *s.instance;
}

}  // namespace Halvern::Ads
