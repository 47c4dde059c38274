#include "engine/io/Paths.h"

#include <cstdlib>
#include <mutex>
#include <set>

#include "engine/core/Statics.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

struct PathsState {
    std::mutex mutex;
    std::string company = "DefaultCompany";
    std::string product = "DefaultProduct";
    std::string dataOverride;
    std::string cacheOverride;
    // Folders already created (asking for a path again costs no system call) and folders that
    // could not be (reported once, not on every request).
    std::set<std::string> ensured;
    std::set<std::string> failed;
};
Static<PathsState> g_state;
PathsState& TheState() { return g_state.Get(); }

// Combine(path, part), in place.
void Append(std::string& path, std::string_view part) {
    if (part.empty()) return;
    if (path.empty() || part.front() == '/') {
        path.assign(part);
        return;
    }
    if (path.back() != '/') path += '/';
    path += part;
}

// Writes the folder into `path`, reusing its storage: a folder asked for again costs neither a
// system call nor an allocation. XDG says relative values are invalid and must be ignored.
void Resolve(const char* xdgVariable, std::string_view homeRelative, std::string PathsState::*override, std::string& path) {
    auto& s = TheState();
    {
        std::lock_guard lock(s.mutex);
        if (!(s.*override).empty()) {
            path.assign(s.*override);
        } else {
            const char* xdg = std::getenv(xdgVariable);
            const char* home = std::getenv("HOME");
            if (xdg && xdg[0] == '/') {
                path.assign(xdg);
            } else {
                path.assign(home && home[0] == '/' ? home : "/tmp");
                Append(path, homeRelative);
            }
            Append(path, s.company);
            Append(path, s.product);
        }
        if (s.ensured.count(path) || s.failed.count(path)) return;
    }
    const bool made = Files::EnsureDirectory(path);
    // A start after a kill: what its half-done writes left behind goes.
    if (made) Files::RemoveStaleTemporaries(path);
    std::lock_guard lock(s.mutex);
    (made ? s.ensured : s.failed).insert(path);
}

}  // namespace

std::string Paths::PersistentDataPath() {
    std::string path;
    Resolve("XDG_DATA_HOME", ".local/share", &PathsState::dataOverride, path);
    return path;
}

void Paths::PersistentDataPath(std::string& out) { Resolve("XDG_DATA_HOME", ".local/share", &PathsState::dataOverride, out); }

std::string Paths::TemporaryCachePath() {
    std::string path;
    Resolve("XDG_CACHE_HOME", ".cache", &PathsState::cacheOverride, path);
    return path;
}

void Paths::SetPersistentDataPath(std::string_view dir) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    s.dataOverride = std::string(dir);
}

void Paths::SetTemporaryCachePath(std::string_view dir) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    s.cacheOverride = std::string(dir);
}

void Paths::SetCompanyAndProduct(std::string_view company, std::string_view product) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    if (!company.empty()) s.company = std::string(company);
    if (!product.empty()) s.product = std::string(product);
}

std::string Paths::Combine(std::string_view a, std::string_view b) {
    if (b.empty()) return std::string(a);
    if (a.empty() || b.front() == '/') return std::string(b);
    std::string out(a);
    if (out.back() != '/') out += '/';
    out += b;
    return out;
}

}  // namespace engine
