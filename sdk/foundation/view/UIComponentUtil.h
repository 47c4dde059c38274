#pragma once
// Finds a descendant by a slash-separated path of child names, and its component, writing an
// error line when the starting point is missing or nothing lies at the path (a found object
// without the component gives nullptr quietly).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Halvern::UIv2 {

class UIComponentUtil {
public:
    static engine::Transform* FindChild(engine::Transform* self, std::string_view path);

    template <class T>
    static T* FindComponent(engine::Transform* self, std::string_view path) {
        engine::Transform* child = FindChild(self, path);
        if (!child) {
            NotFound(ShortName(T::kTypeName), path);
            return nullptr;
        }
        return child->object().GetComponent<T>();
    }
    template <class T>
    static T* FindComponent(engine::Component* self, std::string_view path) {
        if (!self) {
            FindChild(nullptr, path);
            NotFound(ShortName(T::kTypeName), path);
            return nullptr;
        }
        return FindComponent<T>(&self->transform(), path);
    }
    template <class T>
    static T* FindComponent(engine::Object* self, std::string_view path) {
        if (!self) {
            FindChild(nullptr, path);
            NotFound(ShortName(T::kTypeName), path);
            return nullptr;
        }
        return FindComponent<T>(&self->transform(), path);
    }

    UIComponentUtil() = delete;

private:
    // The class name without its namespaces.
    static std::string_view ShortName(std::string_view fullName);
    static void NotFound(std::string_view typeName, std::string_view path);
};

}  // namespace Halvern::UIv2
