#pragma once
// Loads one thing of type T by resource path for the kit's caches: a template's root object, a
// component of a template's root, or a data, text or other asset. Nothing that does not exist is
// asked of the engine, so a missing path writes no line here; the caller writes its own.
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/Resources.h"

namespace Halvern {

class AssetLoad {
public:
    template <class T>
    static T* Load(const std::string& path) {
        if (path.empty() || !engine::Resources::Exists(path)) return nullptr;
        if constexpr (std::is_same_v<T, engine::Object>) {
            return engine::Resources::LoadTemplate(path);
        } else if constexpr (std::is_base_of_v<engine::Component, T>) {
            engine::Object* root = engine::Resources::LoadTemplate(path);
            return root ? root->GetComponent<T>() : nullptr;
        } else {
            return engine::Resources::Load<T>(path);
        }
    }

    // Templates and their components go only with their whole template; other assets one by one.
    template <class T>
    static constexpr bool IsUnloadable() {
        return !std::is_same_v<T, engine::Object> && !std::is_base_of_v<engine::Component, T>;
    }

    AssetLoad() = delete;
};

}  // namespace Halvern
