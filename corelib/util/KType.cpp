/*
 * Finds type descriptions by full name through one shared cache. A lookup tries the cache first;
 * the first miss groups the registry's types by module and feeds each module that is not ignored
 * to RegisterCacheType, then looks again. Ignored modules must therefore be named before that
 * first miss, because the scan is not repeated.
 */
#include "corelib/util/KType.h"

#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

namespace nx::corelib {

namespace {

struct KTypeState {
    std::unordered_map<std::string, const engine::TypeInfo*> cacheType;
    std::set<std::string> ignoredAssemblies;
    bool scanned = false;
};

engine::Static<KTypeState> g_state;
KTypeState& TheState() { return g_state.Get(); }

}  // namespace

void KType::IgnoreAssemblies(const std::vector<std::string>& assemblyNames) {
    for (const auto& n : assemblyNames) TheState().ignoredAssemblies.insert(n);
}

void KType::RegisterCacheType(const std::vector<const engine::TypeInfo*>& types) {
    auto& cache = TheState().cacheType;
    for (const engine::TypeInfo* t : types) {
        // Null entries and unnamed types are passed over silently, as they have no key to be found
        // by.
        if (!t || t->fullName.empty()) continue;
        if (cache.count(t->fullName)) {
            engine::Log::Warning("Duplicated Tpye FullName found: " + t->fullName);
            continue;
        }
        cache.emplace(t->fullName, t);
    }
}

std::string KType::ModuleOf(const engine::TypeInfo& type) {
    const auto dot = type.fullName.find('.');
    // "engine.ui.Button" gives "engine"; a name without a dot gives "global".
    return dot == std::string::npos ? "global" : type.fullName.substr(0, dot);
}

const engine::TypeInfo* KType::GetTypeByName(const std::string& fullName) {
    if (fullName.empty()) return nullptr;
    KTypeState& s = TheState();
    if (auto it = s.cacheType.find(fullName); it != s.cacheType.end()) return it->second;
    // The cache was already searched above, so types registered by hand after the scan are still
    // found; only the scan itself is skipped.
    if (s.scanned) return nullptr;
    s.scanned = true;
    // The ordered map is what makes the modules scan in name order.
    std::map<std::string, std::vector<const engine::TypeInfo*>> modules;
    for (const engine::TypeInfo* t : engine::TypeRegistry::All()) modules[ModuleOf(*t)].push_back(t);
    for (const auto& [name, types] : modules) {
        if (s.ignoredAssemblies.count(name)) {
            engine::Log::Warning("Ignored Assembly: " + name);
            continue;
        }
        engine::Log::Warning("Scanning Assembly: " + name);
        RegisterCacheType(types);
    }
    auto it = s.cacheType.find(fullName);
    return it == s.cacheType.end() ? nullptr : it->second;
}

}  // namespace nx::corelib
