#pragma once
// Where the game keeps its files. The persistent data folder holds preferences and records; the
// cache folder holds what may be thrown away. Both are created on first request.
//
// Defaults follow the XDG base directories: $XDG_DATA_HOME/<company>/<product> (or
// ~/.local/share/<company>/<product>) and $XDG_CACHE_HOME/<company>/<product> (or ~/.cache/...).
// An override (the program's --data-dir) replaces the whole path, company and product included.
#include <string>
#include <string_view>

namespace engine {

class Paths {
public:
    static std::string PersistentDataPath();
    // The same folder written into `out`, reusing its storage: no allocation once it has room.
    static void PersistentDataPath(std::string& out);
    static std::string TemporaryCachePath();

    // An empty path removes the override and returns to the default.
    static void SetPersistentDataPath(std::string_view dir);
    static void SetTemporaryCachePath(std::string_view dir);
    // Names the default folders use; empty names keep the current ones.
    static void SetCompanyAndProduct(std::string_view company, std::string_view product);

    // Joins two path parts with one '/'. An absolute second part wins; an empty part is skipped.
    static std::string Combine(std::string_view a, std::string_view b);
};

}  // namespace engine
