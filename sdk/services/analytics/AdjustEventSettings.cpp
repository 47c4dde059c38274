/*
 * Loads the attribution token asset, indexes its records and answers token lookups from the
 * indexes. A TryGet call goes through Instance(), which hands back the held asset or loads it and
 * runs BuildSets, and then searches one of three maps. The lists are what Reflect registers; the
 * maps are derived from them and are not registered. The held reference and the error flag live in
 * one static state, so lookups need no set-up call first.
 */
#include "sdk/services/analytics/AdjustEventSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/scene/Resources.h"

namespace Halvern::Core::AnalyticsV2 {

namespace {
struct State {
    engine::Ref<AdjustEventSettings> instance;
    bool reportedMissing = false;
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }
}  // namespace

void AdjustEventSettings::FirstOpenEventInfo::Reflect(engine::TypeBuilder<FirstOpenEventInfo>& t) {
    t.Field("FirstOpenStyleEnum", &FirstOpenEventInfo::FirstOpenStyleEnum).Field("EventToken", &FirstOpenEventInfo::EventToken);
}
void AdjustEventSettings::SpecificValueEventInfo::Reflect(engine::TypeBuilder<SpecificValueEventInfo>& t) {
    t.Field("ValueStyleEnum", &SpecificValueEventInfo::ValueStyleEnum)
        .Field("ActionStyleEnum", &SpecificValueEventInfo::ActionStyleEnum)
        .Field("Value", &SpecificValueEventInfo::Value)
        .Field("EventToken", &SpecificValueEventInfo::EventToken);
}
void AdjustEventSettings::IapEventInfo::Reflect(engine::TypeBuilder<IapEventInfo>& t) {
    t.Field("ActionStyleEnum", &IapEventInfo::ActionStyleEnum).Field("EventToken", &IapEventInfo::EventToken);
}
// Registers the three source lists alone; a new list needs an entry here and a matching loop in
// BuildSets before a lookup can find its records.
void AdjustEventSettings::Reflect(engine::TypeBuilder<AdjustEventSettings>& t) {
    t.Field("_firstOpenEventInfos", &AdjustEventSettings::_firstOpenEventInfos)
        .Field("_specificValueEventInfos", &AdjustEventSettings::_specificValueEventInfos)
        .Field("_iapEventInfos", &AdjustEventSettings::_iapEventInfos);
}

AdjustEventSettings* AdjustEventSettings::Instance() {
    State& s = TheState();
    if (AdjustEventSettings* loaded = s.instance.Get()) return loaded;
    // Registration comes before the load, so the type is known when the asset is read.
    engine::TypeRegistry::Register<AdjustEventSettings>();
    if (engine::Resources::Exists(RESOURCE_PATH)) s.instance = engine::Resources::Load<AdjustEventSettings>(RESOURCE_PATH);
    if (!s.instance) {
        if (!s.reportedMissing)
            engine::Log::Error(std::string("[AnalyticsV2.AdjustEventSettings] the attribution event settings \"") +
                               RESOURCE_PATH + "\" are missing or unreadable");
        s.reportedMissing = true;
        // Nothing is cached on failure, so the next call tries the load again.
        return nullptr;
    }
    s.instance->BuildSets();
    return s.instance.Get();
}

// Style numbers 1 and 23 with value 4 give "1_23_4", while 12 and 3 with 4 give "12_3_4"; without
// the separators both would read 1234. BuildSets and the lookup share this function, so stored and
// searched keys have the same format.
std::string AdjustEventSettings::SpecificKey(ESpecificValueStyle v, ESpecificActionStyle a, int value) {
    return std::to_string(static_cast<int>(v)) + "_" + std::to_string(static_cast<int>(a)) + "_" + std::to_string(value);
}

void AdjustEventSettings::BuildSets() {
    if (_built) return;
    _built = true;
    for (auto& r : _firstOpenEventInfos)
        if (r.FirstOpenStyleEnum != EFirstOpenStyle::Unknown) _firstOpenEventInfoSet[r.FirstOpenStyleEnum] = r;
    for (auto& r : _specificValueEventInfos)
        if (r.ValueStyleEnum != ESpecificValueStyle::Unknown && r.ActionStyleEnum != ESpecificActionStyle::Unknown)
            _specificValueEventInfoSet[SpecificKey(r.ValueStyleEnum, r.ActionStyleEnum, r.Value)] = r;
    // Purchase records also need a token here, unlike the two loops above, so a purchase lookup
    // that succeeds gives a non-empty token.
    for (auto& r : _iapEventInfos)
        if (r.ActionStyleEnum != EIapActionStyle::Unknown && !r.EventToken.empty()) _iapEventInfoSet[r.ActionStyleEnum] = r;
}

bool AdjustEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style, std::string& token) {
    // Cleared before any early return, so a failed lookup can't leave the caller's previous token
    // in place.
    token.clear();
    AdjustEventSettings* s = Instance();
    if (!s) return false;
    auto it = s->_firstOpenEventInfoSet.find(style);
    if (it == s->_firstOpenEventInfoSet.end()) return false;
    token = it->second.EventToken;
    return true;
}

bool AdjustEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle,
                                                   int value, std::string& token) {
    token.clear();
    AdjustEventSettings* s = Instance();
    if (!s) return false;
    auto it = s->_specificValueEventInfoSet.find(SpecificKey(valueStyle, actionStyle, value));
    if (it == s->_specificValueEventInfoSet.end()) return false;
    token = it->second.EventToken;
    return true;
}

bool AdjustEventSettings::TryGetIapEventToken(EIapActionStyle style, std::string& token) {
    token.clear();
    AdjustEventSettings* s = Instance();
    if (!s) return false;
    auto it = s->_iapEventInfoSet.find(style);
    if (it == s->_iapEventInfoSet.end()) return false;
    token = it->second.EventToken;
    return true;
}

}  // namespace Halvern::Core::AnalyticsV2
