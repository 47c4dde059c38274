#pragma once
// The session record, stored as "session_data.json". Every field but sessionCount is text:
// dates in the round-trip form "o" of local time, spans in the constant form ("1.02:03:04"),
// the current date as "yyyy-MM-dd" and the session id as a lower-case hyphenated GUID.
#include <string>

#include "engine/core/Reflect.h"
#include "sdk/services/records/LocalDateTime.h"
#include "sdk/services/records/TimeSpanText.h"

namespace Halvern::Core::AnalyticsV2 {

class SessionData {
public:
    using Ticks = TimeSpanText::Ticks;

    std::string sessionStartTime;
    std::string elapsedTime;
    int sessionCount = 0;
    std::string sessionId;
    std::string todayPlayTime;
    std::string totalPlayTime;
    std::string currentDate;
    std::string lastSessionEndTime;

    static void Reflect(engine::TypeBuilder<SessionData>& t);

    // A fresh record: every span zero, count 0, a new id, today's date, start and end now.
    static SessionData Create(const LocalDateTime& now);
    // Every text field holds its form (what a record read from a file must satisfy).
    bool IsWellFormed() const;

    // Typed views; a get of a malformed text gives the minimum date, a zero span or empty text.
    LocalDateTime SessionStartTimeDateTime() const;
    void SetSessionStartTimeDateTime(const LocalDateTime& v) { sessionStartTime = v.ToRoundTrip(); }
    Ticks ElapsedTimeSpan() const { return Span(elapsedTime); }
    void SetElapsedTimeSpan(Ticks v) { elapsedTime = TimeSpanText::Format(v); }
    std::string SessionIdGuid() const { return IsGuid(sessionId) ? sessionId : std::string(); }
    void SetSessionIdGuid(std::string v) { sessionId = std::move(v); }
    Ticks TodayPlayTimeSpan() const { return Span(todayPlayTime); }
    void SetTodayPlayTimeSpan(Ticks v) { todayPlayTime = TimeSpanText::Format(v); }
    Ticks TotalPlayTimeSpan() const { return Span(totalPlayTime); }
    void SetTotalPlayTimeSpan(Ticks v) { totalPlayTime = TimeSpanText::Format(v); }
    LocalDateTime LastSessionEndTimeDateTime() const;
    void SetLastSessionEndTimeDateTime(const LocalDateTime& v) { lastSessionEndTime = v.ToRoundTrip(); }

    // A random (version 4) GUID: 36 characters, lower-case hexadecimal with hyphens.
    static std::string NewGuid();
    static bool IsGuid(const std::string& text);

private:
    static Ticks Span(const std::string& text);
};

}  // namespace Halvern::Core::AnalyticsV2
