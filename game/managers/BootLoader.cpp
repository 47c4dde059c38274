#include "game/managers/BootLoader.h"

#include "engine/scene/SceneManager.h"

namespace hospital {

void BootLoader::Start() { StartRoutine(LoadFirstHospital()); }

engine::Routine BootLoader::LoadFirstHospital() {
    // The loading scene draws its first frame before it hands over.
    co_await engine::NextFrame();
    engine::SceneManager::LoadSceneAsync(_firstHospital, engine::LoadSceneMode::Single);
}

}  // namespace hospital
