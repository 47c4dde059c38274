/*
 * Converts between typed dates and spans and the text the record stores. Setters format through
 * LocalDateTime and TimeSpanText, and getters parse the text again on each call, so the text is
 * the only state. Reflect ties the members to the JSON that SessionFileManager reads and writes,
 * Create builds a record when none could be loaded, and IsWellFormed decides whether a loaded one
 * may be used.
 */
#include "sdk/services/session/SessionData.h"

#include <random>

namespace Halvern::Core::AnalyticsV2 {

void SessionData::Reflect(engine::TypeBuilder<SessionData>& t) {
    t.Field("sessionStartTime", &SessionData::sessionStartTime)
        .Field("elapsedTime", &SessionData::elapsedTime)
        .Field("sessionCount", &SessionData::sessionCount)
        .Field("sessionId", &SessionData::sessionId)
        .Field("todayPlayTime", &SessionData::todayPlayTime)
        .Field("totalPlayTime", &SessionData::totalPlayTime)
        .Field("currentDate", &SessionData::currentDate)
        .Field("lastSessionEndTime", &SessionData::lastSessionEndTime);
}

SessionData SessionData::Create(const LocalDateTime& now) {
    SessionData d;
    d.SetSessionStartTimeDateTime(now);
    d.SetElapsedTimeSpan(Ticks::zero());
    // Stays 0 because SessionTimeTracker adds 1 when it starts a session, so the first session
    // counts as 1.
    d.sessionCount = 0;
    d.sessionId = NewGuid();
    d.SetTodayPlayTimeSpan(Ticks::zero());
    d.SetTotalPlayTimeSpan(Ticks::zero());
    d.currentDate = now.ToDateText();
    d.SetLastSessionEndTimeDateTime(now);
    return d;
}

// The parsed values are dropped, as only success matters. sessionCount is not checked here.
bool SessionData::IsWellFormed() const {
    LocalDateTime date;
    Ticks span;
    std::chrono::sys_days day;
    return LocalDateTime::TryParseRoundTrip(sessionStartTime, date) && TimeSpanText::TryParse(elapsedTime, span) &&
           IsGuid(sessionId) && TimeSpanText::TryParse(todayPlayTime, span) &&
           TimeSpanText::TryParse(totalPlayTime, span) && LocalDateTime::TryParseDate(currentDate, day) &&
           LocalDateTime::TryParseRoundTrip(lastSessionEndTime, date);
}

LocalDateTime SessionData::SessionStartTimeDateTime() const {
    LocalDateTime v;
    LocalDateTime::TryParseRoundTrip(sessionStartTime, v);
    return v;
}

LocalDateTime SessionData::LastSessionEndTimeDateTime() const {
    LocalDateTime v;
    LocalDateTime::TryParseRoundTrip(lastSessionEndTime, v);
    return v;
}

SessionData::Ticks SessionData::Span(const std::string& text) {
    Ticks v;
    TimeSpanText::TryParse(text, v);
    return v;
}

std::string SessionData::NewGuid() {
    std::random_device rd;
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 4) {
        const unsigned v = rd();
        for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<unsigned char>(v >> (8 * k));
    }
    // The masks keep the low bits and force the high ones: 0xF3 in byte 6 becomes 0x43, and 0xFF
    // in byte 8 becomes 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        // Hyphens before these bytes land at text positions 8, 13, 18 and 23, where IsGuid expects
        // them; 32 digits and 4 hyphens make 36.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0xF];
    }
    return out;
}

// Checks the form only: upper-case digits and other version numbers pass, though NewGuid makes
// neither.
bool SessionData::IsGuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

}  // namespace Halvern::Core::AnalyticsV2
