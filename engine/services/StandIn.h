#pragma once
// What every outside-service stand-in shares: its settings, answers handed back after a delay, and
// the boundary where a caller's callback that throws is caught and logged (an outside SDK never
// lets it unwind into itself).
//
// Settings: a stand-in's section is the member of its name in content/project.json's "standIns"
// (`--stand-ins FILE` replaces whole sections by name). A test may replace a whole section
// (Configure) or lay members over it (Override) until the next Statics reset. A missing section
// reads as an empty object, a missing or wrong-kind value as the caller's fallback.
//
// Answers: delays count unscaled seconds from the call, as a service's own clock does not stop
// with the game's time scale, and an answer never comes inside the call that asked for it (one
// frame at least). They ride on the current world's routines, so headless runs repeat exactly; a
// world that ends drops the answers still due, and without a world nothing is delivered.
#include <functional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace engine::services {

class StandIn {
public:
    // The stand-in's settings (an object, possibly empty). Safe from any thread.
    static Json Section(std::string_view service);
    // Replaces the section for this run (tests).
    static void Configure(std::string_view service, Json section);
    // Members given here win over the section until the next reset (tests).
    static void Override(std::string_view service, const Json& members);

    // A value of a section; `fallback` when it is missing or of another kind.
    static double Number(const Json& section, std::string_view key, double fallback);
    static bool Flag(const Json& section, std::string_view key, bool fallback);
    static std::string Text(const Json& section, std::string_view key, std::string fallback);

    // Runs `fn` on the main loop once `seconds` of unscaled time have passed (at least the next
    // frame), under Guard. False, and nothing runs, without a world.
    static bool After(std::string_view service, std::string_view notice, double seconds, std::function<void()> fn);
    // As After, but `fn` runs on a thread of its own, as SDKs that call back from their own threads
    // do. The frame that releases it waits for that thread, so whatever it hands to the main loop
    // arrives on the same frame in every run.
    static bool AfterOnWorker(std::string_view service, std::string_view notice, double seconds,
                              std::function<void()> fn);
    // Runs `fn` now; an exception is logged as an error naming the service and the notice.
    static void Guard(std::string_view service, std::string_view notice, const std::function<void()>& fn);

    StandIn() = delete;
};

}  // namespace engine::services
