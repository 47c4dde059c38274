#pragma once
// A scene object: name, layer, tag, activation, its transform and its components.
// Objects are made and owned by the World; create them with World::CreateObject or Instantiate,
// remove them with Destroy (which takes effect at the end of the frame).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

class Object : public Tracked {
public:
    static constexpr const char* kTypeName = "engine.Object";
    const TypeInfo* Type() const override { return TypeOf<Object>(); }
    ~Object() override;
    // What scene-bound action lists may call on an object itself.
    static void Reflect(TypeBuilder<Object>& t) { t.Method("SetActive", &Object::SetActive); }

    const std::string& name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& transform() const { return *_transform; }
    Scene* scene() const { return _scene; }
    World& world() const { return *_world; }

    // Adds a component; on an active object of a live scene a behaviour wakes at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    // Swaps the plain transform for a derived one (a RectTransform), keeping pose, parent and
    // children. Returns the existing one when it already is a T.
    template <class T>
    T& UseTransform() {
        static_assert(std::is_base_of_v<Transform, T>);
        if (auto* t = dynamic_cast<T*>(_transform)) return *t;
        auto made = std::make_unique<T>();
        T& ref = *made;
        ReplaceTransform(std::move(made));
        return ref;
    }
    void ReplaceTransform(std::unique_ptr<Transform> replacement);

    // Adds a component of a registered type by its reflected factory; nullptr if it has none.
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    // Depth first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : _transform->children())
            if (auto* t = child->object().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = _transform; t; t = t->parent())
            if (auto* c = t->object().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class World;
    friend class Transform;
    Object(World& world, std::string name);
    void Attach(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : _transform->children())
            child->object().CollectInChildren(out, includeInactive);
    }

    World* _world;
    std::string _name;
    int _layer = 0;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInHierarchy = false;  // true only in a live scene
    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    bool _destroyed = false;
};

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _object->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
}

}  // namespace engine
