#pragma once
// Reads and writes the session record "session_data.json" (indented JSON) in the persistent data
// folder. Writes replace the file atomically, so a kill during a write leaves the previous record.
// A file that cannot be read as a record is renamed to "session_data.json.damaged" (or
// ".damaged-N"), reported once, and treated as absent.
//
// The ...At forms take the path, for the tracker's thread, which must not touch the engine's
// resettable statics.
#include <optional>
#include <string>

#include "sdk/services/session/SessionData.h"

namespace Halvern::Core::AnalyticsV2 {

class SessionFileManager {
public:
    static constexpr const char* FileName = "session_data.json";

    // Persistent data folder combined with the file name, fixed on first use.
    static const std::string& FilePath();

    // None when there is no file or it is unreadable ("Failed to load session data: ..." at info
    // level).
    static std::optional<SessionData> LoadSessionData();
    static std::optional<SessionData> LoadSessionDataAt(const std::string& path);
    // Sets elapsedTime to sessionDuration and writes the record; a failure logs "Failed to save
    // session data: ..." at info level and gives false.
    static bool SaveSessionData(SessionData& data, SessionData::Ticks sessionDuration);
    static bool SaveSessionDataAt(const std::string& path, SessionData& data, SessionData::Ticks sessionDuration);

    SessionFileManager() = delete;
};

}  // namespace Halvern::Core::AnalyticsV2
