#pragma once
// Whole-file operations for the records the game rewrites. Failures are logged and reported by the
// return value; nothing here throws.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    // Replaces the file in one step: the bytes go to a temporary file in the same folder, which is
    // flushed to disk and renamed over the target, then the folder itself is flushed. A reader sees
    // the old file or the new one, never a mix. On failure the old file is untouched, no temporary
    // file is left and false is returned. The folder must exist.
    // A process killed mid-write leaves its temporary file (".<name>.tmp-<pid>-<n>"); the next write
    // of the same file removes those of ended processes first.
    static bool WriteAtomic(const std::string& path, std::string_view bytes);
    // Removes the temporary files that killed writes left in the folder (not in its sub-folders),
    // sparing those of running processes. Returns how many it removed. Runs when a start first asks
    // for the data or cache folder.
    static int RemoveStaleTemporaries(const std::string& folder);

    // The whole file, or nullopt when it is missing or unreadable (a missing file is not logged).
    static std::optional<std::string> ReadAll(const std::string& path);

    static bool Exists(const std::string& path);
    // Removes a file (not a folder). True when the file is gone afterwards.
    static bool Delete(const std::string& path);
    // Creates the folder and its parents. True when it exists afterwards.
    static bool EnsureDirectory(const std::string& path);

    // Renames the file to path + suffix, or path + suffix + "-N" with the first N that is free, so an
    // earlier moved file is never overwritten. Returns the new path, or nullopt (logged) on failure.
    static std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix);
};

}  // namespace engine
