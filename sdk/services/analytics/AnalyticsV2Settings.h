#pragma once
// The fan-out's settings asset "Halvern/AnalyticsV2Settings": the stage auto-funnel switch and its
// last stage, and the prefixes and attribution keys of the stage handlers. Stored values replace
// the defaults below.
#include <string>

#include "engine/core/Asset.h"

namespace Halvern::Core::AnalyticsV2 {

class AnalyticsV2Settings : public engine::Asset {
    ENGINE_TYPE(AnalyticsV2Settings, engine::Asset, "Halvern.Core.AnalyticsV2.AnalyticsV2Settings")
public:
    static constexpr const char* kResourcePath = "Halvern/AnalyticsV2Settings";

    struct _StageSettings {
        std::string _prefix_world = "world";
        std::string _prefix_stage = "stage";
        std::string _adjust_world = "world";
        std::string _adjust_stage = "stage";
        const std::string& Prefix_World() const { return _prefix_world; }
        const std::string& Prefix_Stage() const { return _prefix_stage; }
        const std::string& AdjustKey_World() const { return _adjust_world; }
        const std::string& AdjustKey_Stage() const { return _adjust_stage; }
        static void Reflect(engine::TypeBuilder<_StageSettings>& t);
    };

    static void Reflect(engine::TypeBuilder<AnalyticsV2Settings>& t);

    bool UseStageAutoFunnel() const { return _useStageAutoFunnel; }
    int AutoFunnelLastStage() const { return _autoFunnelLastStage; }
    const _StageSettings& StageSettings() const { return _stageSetting; }

    bool _useLog = true;  // read by nothing
    bool _useStageAutoFunnel = true;
    int _autoFunnelLastStage = 5;  // [Units: stage number]
    _StageSettings _stageSetting;
};

}  // namespace Halvern::Core::AnalyticsV2
