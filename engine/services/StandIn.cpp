#include "engine/services/StandIn.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/scene/ProjectSettings.h"

namespace engine::services {

namespace {

Routine Deliver(std::string service, std::string notice, double seconds, std::function<void()> fn) {
    if (seconds > 0) co_await RealSeconds(static_cast<float>(seconds));
    else co_await NextFrame();
    StandIn::Guard(service, notice, fn);
}

}  // namespace

Json StandIn::Section(std::string_view service) {
    const Json& all = ProjectSettings::Get().standIns;
    auto it = all.find(std::string(service));
    return it != all.end() && it->is_object() ? *it : Json::object();
}

double StandIn::Number(const Json& section, std::string_view key, double fallback) {
    auto it = section.find(std::string(key));
    return it != section.end() && it->is_number() ? it->get<double>() : fallback;
}

bool StandIn::Flag(const Json& section, std::string_view key, bool fallback) {
    auto it = section.find(std::string(key));
    return it != section.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string StandIn::Text(const Json& section, std::string_view key, std::string fallback) {
    auto it = section.find(std::string(key));
    return it != section.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool StandIn::After(std::string_view service, std::string_view notice, double seconds, std::function<void()> fn) {
    World* world = World::Current();
    if (!world || !fn) return false;
    world->routines().Start(world->AppHost(), Deliver(std::string(service), std::string(notice), seconds, std::move(fn)));
    return true;
}

void StandIn::Guard(std::string_view service, std::string_view notice, const std::function<void()>& fn) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("[" + std::string(service) + "] the callback of " + std::string(notice) + " threw: " + e.what());
    } catch (...) {
        Log::Error("[" + std::string(service) + "] the callback of " + std::string(notice) + " threw");
    }
}

}  // namespace engine::services
