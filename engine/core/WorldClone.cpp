/*
 * Copies an object tree in two passes, so that a reference between two copied parts leads to the
 * copy and not back to the original. CloneTree makes the objects and components and records each
 * original with its copy in the context map and the pairs list. CloneAndPlace then copies
 * component fields through that map, sets the scene, runs the caller's linking step, attaches the
 * components and refreshes the active state last.
 */
#include "engine/core/World.h"

#include "engine/core/Log.h"

// Instantiate: deep copies of object trees with the references inside the tree remapped.
namespace engine {

// Recurses from parent to children, so pairs holds a parent's components before its children's.
// Setting the scene and joining a root list are left to CloneAndPlace.
Object& World::CloneTree(const Object& original, CloneContext& ctx,
                         std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto o = std::unique_ptr<Object>(new Object(*this, original._name));
    Object& copy = *o;
    _objects.emplace(copy.InstanceId(), std::move(o));
    copy._layer = original._layer;
    copy._tag = original._tag;
    copy._activeSelf = original._activeSelf;
    copy._activeInHierarchy = false;
    // A derived transform type is swapped in before the map records copy._transform; recorded
    // earlier, the map would hold the replaced one.
    if (const TypeInfo* tt = original._transform->Type(); tt && tt != TypeOf<Transform>() && tt->create) {
        std::unique_ptr<Tracked> made = tt->create();
        if (auto* t = dynamic_cast<Transform*>(made.get())) {
            made.release();
            copy.ReplaceTransform(std::unique_ptr<Transform>(t));
            CopyFields(tt->fields, copy._transform, original._transform, ctx);
        }
    }
    copy._transform->_localPosition = original._transform->_localPosition;
    copy._transform->_localRotation = original._transform->_localRotation;
    copy._transform->_localScale = original._transform->_localScale;
    ctx.map[const_cast<Object*>(&original)] = &copy;
    ctx.map[original._transform] = copy._transform;
    for (std::size_t i = 1; i < original._components.size(); ++i) {
        const Component* src = original._components[i].get();
        if (src->IsDestroying()) continue;
        const TypeInfo* type = src->Type();
        // A component left out here gets neither a map entry nor a pair, so no later step touches
        // it.
        if (!type || !type->create) {
            Log::Error("Instantiate: a component of '" + original._name + "' has no registered type and was left out");
            continue;
        }
        std::unique_ptr<Tracked> made = type->create();
        auto* c = dynamic_cast<Component*>(made.get());
        if (!c) continue;
        // Released only once the cast has succeeded; after a failed cast, made still owns the
        // instance and deletes it.
        made.release();
        c->_object = &copy;
        copy._components.push_back(std::unique_ptr<Component>(c));
        ctx.map[const_cast<Component*>(src)] = c;
        pairs.emplace_back(src, c);
    }
    for (Transform* child : original._transform->_children) {
        Object& childCopy = CloneTree(child->object(), ctx, pairs);
        childCopy._transform->_parent = copy._transform;
        copy._transform->_children.push_back(childCopy._transform);
    }
    return copy;
}

Object& World::CloneAndPlace(const Object& original, Transform* parent, CloneContext& ctx,
                             const std::function<void(Object& copy, Scene& scene)>& place) {
    std::vector<std::pair<const Component*, Component*>> pairs;
    Object& copy = CloneTree(original, ctx, pairs);
    copy._name += "(Clone)";
    // The whole tree is mapped by now, so a root's field that refers to a component deep in the
    // tree finds its copy.
    for (auto& [src, dst] : pairs) {
        CopyFields(src->Type()->fields, dst, src, ctx);
        if (auto* sb = dynamic_cast<const Behaviour*>(src)) static_cast<Behaviour*>(dst)->_enabled = sb->_enabled;
    }
    Scene* scene = parent ? parent->object()._scene : (_active ? _active : _dontDestroy);
    std::vector<Object*> subtree;
    CollectSubtree(copy, subtree);
    for (Object* o : subtree) o->_scene = scene;
    place(copy, *scene);
    for (auto& [src, dst] : pairs) {
        if (auto* b = dynamic_cast<Behaviour*>(dst)) b->_order = ExecutionOrderOf(b->Type());
        dst->OnAttached();
    }
    RefreshActive(copy);
    return copy;
}

// Without worldPositionStays the template's local values are kept under the parent; with it they
// serve as the world pose. For a template at local x = 2 and an unrotated, unscaled parent at x =
// 10, the copy ends at world x = 12 in the first case and x = 2 in the second.
Object& World::Instantiate(const Object& original, Transform* parent, bool worldPositionStays) {
    CloneContext ctx;
    return CloneAndPlace(original, parent, ctx, [&](Object& copy, Scene& scene) {
        if (parent && !worldPositionStays) {
            copy._transform->_parent = parent;
            parent->_children.push_back(copy._transform);
            return;
        }
        // A root at the template's pose, moved under the parent keeping that pose.
        scene._roots.push_back(&copy);
        if (parent) copy._transform->SetParent(parent, true);
    });
}

Object& World::Instantiate(const Object& original, const glm::vec3& position, const glm::quat& rotation,
                           Transform* parent) {
    CloneContext ctx;
    // Placed before it wakes, so Awake sees the final pose.
    return CloneAndPlace(original, parent, ctx, [&](Object& copy, Scene& scene) {
        if (parent) {
            copy._transform->_parent = parent;
            parent->_children.push_back(copy._transform);
        } else {
            scene._roots.push_back(&copy);
        }
        copy._transform->SetPosition(position);
        copy._transform->SetRotation(rotation);
    });
}

// Clones the whole object that owns the component, children included, then looks up the matching
// component in the context map.
Component& World::InstantiateComponent(const Component& original, Transform* parent) {
    CloneContext ctx;
    Object& copy = CloneAndPlace(original.object(), parent, ctx, [&](Object& c, Scene& scene) {
        if (parent) {
            c._transform->_parent = parent;
            parent->_children.push_back(c._transform);
        } else {
            scene._roots.push_back(&c);
        }
    });
    auto* mapped = dynamic_cast<Component*>(ctx.Map(const_cast<Component*>(&original)));
    // Getting the original back counts as not copied, since returning it would let the caller
    // change the template.
    if (!mapped || mapped == &original)
        throw std::logic_error("Instantiate: the component of '" + copy.name() + "' has no registered type to copy");
    return *mapped;
}

}  // namespace engine
