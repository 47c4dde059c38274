#pragma once
// Layers and name searches through the children of a scene object. Walks are depth first and
// pre-order, in child order. A missing start finds nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Halvern {

class HierarchyExtensions {
public:
    // Whether bit (layer mod 32) of the mask is set.
    static bool HasLayer(int layerMask, int layer);

    // The object and all its descendants. A missing object logs an error; so does a layer name
    // that the project does not define, and then nothing changes.
    static void SetLayerWithChildren(engine::Object* go, int layer);
    static void SetLayerWithChildren(engine::Object* go, std::string_view layerName);
    static void SetLayerWithChildren(engine::Component* c, int layer);
    static void SetLayerWithChildren(engine::Component* c, std::string_view layerName);
    static void SetLayerWithChildren(engine::Transform* t, int layer);

    static engine::Transform* GetChildWith(const engine::Component* c, std::string_view name);
    // The transform itself is tested first.
    static engine::Transform* ShearchChildWith(engine::Transform* t, std::string_view name);
    // The distinct remainders of the names that contain `name`, with every occurrence removed,
    // first found first. With isActiveOnly, objects not active by themselves are skipped with
    // their whole subtree.
    static std::vector<std::string> GetChildNames(engine::Transform* root, std::string_view name, bool isActiveOnly);
    static std::vector<engine::Transform*> GetChildsWithName(engine::Transform* root, std::string_view name,
                                                             bool isActiveOnly);

    // A relative path of child names joined by "/".
    static engine::Transform* FindTransform(const engine::Component* c, std::string_view path);
    static engine::Transform* FindTransform(const engine::Object* go, std::string_view path);
    static engine::Transform* FindTransform(const engine::Transform* t, std::string_view path);
    // Descendants only: the transform itself is not tested.
    static engine::Transform* FindRecursive(engine::Transform* t, std::string_view name);
    static engine::Object* FindSceneObject(const engine::Object* go, std::string_view path);
    static engine::Object* FindSceneObject(const engine::Component* c, std::string_view path);
    template <class T, class Start>
    static T* FindComponent(const Start* start, std::string_view path) {
        engine::Transform* t = FindTransform(start, path);
        return t ? t->object().GetComponent<T>() : nullptr;
    }

    HierarchyExtensions() = delete;
};

}  // namespace Halvern
