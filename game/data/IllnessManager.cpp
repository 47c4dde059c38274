/*
 * Keeps the illness catalogue in one shared state object, and each accessor hands out a reference
 * into it. Callers therefore edit the three lists in place.
 */
#include "game/data/IllnessManager.h"

#include "engine/core/Statics.h"

namespace hospital {

namespace {
struct State {
    IllnessManager::List basic, er, surgery;
    // Created once with the state, so the pointer can be compared for identity. Its setters remain
    // reachable through it, and a change would show for every holder.
    std::shared_ptr<Illness> dead =
        std::make_shared<Illness>(IllnessName::Dead, IllnessType::ER, "CorpseCleaning", "");
    std::shared_ptr<Illness> afterTransfer =
        std::make_shared<Illness>(IllnessName::Stomachache, IllnessType::Pain, "BasicTreatment", "");
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }
}  // namespace

IllnessManager::List& IllnessManager::Basic() { return TheState().basic; }
IllnessManager::List& IllnessManager::ER() { return TheState().er; }
IllnessManager::List& IllnessManager::Surgery() { return TheState().surgery; }
const std::shared_ptr<Illness>& IllnessManager::Dead() { return TheState().dead; }
const std::shared_ptr<Illness>& IllnessManager::AfterTransfer() { return TheState().afterTransfer; }

}  // namespace hospital
