#pragma once
// The one gate of the automatic tutorial funnel, shared by the game-facing helper and the stage
// funnel handler: stages 1 to the settings' last auto-funnel stage pass; none below 1 does.
namespace Halvern::Core::AnalyticsV2::Handlers {

class StageFunnelGate {
public:
    static bool Passes(int stageId);

    StageFunnelGate() = delete;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers
