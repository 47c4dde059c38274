#pragma once
// What every outside-service stand-in shares: its settings section of content/project.json
// ("standIns"), answers handed to the main loop after a delay, and the boundary where a caller's
// callback that throws is caught and logged (an outside SDK never lets it unwind into itself).
//
// Delays count unscaled time, as a service's own clock does not stop with the game's time scale.
// Answers ride on the current world's routines: a world that ends drops the answers still due.
#include <functional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace engine::services {

class StandIn {
public:
    // The stand-in's section of the project settings, an empty object when there is none.
    static Json Section(std::string_view service);
    // A number of the section; `fallback` when it is missing or not a number.
    static double Number(const Json& section, std::string_view key, double fallback);
    static bool Flag(const Json& section, std::string_view key, bool fallback);
    static std::string Text(const Json& section, std::string_view key, std::string fallback);

    // Runs `fn` on the main loop once `seconds` of unscaled time have passed (at least the next
    // frame), under Guard. Without a world nothing runs, and false is returned.
    static bool After(std::string_view service, std::string_view notice, double seconds, std::function<void()> fn);
    // Runs `fn` now; an exception is logged as an error naming the service and the notice.
    static void Guard(std::string_view service, std::string_view notice, const std::function<void()>& fn);

    StandIn() = delete;
};

}  // namespace engine::services
