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

// XDG says relative values are invalid and must be ignored.
std::string BaseFolder(const char* xdgVariable, std::string_view homeRelative) {
    const char* xdg = std::getenv(xdgVariable);
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return Paths::Combine(home, homeRelative);
    return Paths::Combine("/tmp", homeRelative);
}

std::string Resolve(const char* xdgVariable, std::string_view homeRelative, const std::string& override) {
    auto& s = TheState();
    std::string path;
    std::string company, product;
    {
        std::lock_guard lock(s.mutex);
        if (!override.empty()) {
            path = override;
        } else {
            company = s.company;
            product = s.product;
        }
        if (path.empty()) path = Paths::Combine(Paths::Combine(BaseFolder(xdgVariable, homeRelative), company), product);
        if (s.ensured.count(path) || s.failed.count(path)) return path;
    }
    const bool made = Files::EnsureDirectory(path);
    // A start after a kill: what its half-done writes left behind goes.
    if (made) Files::RemoveStaleTemporaries(path);
    std::lock_guard lock(s.mutex);
    (made ? s.ensured : s.failed).insert(path);
    return path;
}

}  // namespace

std::string Paths::PersistentDataPath() {
    auto& s = TheState();
    std::string override;
    {
        std::lock_guard lock(s.mutex);
        override = s.dataOverride;
    }
    return Resolve("XDG_DATA_HOME", ".local/share", override);
}

std::string Paths::TemporaryCachePath() {
    auto& s = TheState();
    std::string override;
    {
        std::lock_guard lock(s.mutex);
        override = s.cacheOverride;
    }
    return Resolve("XDG_CACHE_HOME", ".cache", override);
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
