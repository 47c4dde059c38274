#include "game/data/IllnessManager.h"

#include "engine/core/Statics.h"

namespace hospital {

namespace {
struct State {
    IllnessManager::List basic, er, surgery;
    std::shared_ptr<Illness> dead =
        std::make_shared<Illness>(IllnessName::Dead, IllnessType::ER, "CorpseCleaning", "");
    std::shared_ptr<Illness> afterTransfer =
        std::make_shared<Illness>(IllnessName::Stomachache, IllnessType::Pain, "BasicTreatment", "");
};
State& S() { return engine::Statics::Get<State>(); }
}  // namespace

IllnessManager::List& IllnessManager::Basic() { return S().basic; }
IllnessManager::List& IllnessManager::ER() { return S().er; }
IllnessManager::List& IllnessManager::Surgery() { return S().surgery; }
const std::shared_ptr<Illness>& IllnessManager::Dead() { return S().dead; }
const std::shared_ptr<Illness>& IllnessManager::AfterTransfer() { return S().afterTransfer; }

}  // namespace hospital
