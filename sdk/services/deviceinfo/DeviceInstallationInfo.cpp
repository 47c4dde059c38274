/*
 * Keeps the moment of the first run and the distinct days on which the application was opened, and
 * derives day counts from them. The first access through TheState loads the file and stamps a
 * missing installation date, so callers need no set-up call. LoadInfo and SaveInfo work on g_state
 * directly because TheState itself calls them. A newly recorded day is written to the file at
 * once.
 */
#include "sdk/services/deviceinfo/DeviceInstallationInfo.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace Halvern::Core::AnalyticsV2 {

namespace {

struct State {
    bool ready = false;
    std::string path = engine::Paths::Combine(engine::Paths::PersistentDataPath(), DeviceInstallationInfo::InfoFileName);
    LocalDateTime installationDate;  // the minimum value: unknown
    std::vector<std::string> accessedDates;
    std::chrono::sys_days lastCheckedDate{};
};

engine::Static<State> g_state;

// Loaded (and the installation date stamped) on first use.
State& TheState() {
    State& s = g_state.Get();
    if (!s.ready) {
        // Set before the load, so a call that comes back here meanwhile gets the state instead of
        // starting a second load.
        s.ready = true;
        DeviceInstallationInfo::LoadInfo();
        // Reached with no file, with a damaged one, and with a readable record whose date is
        // empty; in the last case the accessed dates are kept.
        if (s.installationDate.IsMinValue()) {
            s.installationDate = DeviceInstallationInfo::Now();
            DeviceInstallationInfo::SaveInfo();
        }
        s.lastCheckedDate = DeviceInstallationInfo::Now().Date();
    }
    return s;
}

// All or nothing: one bad date rejects the whole record. On false, date may already be set, so the
// outputs count only when the result is true.
bool Parse(const std::string& text, LocalDateTime& date, std::vector<std::string>& dates, std::string& error) {
    DeviceInstallationInfo::DeviceInfoData data;
    if (!engine::FromJson(text, data, &error)) return false;
    if (!data.installationDate.empty() && !LocalDateTime::TryParseRoundTrip(data.installationDate, date)) {
        error = "installationDate is not a date: \"" + data.installationDate + "\"";
        return false;
    }
    for (const auto& d : data.accessedDates) {
        std::chrono::sys_days day;
        if (!LocalDateTime::TryParseDate(d, day)) {
            error = "accessedDates holds \"" + d + "\", not a yyyy-MM-dd date";
            return false;
        }
    }
    dates = std::move(data.accessedDates);
    return true;
}

}  // namespace

const std::string& DeviceInstallationInfo::FilePath() { return TheState().path; }
LocalDateTime DeviceInstallationInfo::InstallationDate() { return TheState().installationDate; }
std::vector<std::string> DeviceInstallationInfo::AccessedDates() { return TheState().accessedDates; }
LocalDateTime DeviceInstallationInfo::Now() { return LocalDateTime::Now(); }

void DeviceInstallationInfo::RecordAccessDate() {
    State& s = TheState();
    const std::string today = Now().ToDateText();
    if (std::find(s.accessedDates.begin(), s.accessedDates.end(), today) != s.accessedDates.end()) return;
    s.accessedDates.push_back(today);
    SaveInfo();
}

int DeviceInstallationInfo::GetDaysSinceInstallation() {
    State& s = TheState();
    const std::chrono::sys_days today = Now().Date();
    // lastCheckedDate is not in the file and starts as today, so this branch is taken when the day
    // changes while the application runs. A clock set back does not move it.
    if (today > s.lastCheckedDate) {
        s.lastCheckedDate = today;
        SaveInfo();
    }
    // Negative when the clock stands before the installation: installed on the 10th and asked on
    // the 8th gives -2.
    return static_cast<int>((today - s.installationDate.Date()).count());
}

// The list holds no duplicates, so three openings spread over two days give 2 - 1 = 1.
int DeviceInstallationInfo::GetActiveDaysCount() {
    const auto n = static_cast<int>(TheState().accessedDates.size());
    return n > 0 ? n - 1 : 0;
}

void DeviceInstallationInfo::LoadInfo() {
    State& s = g_state.Get();
    if (!engine::Files::Exists(s.path)) return;
    std::string error;
    LocalDateTime date;
    std::vector<std::string> dates;
    if (auto text = engine::Files::ReadAll(s.path)) {
        if (Parse(*text, date, dates, error)) {
            s.installationDate = date;
            // Merges into the dates in memory instead of replacing them, so loading again adds
            // nothing twice and repeats inside the file are dropped.
            for (auto& d : dates)
                if (std::find(s.accessedDates.begin(), s.accessedDates.end(), d) == s.accessedDates.end())
                    s.accessedDates.push_back(std::move(d));
            return;
        }
    } else {
        error = "the file cannot be read";
    }
    std::string kept;
    // Moving the file away keeps the next save from overwriting it; the state in memory is left as
    // it was.
    if (auto moved = engine::Files::MoveAside(s.path, ".damaged")) kept = "; the file is kept as " + *moved;
    engine::Log::Error("Failed to load device installation info: " + error + kept);
}

// Writes the whole record each time, so after a failed write, which is only logged, the next
// successful one catches up.
void DeviceInstallationInfo::SaveInfo() {
    State& s = g_state.Get();
    DeviceInfoData data;
    data.installationDate = s.installationDate.ToRoundTrip();
    data.accessedDates = s.accessedDates;
    engine::Files::EnsureDirectory(engine::Paths::PersistentDataPath());
    if (!engine::Files::WriteAtomic(s.path, engine::ToJson(data, true)))
        engine::Log::Error("Failed to save device installation info: the file " + s.path + " could not be written");
}

}  // namespace Halvern::Core::AnalyticsV2
