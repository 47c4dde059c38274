/*
 * Saves and loads whole files and empties folders, reporting trouble through the log. Saving
 * checks the path before it writes, and cleaning lists the folder's entries before it deletes
 * them.
 */
#include "corelib/utils/TQFileIO.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;

namespace Vellmark::Utils {

bool TQFileIO::SaveFileToPath(const std::string& filePath, const std::string& data) {
    std::error_code ec;
    const fs::path folder = fs::path(filePath).parent_path();
    std::string why;
    // The first failing test sets the reason and skips the rest, so the write is tried only when
    // the path tests pass. A bare file name has an empty parent and skips the folder test.
    if (filePath.empty() || fs::is_directory(filePath, ec)) why = "not a file path";
    else if (!folder.empty() && !fs::is_directory(folder, ec)) why = "the folder " + folder.string() + " does not exist";
    else if (!engine::Files::WriteAtomic(filePath, data)) why = "the write failed";
    if (!why.empty()) {
        engine::Log::Error("Can not write: " + filePath + "\n" + why);
        return false;
    }
    engine::Log::Warning("file saved at " + filePath);
    return true;
}

std::optional<std::string> TQFileIO::LoadFileDataFromPath(const std::string& filePath) {
    std::error_code ec;
    if (!fs::exists(filePath, ec)) return std::nullopt;
    std::ifstream in(filePath, std::ios::binary);
    std::ostringstream s;
    // For an empty file this marks s as failed, not in, so the load still succeeds and gives an
    // empty string.
    if (in) s << in.rdbuf();
    // A directory can open as a stream on some platforms, so it is ruled out by its own test.
    if (!in || in.bad() || fs::is_directory(filePath, ec)) {
        engine::Log::Error("Can not LoadFileDataFromPath: " + filePath + "\nthe file cannot be read");
        return std::nullopt;
    }
    return s.str();
}

void TQFileIO::CleanFolder(const std::string& folderPath, const std::optional<std::vector<std::string>>& exceptionList) {
    const fs::path folder(folderPath);
    if (folderPath.empty() || folder == folder.root_path()) {
        engine::Log::Warning("CleanFolder refused: <" + folderPath + "> is not a folder to clean");
        return;
    }
    std::error_code ec;
    // symlink_status looks at the path itself, so a folder given as a link is left alone.
    if (!fs::is_directory(fs::symlink_status(folder, ec))) return;
    // Entries are gathered first because deleting during the iteration could change what it
    // visits.
    std::vector<fs::path> files, folders;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const fs::file_status st = entry.symlink_status(ec);
        // A link to a folder does not count as a directory here, so it joins files, where the
        // exception list can spare it.
        if (fs::is_directory(st)) folders.push_back(entry.path());
        else files.push_back(entry.path());
    }
    for (const auto& f : files) {
        const std::string name = f.filename().string();
        // Names must match exactly, extension included. Subfolders are not checked against the
        // list.
        if (exceptionList && std::find(exceptionList->begin(), exceptionList->end(), name) != exceptionList->end()) continue;
        // A failed delete is logged and the loop goes on to the next entry.
        fs::remove(f, ec);
        if (ec) engine::Log::Warning("CleanFolder: can not delete " + f.string() + ": " + ec.message());
    }
    for (const auto& d : folders) {
        fs::remove_all(d, ec);
        if (ec) engine::Log::Warning("CleanFolder: can not delete " + d.string() + ": " + ec.message());
    }
}

}  // namespace Vellmark::Utils
