#pragma once
// Reports the first launch ever ("firstopen" and stage 1001, then "FirstTimeOpenGame" = 1), sets
// 60 frames per second, and raises GameStarted 0.5 s (scaled) after it started. Development
// keys: S held runs the game ten times as fast.
#include "game/common/Singleton.h"

namespace hospital {

class GameManager : public Singleton<GameManager> {
    ENGINE_TYPE(GameManager, Singleton<GameManager>, "hospital.GameManager")
public:
    static constexpr const char* kFirstTimeOpenGame = "FirstTimeOpenGame";

    static void Reflect(engine::TypeBuilder<GameManager>& t) {
        t.Field("_interactionSpeedMultiplier", &GameManager::_interactionSpeedMultiplier);
    }

    // Unlock times are divided by it, treatment speeds multiplied with it.
    float InteractionSpeedMultiplier() const { return _interactionSpeedMultiplier; }
    bool GameStarted() const { return _gameStarted; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine MarkStarted();

    float _interactionSpeedMultiplier = 1.f;  // [Limit: > 0]
    bool _gameStarted = false;
};

}  // namespace hospital
