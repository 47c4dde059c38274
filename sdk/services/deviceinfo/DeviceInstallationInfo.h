#pragma once
// The installation record "device_installation_info.json" (indented JSON): the local date and time
// of the first run and the local dates on which the application was opened, in the order they
// were first recorded.
//
// Made on first use: the file is read; without an installation date (no file, or an unreadable one,
// which is renamed to "device_installation_info.json.damaged" and reported once) the date is now
// and the record is saved at once. Writes replace the file atomically. Main loop only.
#include <chrono>
#include <string>
#include <vector>

#include "sdk/services/records/LocalDateTime.h"

namespace Halvern::Core::AnalyticsV2 {

class DeviceInstallationInfo {
public:
    static constexpr const char* InfoFileName = "device_installation_info.json";

    struct DeviceInfoData {
        std::string installationDate;  // round-trip form "o"
        std::vector<std::string> accessedDates;  // "yyyy-MM-dd"
        template <class B>
        static void Reflect(B& b) {
            b.Field("installationDate", &DeviceInfoData::installationDate).Field("accessedDates", &DeviceInfoData::accessedDates);
        }
    };

    static const std::string& FilePath();
    static LocalDateTime InstallationDate();
    static std::vector<std::string> AccessedDates();
    static LocalDateTime Now();

    // Adds today's date; saves when it was not recorded yet.
    static void RecordAccessDate();
    // Calendar days from the installation's local date to today (23:59 to 00:01 the next day is 1).
    // Saves once per new day asked on.
    static int GetDaysSinceInstallation();
    // Recorded dates minus 1 (0 when none is recorded).
    static int GetActiveDaysCount();
    static void LoadInfo();
    static void SaveInfo();

    DeviceInstallationInfo() = delete;
};

}  // namespace Halvern::Core::AnalyticsV2
