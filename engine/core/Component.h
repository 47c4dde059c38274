#pragma once
// Base of everything attached to a scene object. The transform is the object's first component.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Tracked.h"

namespace engine {

class Object;
class Transform;

class Component : public Tracked {
public:
    using Base = Component;
    static constexpr const char* kTypeName = "engine.Component";
    const TypeInfo* Type() const override { return TypeOf<Component>(); }

    Object& object() const { return *_object; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    // Engine components that keep a system up to date (colliders, agents) override these.
    virtual void OnAttached() {}
    virtual void OnActiveChanged(bool /*activeAndEnabled*/) {}

private:
    friend class Object;
    friend class World;
    Object* _object = nullptr;
};

}  // namespace engine
