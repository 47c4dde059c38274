#pragma once
// A cache of assets of one type by resource path, with an optional base folder put in front of
// every path when loading. Entries are kept under the path as asked. Assets that can go one by one
// (not templates or their components) are unloaded when removed or cleared. A failed load is not
// kept, so the next Get tries again.
//
// The cache holds its assets by handle, so the engine's unloading of unused assets leaves them be;
// Clear asks for that unloading once the cache has let go. An entry whose asset was unloaded all
// the same (Resources::Unload) is loaded again by the next Get.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"
#include "sdk/foundation/loader/AssetLoad.h"

namespace Halvern {

template <class T>
class CachedAsset final {
public:
    CachedAsset() = default;
    explicit CachedAsset(std::string pathBase) : PathBase(std::move(pathBase)) {}

    std::string PathBase;

    bool IsCached(const std::string& path) const { return assets.contains(path); }

    T* Get(const std::string& path) {
        if (path.empty()) {
            engine::Log::Error("Get : " + path + "가 Empty 입니다.");
            return nullptr;
        }
        if (auto it = assets.find(path); it != assets.end() && it->second) return it->second.Get();
        const std::string full = FullPath(path);
        T* asset = AssetLoad::Load<T>(full);
        if (!asset) {
            engine::Log::Error("Get : " + full + "는 존재하지 않는 Asset 입니다.");
            return nullptr;
        }
        assets.insert_or_assign(path, engine::Ref<T>(asset));
        return asset;
    }

    void Caching(const std::string& path) { Get(path); }
    void Caching(const std::vector<std::string>* paths) {
        if (!paths) {
            engine::Log::Error("Caching : paths가 null 입니다.");
            return;
        }
        for (const auto& p : *paths) Get(p);
    }
    void Caching(const std::vector<std::string>& paths) { Caching(&paths); }

    bool Remove(const std::string& path) {
        if (path.empty()) {
            engine::Log::Warning("Remove : path가 Empty 입니다.");
            return false;
        }
        auto it = assets.find(path);
        if (it == assets.end()) return false;
        if constexpr (isUnloadable) engine::Resources::Unload(FullPath(path));
        assets.erase(it);
        return true;
    }

    void Clear() {
        if constexpr (isUnloadable)
            for (const auto& [path, asset] : assets) engine::Resources::Unload(FullPath(path));
        assets.clear();
        engine::Resources::UnloadUnusedAssets();
    }

    static constexpr bool isUnloadable = AssetLoad::IsUnloadable<T>();

private:
    std::string FullPath(const std::string& path) const {
        if (PathBase.empty()) return path;
        if (PathBase.back() == '/') return PathBase + path;
        return PathBase + "/" + path;
    }

    std::unordered_map<std::string, engine::Ref<T>> assets;
};

}  // namespace Halvern
