/*
 * Builds an object around its transform and hands later components to the world. The transform
 * sits in slot 0 of the component list from construction on, and ReplaceTransform keeps it there.
 * Both ways of adding a component end in Attach, which takes ownership before the world is told.
 */
#include "engine/core/Object.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Object::Object(World& world, std::string name) : _world(&world), _name(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->_object = this;
    _transform = t.get();
    _components.push_back(std::move(t));
}

Object::~Object() {
    // Newest component first, the transform last.
    while (!_components.empty()) _components.pop_back();
}

void Object::SetActive(bool active) { _world->SetActive(*this, active); }

void Object::Attach(std::unique_ptr<Component> c) {
    // The owner must be set before OnAttached, because a behaviour may wake there and use its
    // object.
    c->_object = this;
    Component& ref = *c;
    _components.push_back(std::move(c));
    _world->OnAttached(ref);
}

void Object::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = _transform;
    Transform* t = replacement.get();
    t->_object = this;
    t->_localPosition = old->_localPosition;
    t->_localRotation = old->_localRotation;
    t->_localScale = old->_localScale;
    t->_parent = old->_parent;
    t->_children = old->_children;
    for (Transform* c : t->_children) c->_parent = t;
    if (t->_parent) {
        // Overwrites the old pointer in place, so sibling order is kept. Relinking comes before
        // the old transform is freed below.
        for (auto& c : t->_parent->_children)
            if (c == old) c = t;
    }
    _transform = t;
    // The old transform's handle goes with it: references to it read as none from now on.
    _components[0] = std::move(replacement);
}

Component* Object::AddComponent(const TypeInfo& type) {
    if (!type.create || !type.isComponent) {
        Log::Error("AddComponent: '" + type.fullName + "' is not a component that can be made");
        return nullptr;
    }
    std::unique_ptr<Tracked> made = type.create();
    auto* c = dynamic_cast<Component*>(made.get());
    // A second Transform would break the one-per-object rule. On refusal, made still owns the
    // instance and frees it.
    if (!c || dynamic_cast<Transform*>(c)) {
        Log::Error("AddComponent: '" + type.fullName + "' cannot be added");
        return nullptr;
    }
    made.release();
    Attach(std::unique_ptr<Component>(c));
    return c;
}

}  // namespace engine
