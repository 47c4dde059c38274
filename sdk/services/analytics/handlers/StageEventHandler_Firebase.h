#pragma once
// Stage reports as the analytics backend's "level_start" and "level_end", sent only while the
// backend is ready. The last start (world, stage, state, time) is kept whether or not it was sent,
// so an end of the same stage carries "timespent" in seconds of the wall clock.
#include <string>

#include "engine/io/Clock.h"
#include "sdk/services/analytics/IStageEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class StageEventHandler_Firebase : public IStageEventHandler {
public:
    StageEventHandler_Firebase();

    void StartStage(int stageId) override;
    void StartStage(int worldId, int stageId) override;
    void StartStage(int worldId, int stageId, const std::string& stateName) override;
    void StartStage(const std::string& stageType, int stageId) override;
    void StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId) override;
    void StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId, const std::string& stateName) override;
    void CompleteStage(int stageId, int score) override;
    void CompleteStage(int worldId, int stageId, int score) override;
    void CompleteStage(int worldId, int stageId, const std::string& stateName, int score) override;
    void CompleteStage(const std::string& stageType, int stageId, int score) override;
    void CompleteStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId, int score) override;
    void CompleteStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId, const std::string& stateName, int score) override;
    void FailStage(int stageId) override;
    void FailStage(int worldId, int stageId) override;
    void FailStage(int worldId, int stageId, const std::string& stateName) override;
    void FailStage(const std::string& stageType, int stageId) override;
    void FailStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId) override;
    void FailStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId, const std::string& stateName) override;

private:
    void SendStartEvent(const std::string& world, const std::string& stage, const std::string& stateName);
    void SendEndEvent(const std::string& world, const std::string& stage, const std::string& stateName, bool isComplete);

    engine::Clock::TimePoint _startTime;
    std::string _lastStage;
    std::string _lastWorld;
    std::string _lastStateName;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
