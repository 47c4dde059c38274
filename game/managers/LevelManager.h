#pragma once
// Knows which hospital is open, owns the per-hospital key prefix, keeps the highest hospital
// reached, sends the player back to the hospital that was open when the app was last closed, opens
// other hospitals and the map through the SceneLoader, and writes the closed-app markers.
//
// Per-hospital preference keys are LevelIndexString() followed directly by the rest of the key
// ("2Progression", "1" + a bed's name). A "LastOpenedLevel" that names no hospital in the build
// list is not opened: the hospital stays, with one warning.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/common/Singleton.h"
#include "game/data/LevelData.h"

namespace hospital {

class LevelManager : public Singleton<LevelManager> {
    ENGINE_TYPE(LevelManager, Singleton<LevelManager>, "hospital.LevelManager")
public:
    static constexpr const char* kLastOpenedLevel = "LastOpenedLevel";
    static constexpr const char* kGameClosed = "GameClosed";
    static constexpr const char* kCurrentHighestLevel = "CurrentHighestLevel";
    static constexpr const char* kFirstTimeEnterLevel2 = "FirstTimeEnterLevel2";
    static constexpr const char* kHighestLevel = "HighestLevel";

    static void Reflect(engine::TypeBuilder<LevelManager>& t);

    int LevelIndex() const { return _levelIndex; }
    // The hospital number in decimal digits: the prefix of every per-hospital key.
    std::string LevelIndexString() const { return std::to_string(_levelIndex); }
    LevelData* MapLevelData() const { return _mapLevelData.Get(); }

    // The open hospital's own number only closes the map; another one is loaded behind the slide
    // (nothing happens without a SceneLoader).
    void OpenLevel(int levelToLoad);
    void OpenMapScene();
    void CloseMapScene();
    // Raises CurrentHighestLevel (and its key) when `level` is higher.
    void UnlockLevel(int level);
    void SetCurrentLevelData(LevelData* levelData);

    // Whether a build index names a hospital scene (not the loading scene, not the map).
    static bool IsHospitalBuildIndex(int buildIndex);

    int CurrentHighestLevel = 0;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void WriteClosedMarkers();
    void ShowHospital(bool visible);

    int _levelIndex = 0;
    engine::Ref<LevelData> _currentLevelData;
    engine::Ref<LevelData> _mapLevelData;
    engine::Ref<engine::Object> _mainCanvases;
    engine::Ref<engine::Object> _mainLight;
    engine::Ref<engine::ui::Button> _mapButton;
};

}  // namespace hospital
