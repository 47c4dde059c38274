/*
 * Loads and saves the session record as JSON. Loading gives a record only if the file can be read,
 * converts and passes IsWellFormed; otherwise the result is empty and the caller starts afresh.
 * The functions without a path pass FilePath to the ...At forms, which do the work.
 */
#include "sdk/services/session/SessionFileManager.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace Halvern::Core::AnalyticsV2 {

namespace {

struct FileState {
    std::string path = engine::Paths::Combine(engine::Paths::PersistentDataPath(), SessionFileManager::FileName);
};
engine::Static<FileState> g_state;
FileState& TheState() { return g_state.Get(); }

}  // namespace

const std::string& SessionFileManager::FilePath() { return TheState().path; }

std::optional<SessionData> SessionFileManager::LoadSessionData() { return LoadSessionDataAt(FilePath()); }

std::optional<SessionData> SessionFileManager::LoadSessionDataAt(const std::string& path) {
    // A missing file, as on a first start, returns before the rename and the log line below.
    if (!engine::Files::Exists(path)) return std::nullopt;
    std::string error;
    SessionData data;
    if (auto text = engine::Files::ReadAll(path)) {
        if (engine::FromJson(*text, data, &error)) {
            if (data.IsWellFormed()) return data;
            error = "a field does not hold its date, span or id form";
        }
    } else {
        error = "the file cannot be read";
    }
    // Read, conversion and form failures all meet here. Moving the file away keeps the next save
    // from overwriting it; if the move fails, the message leaves out the new name.
    std::string kept;
    if (auto moved = engine::Files::MoveAside(path, ".damaged")) kept = "; the file is kept as " + *moved;
    engine::Log::Info("Failed to load session data: " + error + kept);
    return std::nullopt;
}

bool SessionFileManager::SaveSessionData(SessionData& data, SessionData::Ticks sessionDuration) {
    return SaveSessionDataAt(FilePath(), data, sessionDuration);
}

bool SessionFileManager::SaveSessionDataAt(const std::string& path, SessionData& data, SessionData::Ticks sessionDuration) {
    // Changes the caller's record before the write, so the new span stays even when saving fails.
    data.SetElapsedTimeSpan(sessionDuration);
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty()) engine::Files::EnsureDirectory(folder);
    if (!engine::Files::WriteAtomic(path, engine::ToJson(data, true))) {
        engine::Log::Info("Failed to save session data: the file " + path + " could not be written");
        return false;
    }
    return true;
}

}  // namespace Halvern::Core::AnalyticsV2
