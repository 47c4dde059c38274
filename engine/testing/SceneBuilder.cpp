/*
 * Fills a scene that exists from construction on but is made live only by Load, either object by
 * object or from text run through the scene loader.
 */
#include "engine/testing/SceneBuilder.h"

#include "engine/scene/SceneLoader.h"

namespace engine::testing {

SceneBuilder::SceneBuilder(engine::World& world, std::string name, int buildIndex)
    : _world(world), _scene(&world.CreateScene(std::move(name), {}, buildIndex)) {}

engine::Object& SceneBuilder::Add(const std::string& name, engine::Object* parent, const glm::vec3& position) {
    engine::Object& o = _world.CreateObject(name, _scene);
    if (parent) o.transform().SetParent(&parent->transform(), false);
    // Set after parenting, so the position counts from the parent, or from the origin for a root.
    o.transform().SetLocalPosition(position);
    return o;
}

bool SceneBuilder::AddJson(std::string_view text) {
    auto doc = engine::SceneLoader::ParseDocument(text, _scene->name() + " (test scene)");
    // Text that does not parse adds nothing to the scene.
    if (!doc) return false;
    auto result = engine::SceneLoader::Build(_world, *_scene, *doc, _scene->name() + " (test scene)");
    return result.errors.empty();
}

engine::Scene& SceneBuilder::Load() {
    _world.MakeLive(*_scene);
    _world.SetActiveScene(*_scene);
    return *_scene;
}

}  // namespace engine::testing
