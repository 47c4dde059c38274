#pragma once
// Builds a scene in code (or from scene-file text) for a test, then makes it live in one go,
// so its objects wake together in execution order as a loaded scene's would.
//
//   SceneBuilder b(world(), "Ward");
//   engine::Object& bed = b.Add("Bed");
//   b.With<Bed>(bed).cost = 10;
//   b.Load();
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace engine::testing {

class SceneBuilder {
public:
    SceneBuilder(engine::World& world, std::string name, int buildIndex = -1);

    engine::Object& Add(const std::string& name, engine::Object* parent = nullptr,
                        const glm::vec3& position = glm::vec3(0.f));
    template <class T>
    T& With(engine::Object& object) {
        return object.AddComponent<T>();
    }
    // Adds the objects of a scene-file text ({"objects": [...]}); false when it has mistakes
    // (they are in the log, naming the object and field).
    bool AddJson(std::string_view text);

    // Wakes the scene and makes it the active one.
    engine::Scene& Load();
    engine::Scene& scene() { return *_scene; }

private:
    engine::World& _world;
    engine::Scene* _scene;
};

}  // namespace engine::testing
