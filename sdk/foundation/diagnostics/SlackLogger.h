#pragma once
// Reports errors of development builds to the developers' chat channel: a main message with the
// error text, a reply in its thread with device facts and the call stack, and a screenshot in the
// thread; before that it raises the build's error flag in the development database. An error is
// reported once per run for its text and stack together.
//
// The chat host, the bot token and the database address come from the build settings; the token
// and the address are kept out of the repository (local asset or environment) and never logged.
// Without a token nothing is sent; without a database address no flag is raised. Nothing is sent
// outside development builds. An answer that is not the chat service's (no message stamp) ends
// the report after its log line. Every line written here is an info line, so reporting never
// reports itself. Main loop only; each report runs as its own routine on the app object.
#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace Halvern {

class SlackLogger {
public:
    static constexpr const char* JNN_COLOR = "color";
    static constexpr const char* JNN_TITLE = "title";
    static constexpr const char* JNN_TEXT = "text";
    static constexpr const char* JNN_THREAD_TS = "ts";

    static void Init();
    static bool IsInited();
    static void Send(std::string_view condition, std::string_view stackTrace);
    // PUT "1" under "error_log/<app id>/<aos|ios>/<version>.json"; the answer is not waited for.
    static void SendErrorEvent();
    static std::string SlackChannelId();
    static std::string SlackUserId();
    // The first line of the main message.
    static std::string EnvironmentLine();
    static int ReportedCount();

    static engine::Routine Co_Send(std::string condition, std::string stackTrace);

    SlackLogger() = delete;
};

}  // namespace Halvern
