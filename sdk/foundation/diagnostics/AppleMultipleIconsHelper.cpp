/*
 * Loads a text list of icon-set folders into shared state on first use, then answers queries and
 * copies files from it. UseMultipleIcons, AssetNames and CopyAssetsToXCode all reach the state
 * through TheState, so whichever runs first reads the disk.
 */
#include "sdk/foundation/diagnostics/AppleMultipleIconsHelper.h"

#include <filesystem>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/scene/ProjectSettings.h"

namespace Halvern::Util {

namespace fs = std::filesystem;

namespace {

struct State {
    std::optional<std::vector<std::string>> paths;  // none until loaded
    std::vector<std::string> names;
    std::string allNames;
};
engine::Static<State> g_state;

// Loaded on first use.
State& TheState() {
    State& s = g_state.Get();
    if (s.paths) return s;
    // Set before anything can fail, so a missing folder, an unreadable file or an exception still
    // counts as loaded: there is no second attempt, and callers can dereference paths.
    s.paths.emplace();
    try {
        const std::string root = AppleMultipleIconsHelper::RootFolder();
        const std::string config = AppleMultipleIconsHelper::ConfigFilePath();
        if (!fs::is_directory(root) || !fs::is_regular_file(config)) return s;
        const auto text = engine::Files::ReadAll(config);
        if (!text) return s;
        std::istringstream lines(*text);
        std::string line;
        while (std::getline(lines, line, '\n')) {
            // Splitting at '\n' leaves a '\r' on lines with Windows endings, which would spoil the
            // folder name.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            std::string name = line;
            // 11 is the length of ".appiconset", so "Blue.appiconset" becomes "Blue".
            if (auto at = name.find(".appiconset"); at != std::string::npos) name.erase(at, 11);
            if (!s.allNames.empty()) s.allNames += ' ';
            s.allNames += name;
            const fs::path folder = fs::path(root) / line;
            if (fs::is_directory(folder)) {
                // Both lists grow together, so one index names the same set in each;
                // CopyAssetsToXCode relies on this.
                s.paths->push_back(folder.string());
                s.names.push_back(line);
            }
        }
        // "Blue" and "Red" end up as "Blue Red AppIcon".
        if (!s.allNames.empty()) s.allNames += " AppIcon";
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[AppleMultipleIconsHelper.LoadAssetNames] 예외 발생. ") + e.what());
    }
    return s;
}

}  // namespace

std::string AppleMultipleIconsHelper::RootFolder() { return engine::ProjectSettings::ContentDir() + "/../../../AppleIcons"; }
std::string AppleMultipleIconsHelper::SettingsFilePath() { return RootFolder() + "/IconSettings.json"; }
std::string AppleMultipleIconsHelper::ConfigFilePath() { return RootFolder() + "/IconConfig.txt"; }
bool AppleMultipleIconsHelper::UseMultipleIcons() { return !TheState().paths->empty(); }
std::string AppleMultipleIconsHelper::AssetNames() { return TheState().allNames; }

void AppleMultipleIconsHelper::CopyAssetsToXCode(const std::string& xCodeAssetFolderPath) {
    State& s = TheState();
    for (std::size_t i = 0; i < s.paths->size(); ++i) {
        const fs::path source = (*s.paths)[i];
        const fs::path target = fs::path(xCodeAssetFolderPath) / s.names[i];
        std::error_code ec;
        // The folder was present at load time but may have been removed since.
        if (!fs::is_directory(source)) continue;
        // An error here is not reported itself; the copies into the absent folder then fail and
        // are logged one by one.
        fs::create_directories(target, ec);
        for (const auto& entry : fs::directory_iterator(source, ec)) {
            if (!entry.is_regular_file()) continue;
            // Overwriting lets a repeated build refresh files already there. A failed file is
            // logged and the loop goes on with the next.
            fs::copy_file(entry.path(), target / entry.path().filename(), fs::copy_options::overwrite_existing, ec);
            if (ec) engine::Log::Error("[AppleMultipleIconsHelper] could not copy " + entry.path().string() + ": " + ec.message());
        }
    }
}

}  // namespace Halvern::Util
