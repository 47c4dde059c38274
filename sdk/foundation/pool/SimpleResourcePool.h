#pragma once
// Assets of one type by resource path, loaded on first ask and kept for the rest of the run. A path
// that loads nothing gives null and one error, and is tried again on the next ask; so is one
// whose asset was unloaded elsewhere.
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "sdk/foundation/loader/AssetLoad.h"
#include "sdk/foundation/loader/TypeName.h"

namespace Halvern {

template <class T>
class SimpleResourcePool;

namespace detail {
template <class T>
inline engine::Static<SimpleResourcePool<T>> g_simpleResourcePools;
}  // namespace detail

template <class T>
class SimpleResourcePool {
public:
    static T* GetResource(const std::string& resourcePath) {
        SimpleResourcePool& pool = detail::g_simpleResourcePools<T>.Get();
        if (auto it = pool._loadedResourceSet.find(resourcePath); it != pool._loadedResourceSet.end()) {
            if (T* kept = it->second.Get()) return kept;
            pool._loadedResourceSet.erase(it);  // unloaded elsewhere meanwhile
        }
        T* asset = AssetLoad::Load<T>(resourcePath);
        if (!asset) {
            engine::Log::Error("[SimpleResourcePool<" + TypeName::Short<T>() +
                               ">.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: " + resourcePath);
            return nullptr;
        }
        pool._loadedResourceSet.emplace(resourcePath, engine::Ref<T>(asset));
        return asset;
    }

private:
    std::unordered_map<std::string, engine::Ref<T>> _loadedResourceSet;
};

}  // namespace Halvern
