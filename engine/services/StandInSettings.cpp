/*
 * Merges two layers of settings, the project's and then the overrides, and reads typed values out
 * of the result. The overrides are shared state behind a mutex; each read builds its own merged
 * copy, which the caller can use after the lock is gone.
 */
#include "engine/services/StandInSettings.h"

#include <mutex>

#include "engine/core/Statics.h"
#include "engine/scene/ProjectSettings.h"

namespace engine::services {
namespace {
struct SettingsState {
    std::mutex mutex;
    Json overrides = Json::object();
};
Static<SettingsState> g_state;
SettingsState& TheState() { return g_state.Get(); }
}  // namespace

Json StandInSettings::Of(std::string_view standIn) {
    const std::string name(standIn);
    Json out = Json::object();
    const Json& fromProject = ProjectSettings::Get().standIns;
    if (fromProject.is_object() && fromProject.contains(name) && fromProject[name].is_object()) out = fromProject[name];
    std::lock_guard lock(TheState().mutex);
    const Json& over = TheState().overrides;
    // Members are replaced whole, not merged deeper: {"a": 1, "b": true} under an override {"a":
    // 0} gives {"a": 0, "b": true}.
    if (over.contains(name))
        for (auto& [k, v] : over[name].items()) out[k] = v;
    return out;
}

void StandInSettings::Override(std::string_view standIn, const Json& members) {
    std::lock_guard lock(TheState().mutex);
    Json& slot = TheState().overrides[std::string(standIn)];
    if (!slot.is_object()) slot = Json::object();
    // Repeated calls add up: members set earlier and not named now keep their values.
    for (auto& [k, v] : members.items()) slot[k] = v;
}

double StandInSettings::Number(std::string_view standIn, std::string_view member, double fallback) {
    Json s = Of(standIn);
    auto it = s.find(std::string(member));
    // Kinds are not converted, so the string "2" gives the fallback.
    return it != s.end() && it->is_number() ? it->get<double>() : fallback;
}

bool StandInSettings::Flag(std::string_view standIn, std::string_view member, bool fallback) {
    Json s = Of(standIn);
    auto it = s.find(std::string(member));
    return it != s.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace engine::services
