/*
 * Offers game code the same eighteen stage calls that IStageEventHandler defines, and sends each
 * to the registered handlers. The class does not derive from that interface, so the compiler does
 * not compare the two sets: a new shape has to be added to the interface, to this class and to the
 * handlers.
 */
#pragma once
// The stage reports' delegator: StageEventHandler_GameAnalytics, StageEventHandler_Firebase, StageEventHandler_Adjust, StageEventHandler_Funnel, StageEventHandler_ByteBrew (the funnel handler only while the settings' UseStageAutoFunnel is true).
#include <string>

#include "sdk/services/analytics/EventDelegator.h"
#include "sdk/services/analytics/IStageEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

class StageEventDelegator : public EventDelegator<Handlers::IStageEventHandler> {
public:
    void StartStage(int stageId);
    void StartStage(int worldId, int stageId);
    void StartStage(int worldId, int stageId, const std::string& stateName);
    void StartStage(const std::string& stageType, int stageId);
    void StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId);
    void StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId, const std::string& stateName);
    // The score is the last argument in the six CompleteStage shapes; without it, the remaining
    // arguments are those of the matching StartStage.
    void CompleteStage(int stageId, int score);
    void CompleteStage(int worldId, int stageId, int score);
    void CompleteStage(int worldId, int stageId, const std::string& stateName, int score);
    void CompleteStage(const std::string& stageType, int stageId, int score);
    void CompleteStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId, int score);
    void CompleteStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId, const std::string& stateName, int score);
    // Same argument lists as StartStage, so a caller can report a failure with the values it used
    // for the start.
    void FailStage(int stageId);
    void FailStage(int worldId, int stageId);
    void FailStage(int worldId, int stageId, const std::string& stateName);
    void FailStage(const std::string& stageType, int stageId);
    void FailStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId);
    void FailStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId, const std::string& stateName);

protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    // The one step here that may add nothing, since it depends on a setting; the other four add
    // their handler unconditionally.
    void TryAddFunnel() override;
    void TryAddByteBrew() override;
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator
