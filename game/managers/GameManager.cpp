/*
 * Handles start-up: a missing preference key marks the first launch, which is reported once, after
 * which the frame rate is set and a routine raises _gameStarted following a short delay. Update
 * only watches the development key for time scaling.
 */
#include "game/managers/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "game/managers/StatController.h"
#include "sdk/services/analytics/AnalyticsHelper.h"

namespace hospital {

void GameManager::Start() {
    if (!engine::Prefs::HasKey(kFirstTimeOpenGame)) {
        Halvern::DudozaDed::Analytics::AnalyticsHelper::SendFunnel_Open("firstopen");
        if (auto* stats = StatController::Instance()) stats->SendStageStart(1001);
        else engine::Log::Warning("GameManager: no StatController in the scene; stage 1001 not sent");
        // Written even when the stage could not be sent, so that report is not tried again on the
        // next launch.
        engine::Prefs::SetInt(kFirstTimeOpenGame, 1);
    }
    engine::Application::SetTargetFrameRate(60);
    StartRoutine(MarkStarted());
}

engine::Routine GameManager::MarkStarted() {
    co_await engine::Seconds(0.5f);
    _gameStarted = true;
}

void GameManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::S)) engine::Time::SetTimeScale(10.f);
    if (engine::Input::GetKeyUp(engine::KeyCode::S)) engine::Time::SetTimeScale(1.f);
}

}  // namespace hospital
