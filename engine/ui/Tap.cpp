/*
 * Resolves the path, checks that a tap at the rect's centre would land on the object, then sends
 * the press and the release there. The first check that fails sets the error and returns, so the
 * event system gets both events or neither.
 */
#include "engine/ui/Tap.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

bool Tap(World& world, std::string_view objectPath, std::string& error) {
    std::string path(objectPath);
    // Only a path with a slash inside gets a leading one: "Root/Leaf" becomes "/Root/Leaf", while
    // "Leaf" goes to Find as a bare name.
    if (!path.empty() && path.front() != '/' && path.find('/') != std::string::npos) path = "/" + path;
    Object* target = world.Find(path);
    if (!target) {
        error = "tap: no active object at '" + std::string(objectPath) + "'";
        return false;
    }
    auto* rt = dynamic_cast<RectTransform*>(&target->transform());
    if (!rt) {
        error = "tap: '" + std::string(objectPath) + "' is not a UI element (it has no RectTransform)";
        return false;
    }
    // The corners and the raycast below depend on the layout, so it has to be current before they
    // are read.
    CanvasSystem::Update();
    bool onCanvas = false;
    // The render mode is read from the root canvas, so a nested canvas counts by its root's mode.
    for (const Transform* t = rt; t && !onCanvas; t = t->parent())
        for (auto* c : t->object().GetComponents<Canvas>())
            if (c->isActiveAndEnabled() && c->rootCanvas()->renderMode() != RenderMode::WorldSpace) onCanvas = true;
    if (!onCanvas) {
        error = "tap: '" + std::string(objectPath) + "' is not on an enabled screen-space canvas";
        return false;
    }
    EventSystem* es = EventSystem::current();
    if (!es) {
        error = "tap: there is no enabled EventSystem to route the tap";
        return false;
    }
    glm::vec3 c[4];
    rt->GetWorldCorners(c);
    // The midpoint of a diagonal is the centre for a rotated rect too.
    glm::vec2 centre = (glm::vec2(c[0]) + glm::vec2(c[2])) * 0.5f;
    RaycastResult hit = CanvasSystem::Raycast(centre);
    bool reaches = false;
    for (const Transform* t = hit.object ? &hit.object->transform() : nullptr; t; t = t->parent())
        if (t == rt) reaches = true;
    if (!reaches) {
        error = "tap: '" + std::string(objectPath) + "' is not the topmost target at its centre (" +
                (hit.object ? "'" + hit.object->transform().Path() + "' is" : std::string("nothing that takes hits is")) +
                " there)";
        return false;
    }
    es->PointerPress(PointerEventData::kScriptPointer, centre);
    es->PointerRelease(PointerEventData::kScriptPointer, centre);
    return true;
}

}  // namespace engine::ui
