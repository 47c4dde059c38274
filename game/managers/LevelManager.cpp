/*
 * Tracks which hospital is open and the highest one reached, and moves between hospitals and the
 * map. Awake reads the number from the level data, may redirect to the hospital that was open when
 * the game was last closed, and only then updates progress. The pause and quit handlers write the
 * two markers that this redirect reads. Actual transitions run as routines on SceneLoader, with
 * callbacks that hide or show this hospital's light and canvases.
 */
#include "game/managers/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneLoader.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/SceneLoader.h"
#include "game/managers/StatController.h"
#include "sdk/services/analytics/AnalyticsHelper.h"

namespace hospital {

using engine::Prefs;

void LevelManager::Reflect(engine::TypeBuilder<LevelManager>& t) {
    t.Field("CurrentHighestLevel", &LevelManager::CurrentHighestLevel)
        .Field("_currentLevelData", &LevelManager::_currentLevelData)
        .Field("_mapLevelData", &LevelManager::_mapLevelData)
        .Field("_mainCanvases", &LevelManager::_mainCanvases)
        .Field("_mainLight", &LevelManager::_mainLight)
        .Field("_mapButton", &LevelManager::_mapButton)
        .Method("OpenLevel", &LevelManager::OpenLevel)
        .Method("OpenMapScene", &LevelManager::OpenMapScene)
        .Method("CloseMapScene", &LevelManager::CloseMapScene)
        .Method("UnlockLevel", &LevelManager::UnlockLevel)
        .Method("SetCurrentLevelData", &LevelManager::SetCurrentLevelData);
}

// Index 0 and anything past the list are refused, as is the map scene by name. With four build
// scenes, 1 to 3 qualify unless one of them is the map.
bool LevelManager::IsHospitalBuildIndex(int buildIndex) {
    const auto& settings = engine::ProjectSettings::Get();
    if (buildIndex < 1 || buildIndex >= static_cast<int>(settings.buildScenes.size())) return false;
    return engine::SceneLoader::BaseName(settings.buildScenes[static_cast<std::size_t>(buildIndex)]) != SceneLoader::kMapScene;
}

void LevelManager::Awake() {
    Singleton::Awake();
    // A duplicate must not go on: it would consume the closed marker and write progress a second
    // time.
    if (IsDuplicate()) return;

    if (auto* data = _currentLevelData.Get()) _levelIndex = data->LevelIndex;
    else engine::Log::Warning("LevelManager on '" + object().name() + "' has no level data; hospital number 0");
    const int last = Prefs::HasKey(kLastOpenedLevel) ? Prefs::GetInt(kLastOpenedLevel) : 1;

    if (Prefs::GetInt(kGameClosed, 0) == 1) {
        // Cleared before any redirect, so the LevelManager of the hospital opened next does not
        // read the marker and redirect again.
        Prefs::SetInt(kGameClosed, 0);
        if (_levelIndex == 0 || last != _levelIndex) {
            if (!IsHospitalBuildIndex(last)) {
                engine::Log::Warning("LevelManager: \"LastOpenedLevel\" " + std::to_string(last) +
                                     " names no hospital in the build list; staying in hospital " + LevelIndexString());
            } else if (_levelIndex == 0) {
                engine::Log::Info("Not happening");
                Prefs::SetInt(kLastOpenedLevel, last);
                OpenLevel(last);
                return;
            } else {
                // If the game was closed in hospital 3 and starts in hospital 1, last is 3 and
                // _levelIndex is 1, so hospital 3 is opened. Returning here leaves the progress
                // steps below to that hospital's own manager.
                OpenLevel(last);
                return;
            }
        }
    }

    if (Prefs::HasKey(kCurrentHighestLevel)) CurrentHighestLevel = Prefs::GetInt(kCurrentHighestLevel);
    else Prefs::SetInt(kCurrentHighestLevel, 1);
    // Being in a hospital counts as having reached it: with 1 stored, waking in hospital 2 raises
    // the stored value to 2.
    if (CurrentHighestLevel < _levelIndex) {
        CurrentHighestLevel = _levelIndex;
        Prefs::SetInt(kCurrentHighestLevel, CurrentHighestLevel);
    }

    if (_levelIndex == 2 && !Prefs::HasKey(kFirstTimeEnterLevel2)) {
        // The key is written on the first visit, so the reports below are sent once and not at
        // each return to hospital 2.
        Prefs::SetInt(kFirstTimeEnterLevel2, 1);
        Halvern::DudozaDed::Analytics::AnalyticsHelper::SendFunnel_Start("firstopen_level2");
        if (auto* stats = StatController::Instance()) stats->SendStageStart(1017);
        else engine::Log::Warning("LevelManager: no StatController has woken; stage 1017 not sent");
        CurrentHighestLevel = 2;
        Prefs::SetInt(kHighestLevel, 2);
    }
}

void LevelManager::OpenLevel(int levelToLoad) {
    // Choosing the hospital that is already open just closes the map, which keeps its running
    // state instead of loading it afresh.
    if (levelToLoad == _levelIndex) {
        CloseMapScene();
        return;
    }
    if (auto* loader = SceneLoader::Instance()) loader->StartRoutine(loader->LevelTransition(levelToLoad));
}

void LevelManager::OpenMapScene() {
    auto* loader = SceneLoader::Instance();
    if (!loader) {
        engine::Log::Warning("LevelManager: no SceneLoader; the map cannot open");
        return;
    }
    // Started on the loader, not on this object, so the routine is not tied to one hospital's
    // manager. Hiding is passed in as a callback, which leaves its moment to the transition.
    loader->StartRoutine(loader->MapTransition(1, engine::Delegate<void()>::Owned(this, [this] { ShowHospital(false); })));
}

void LevelManager::CloseMapScene() {
    auto* loader = SceneLoader::Instance();
    if (!loader) {
        engine::Log::Warning("LevelManager: no SceneLoader; the map cannot close");
        return;
    }
    loader->StartRoutine(loader->MapTransition(0, engine::Delegate<void()>::Owned(this, [this] {
        // Light and canvases come back before the player regains control and the map button is
        // enabled again.
        ShowHospital(true);
        if (auto* pm = PlayerManager::Instance()) pm->GiveBackControl();
        if (auto* button = _mapButton.Get()) button->SetEnabled(true);
    })));
}

void LevelManager::ShowHospital(bool visible) {
    if (auto* light = _mainLight.Get()) light->SetActive(visible);
    if (auto* canvases = _mainCanvases.Get()) canvases->SetActive(visible);
}

void LevelManager::UnlockLevel(int level) {
    // Progress only rises: unlocking 2 when 3 is already reached changes neither the field nor the
    // preference.
    if (CurrentHighestLevel >= level) return;
    CurrentHighestLevel = level;
    Prefs::SetInt(kCurrentHighestLevel, level);
}

// Affects only the map's selection; _levelIndex and _currentLevelData still describe the open
// hospital.
void LevelManager::SetCurrentLevelData(LevelData* levelData) { _mapLevelData.Reset(levelData); }

void LevelManager::WriteClosedMarkers() {
    Prefs::SetInt(kGameClosed, 1);
    Prefs::SetInt(kLastOpenedLevel, _levelIndex);
}

void LevelManager::OnApplicationPause(bool paused) {
    // A paused app may be ended by the system without a quit call, so the markers are written
    // already now. Resuming clears kGameClosed, since the game did not close after all.
    if (paused) WriteClosedMarkers();
    else Prefs::SetInt(kGameClosed, 0);
}

void LevelManager::OnApplicationQuit() {
    WriteClosedMarkers();
    Singleton::OnApplicationQuit();
}

}  // namespace hospital
