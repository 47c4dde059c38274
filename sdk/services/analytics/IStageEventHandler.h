/*
 * Defines how the start, completion and failure of a stage reach one service. The shapes run from
 * a bare stage id to a typed world and stage with a state name, and completion adds a score as the
 * last argument. Overloads differ only in argument types and count, so the ints must keep their
 * declared order.
 */
#pragma once
// One service's handler of stage reports, in six argument shapes each for start, complete and fail.
#include <string>

#include "sdk/services/analytics/IEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class IStageEventHandler : public IEventHandler {
public:
    virtual void StartStage(int stageId) = 0;
    virtual void StartStage(int worldId, int stageId) = 0;
    virtual void StartStage(int worldId, int stageId, const std::string& stateName) = 0;
    virtual void StartStage(const std::string& stageType, int stageId) = 0;
    virtual void StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId) = 0;
    virtual void StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                            const std::string& stateName) = 0;

    // Two ints mean stage and score here, but world and stage in StartStage and FailStage:
    // CompleteStage(3, 5) is stage 3 with score 5, while StartStage(3, 5) is world 3, stage 5.
    virtual void CompleteStage(int stageId, int score) = 0;
    // Dropping the score from this call still compiles, but selects the overload above and turns
    // the stage id into a score.
    virtual void CompleteStage(int worldId, int stageId, int score) = 0;
    virtual void CompleteStage(int worldId, int stageId, const std::string& stateName, int score) = 0;
    virtual void CompleteStage(const std::string& stageType, int stageId, int score) = 0;
    virtual void CompleteStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                               int score) = 0;
    virtual void CompleteStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                               const std::string& stateName, int score) = 0;

    virtual void FailStage(int stageId) = 0;
    virtual void FailStage(int worldId, int stageId) = 0;
    virtual void FailStage(int worldId, int stageId, const std::string& stateName) = 0;
    virtual void FailStage(const std::string& stageType, int stageId) = 0;
    virtual void FailStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId) = 0;
    virtual void FailStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                           const std::string& stateName) = 0;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
