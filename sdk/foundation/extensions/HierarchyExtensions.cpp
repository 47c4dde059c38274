/*
 * Searches a transform tree by name or path and sets layers over whole subtrees, by recursion from
 * a starting transform. Overloads that take an object or a component check that it is alive, then
 * pass its transform or object on to the overload that does the work. Failed searches return null
 * or an empty list without logging, while the layer setters log a missing start given as an object
 * or component.
 */
#include "sdk/foundation/extensions/HierarchyExtensions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/LayerMask.h"

namespace Halvern {

namespace {
const char* kNullObject = "[SetLayerWithChildren] This object is null !";

std::string WithoutAll(std::string text, std::string_view part) {
    // An empty part would be found at the same position for ever with nothing erased, so the loop
    // below would not end.
    if (part.empty()) return text;
    // The search resumes at the cut, so a match formed across it from earlier text stays: removing
    // "ab" from "aabb" leaves "ab".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

template <class F>
void Walk(engine::Transform* t, bool isActiveOnly, F&& visit) {
    if (!engine::IsAlive(t)) return;
    // Tests the object's own flag, not its parents'. An inactive root therefore ends the walk with
    // no visits.
    if (isActiveOnly && !t->object().activeSelf()) return;
    visit(*t);
    for (engine::Transform* child : t->children()) Walk(child, isActiveOnly, visit);
}

int LayerOf(std::string_view name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    // The negative value is still returned after logging, and callers must test for it before
    // setting a layer.
    if (layer < 0) engine::Log::Error("[SetLayerWithChildren] No layer is named '" + std::string(name) + "'");
    return layer;
}
}  // namespace

bool HierarchyExtensions::HasLayer(int layerMask, int layer) {
    // The mask with 31 keeps the shift within the width of the type, since a shift of 32 or more
    // is undefined. Mask 10 has bits 1 and 3 set, so layers 1, 3 and 33 give true.
    return (static_cast<unsigned>(layerMask) >> (static_cast<unsigned>(layer) & 31u)) & 1u;
}

void HierarchyExtensions::SetLayerWithChildren(engine::Object* go, int layer) {
    if (!engine::IsAlive(go)) {
        engine::Log::Error(kNullObject);
        return;
    }
    SetLayerWithChildren(&go->transform(), layer);
}

void HierarchyExtensions::SetLayerWithChildren(engine::Object* go, std::string_view layerName) {
    if (!engine::IsAlive(go)) {
        engine::Log::Error(kNullObject);
        return;
    }
    // The name is looked up once, before the recursion, so an unknown name is logged once and no
    // object is touched.
    if (const int layer = LayerOf(layerName); layer >= 0) SetLayerWithChildren(&go->transform(), layer);
}

void HierarchyExtensions::SetLayerWithChildren(engine::Component* c, int layer) {
    // A dead component is passed on as a null object, so that the object overload logs the error.
    SetLayerWithChildren(engine::IsAlive(c) ? &c->object() : nullptr, layer);
}

void HierarchyExtensions::SetLayerWithChildren(engine::Component* c, std::string_view layerName) {
    SetLayerWithChildren(engine::IsAlive(c) ? &c->object() : nullptr, layerName);
}

void HierarchyExtensions::SetLayerWithChildren(engine::Transform* t, int layer) {
    // Silent, unlike the object overloads: a dead child is skipped and its siblings are still set.
    if (!engine::IsAlive(t)) return;
    t->object().SetLayer(layer);
    for (engine::Transform* child : t->children()) SetLayerWithChildren(child, layer);
}

engine::Transform* HierarchyExtensions::GetChildWith(const engine::Component* c, std::string_view name) {
    return engine::IsAlive(c) ? ShearchChildWith(&c->transform(), name) : nullptr;
}

engine::Transform* HierarchyExtensions::ShearchChildWith(engine::Transform* t, std::string_view name) {
    if (!engine::IsAlive(t)) return nullptr;
    if (t->name() == name) return t;
    // A whole branch is searched before the next sibling, so a deep match under the first child
    // wins over the second child itself.
    for (engine::Transform* child : t->children())
        if (engine::Transform* found = ShearchChildWith(child, name)) return found;
    return nullptr;
}

std::vector<std::string> HierarchyExtensions::GetChildNames(engine::Transform* root, std::string_view name,
                                                            bool isActiveOnly) {
    std::vector<std::string> out;
    Walk(root, isActiveOnly, [&](engine::Transform& t) {
        // An empty name is contained in every name and removes nothing, so the result is then all
        // distinct names.
        if (t.name().find(name) == std::string::npos) return;
        std::string rest = WithoutAll(t.name(), name);
        // For "Slot_1", "Slot_2" and "Slot_1" searched with "Slot_", the list becomes "1", "2".
        if (std::find(out.begin(), out.end(), rest) == out.end()) out.push_back(std::move(rest));
    });
    return out;
}

std::vector<engine::Transform*> HierarchyExtensions::GetChildsWithName(engine::Transform* root, std::string_view name,
                                                                       bool isActiveOnly) {
    std::vector<engine::Transform*> out;
    Walk(root, isActiveOnly, [&](engine::Transform& t) {
        // The whole name must be equal here, whereas GetChildNames accepts a part of it. The root
        // can be in the result too.
        if (t.name() == name) out.push_back(&t);
    });
    return out;
}

engine::Transform* HierarchyExtensions::FindTransform(const engine::Component* c, std::string_view path) {
    return engine::IsAlive(c) ? FindTransform(&c->transform(), path) : nullptr;
}

engine::Transform* HierarchyExtensions::FindTransform(const engine::Object* go, std::string_view path) {
    return engine::IsAlive(go) ? FindTransform(&go->transform(), path) : nullptr;
}

engine::Transform* HierarchyExtensions::FindTransform(const engine::Transform* t, std::string_view path) {
    return engine::IsAlive(t) ? t->Find(path) : nullptr;
}

engine::Transform* HierarchyExtensions::FindRecursive(engine::Transform* t, std::string_view name) {
    if (!engine::IsAlive(t)) return nullptr;
    // Starting from the children keeps a root that bears the name itself from being returned.
    for (engine::Transform* child : t->children())
        if (engine::Transform* found = ShearchChildWith(child, name)) return found;
    return nullptr;
}

engine::Object* HierarchyExtensions::FindSceneObject(const engine::Object* go, std::string_view path) {
    engine::Transform* t = FindTransform(go, path);
    return t ? &t->object() : nullptr;
}

engine::Object* HierarchyExtensions::FindSceneObject(const engine::Component* c, std::string_view path) {
    engine::Transform* t = FindTransform(c, path);
    return t ? &t->object() : nullptr;
}

}  // namespace Halvern
