/*
 * Forwards queries to the current world's physics scene and layer switches to the project
 * settings. With no world or no scene, queries return empty results.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/ProjectSettings.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, bool queryTriggers) {
    World* world = World::Current();
    // Find, unlike For, does not create a scene, so a query leaves the world unchanged.
    PhysicsScene* scene = world ? PhysicsScene::Find(*world) : nullptr;
    // Written as a negation so that NaN is turned away along with negative distances.
    if (!scene || !(maxDistance >= 0.f)) return std::nullopt;
    return scene->Raycast(ray, maxDistance, layerMask, queryTriggers);
}

std::vector<Collider*> Physics::SphereOverlap(const glm::vec3& center, float radius, int layerMask, bool queryTriggers) {
    World* world = World::Current();
    PhysicsScene* scene = world ? PhysicsScene::Find(*world) : nullptr;
    if (!scene) return {};
    return scene->SphereOverlap(center, radius, layerMask, queryTriggers);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The settings store which layers collide, hence the inversion here and in the getter.
    ProjectSettings::Get().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !ProjectSettings::Get().LayersCollide(layerA, layerB);
}

}  // namespace engine
