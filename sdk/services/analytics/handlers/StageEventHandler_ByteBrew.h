/*
 * Declares a stage handler with one overload for each way a caller can name a stage: by ids alone,
 * with a state, or with type names. Starts, completions and failures offer the same six forms, and
 * a completion adds a score at the end.
 */
#pragma once
// Stage reports as the A/B service's progression events: environment "<world type>_<world id>",
// stage "<stage type>_<stage id>", the score as the value of completions. The state is never sent.
#include <string>

#include "sdk/services/analytics/IStageEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class StageEventHandler_ByteBrew : public IStageEventHandler {
public:
    void StartStage(int stageId) override;
    void StartStage(int worldId, int stageId) override;
    void StartStage(int worldId, int stageId, const std::string& stateName) override;
    void StartStage(const std::string& stageType, int stageId) override;
    void StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId) override;
    void StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId, const std::string& stateName) override;
    // Mind the argument order: CompleteStage(2, 7) means stage 2 with score 7, while StartStage(2,
    // 7) and FailStage(2, 7) mean stage 7 of world 2. The compiler cannot tell a mix-up, since all
    // are ints.
    void CompleteStage(int stageId, int score) override;
    // A completion within a world needs three ints: world, stage, score.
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
