/*
 * Declares a stage handler that has no fields: a call is answered from its arguments and the
 * settings, so there is no order of calls to keep and nothing to reset. The overloads differ in
 * how the caller names the stage: by number, with a world, with type texts, or with a state.
 */
#pragma once
// The automatic tutorial funnel: design events of the game-analytics SDK for the stages from 1
// to the settings' last auto-funnel stage. Stage 1 (world 1, stage 1 with a world) starts as
// FirstOpen. Fails send nothing.
#include <string>

#include "sdk/services/analytics/IStageEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

// Take care with the overloads that differ only in their number of ints. StartStage(1, 2) means
// world 1, stage 2, but CompleteStage(1, 2) means stage 1 with score 2; a completion with a world
// needs three, as in CompleteStage(1, 2, 50).
class StageEventHandler_Funnel : public IStageEventHandler {
public:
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
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
