#include "engine/services/StandIn.h"

#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/scene/ProjectSettings.h"

namespace engine::services {

namespace {

struct SettingsState {
    std::mutex mutex;
    Json replaced = Json::object();
    Json overrides = Json::object();
};
Static<SettingsState> g_settings;
SettingsState& TheSettings() { return g_settings.Get(); }

// The strings and the callback are taken by value because the coroutine outlives the call that
// started it; views would dangle after the wait.
Routine Deliver(std::string service, std::string notice, double seconds, std::function<void()> fn) {
    // A zero or negative delay still waits for the next frame, so the answer cannot arrive inside
    // the request.
    if (seconds > 0) co_await RealSeconds(static_cast<float>(seconds));
    else co_await NextFrame();
    StandIn::Guard(service, notice, fn);
}

// The caller passes the kind test as a member pointer. With is_number, 1 reads as 1.0, while the
// string "1" gives nullopt and so the fallback.
template <class T, class Pred>
std::optional<T> ValueOf(const Json& section, std::string_view key, Pred isKind) {
    auto it = section.find(std::string(key));
    if (it == section.end() || !((*it).*isKind)()) return std::nullopt;
    return it->template get<T>();
}

}  // namespace

Json StandIn::Section(std::string_view service) {
    const std::string name(service);
    SettingsState& s = TheSettings();
    std::lock_guard lock(s.mutex);
    Json out = Json::object();
    // A replacement hides the project's section entirely, even when it is empty. With {"fails":
    // true, "delay": 0.3} in the project, Configure {"delay": 1} and Override {"fails": false},
    // the result is {"delay": 1, "fails": false}.
    if (auto it = s.replaced.find(name); it != s.replaced.end()) {
        out = *it;
    } else {
        const Json& all = ProjectSettings::Get().standIns;
        if (auto p = all.find(name); p != all.end() && p->is_object()) out = *p;
    }
    if (auto o = s.overrides.find(name); o != s.overrides.end())
        for (auto& [k, v] : o->items()) out[k] = v;
    return out;
}

void StandIn::Configure(std::string_view service, Json section) {
    SettingsState& s = TheSettings();
    std::lock_guard lock(s.mutex);
    // Anything but an object is stored as an empty one, which makes every value fall back.
    s.replaced[std::string(service)] = section.is_object() ? std::move(section) : Json::object();
}

void StandIn::Override(std::string_view service, const Json& members) {
    SettingsState& s = TheSettings();
    std::lock_guard lock(s.mutex);
    Json& slot = s.overrides[std::string(service)];
    // A service seen for the first time gets a null entry from operator[], which has to become an
    // object before members are set. Earlier overrides stay unless the same member is given again.
    if (!slot.is_object()) slot = Json::object();
    if (members.is_object())
        for (auto& [k, v] : members.items()) slot[k] = v;
}

double StandIn::Number(const Json& section, std::string_view key, double fallback) {
    return ValueOf<double>(section, key, &Json::is_number).value_or(fallback);
}

bool StandIn::Flag(const Json& section, std::string_view key, bool fallback) {
    return ValueOf<bool>(section, key, &Json::is_boolean).value_or(fallback);
}

std::string StandIn::Text(const Json& section, std::string_view key, std::string fallback) {
    return ValueOf<std::string>(section, key, &Json::is_string).value_or(std::move(fallback));
}

bool StandIn::After(std::string_view service, std::string_view notice, double seconds, std::function<void()> fn) {
    World* world = World::Current();
    if (!world || !fn) return false;
    world->routines().Start(world->AppHost(), Deliver(std::string(service), std::string(notice), seconds, std::move(fn)));
    return true;
}

bool StandIn::AfterOnWorker(std::string_view service, std::string_view notice, double seconds,
                            std::function<void()> fn) {
    if (!fn) return false;
    return After(service, notice, seconds,
                 [service = std::string(service), notice = std::string(notice), fn = std::move(fn)] {
                     // Guard must run inside the thread, since an exception leaving a thread
                     // function ends the process. Capturing by reference works because the join
                     // below comes before the captured values can go away.
                     std::thread worker([&] { Guard(service, notice, fn); });
                     worker.join();
                 });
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
