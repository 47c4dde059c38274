#pragma once
// Template components by numeric id, loaded from a path format per component type ("{0}" stands
// for the id: "Items/Item_{0}" with 7 loads "Items/Item_7") and kept until cleared. A failed load
// is not kept, so the next request tries again; a kept template that was unloaded meanwhile is
// loaded anew.
#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "sdk/foundation/loader/AssetLoad.h"
#include "sdk/foundation/loader/TypeName.h"

namespace Halvern {

class PrefabLoader {
public:
    // Made on first use; kept until the statics are reset.
    static PrefabLoader& Instance();

    // Registers pathFormats[i] for types[i]; a later pair for the same type wins. Null, empty or
    // unequal lists register nothing and log.
    void AddResourcePathes(const std::vector<std::type_index>& types, const std::vector<std::string>& pathFormats);

    template <class T>
    T* GetPrefab(int id) {
        auto& loaded = _resourceSetSet[std::type_index(typeid(T))];
        if (auto it = loaded.find(id); it != loaded.end()) {
            if (auto* kept = dynamic_cast<T*>(it->second.Get())) return kept;
            loaded.erase(it);
        }
        auto format = _resourcePathSet.find(std::type_index(typeid(T)));
        if (format == _resourcePathSet.end()) {
            engine::Log::Error("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: " +
                               TypeName::Short<T>());
            return nullptr;
        }
        const std::string path = PathOf(format->second, id);
        T* prefab = AssetLoad::Load<T>(path);
        if (!prefab) {
            engine::Log::Error("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: " + TypeName::Short<T>() +
                               ",  path: " + path);
            return nullptr;
        }
        loaded[id] = engine::Ref<engine::Component>(prefab);
        return prefab;
    }

    // Forgets T's templates; its path format stays.
    template <class T>
    void ClearAllPrefabs() {
        _resourceSetSet.erase(std::type_index(typeid(T)));
    }

    // Every "{0}" of the format replaced by the id in decimal.
    static std::string PathOf(const std::string& format, int id);

private:
    std::unordered_map<std::type_index, std::map<int, engine::Ref<engine::Component>>> _resourceSetSet;
    std::unordered_map<std::type_index, std::string> _resourcePathSet;
};

}  // namespace Halvern
