#pragma once
// Pooled visual effects by pool id. Each call takes an object from the pool and places it; an id
// that gives no object warns "Effect <id> not found!" and returns null.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"

namespace Vellmark::Utils {

class TQParticleFX {
public:
    static engine::Object* Play(const std::string& effectId, engine::Transform* parent = nullptr);
    static engine::Object* PlayAt(const std::string& effectId, const glm::vec3& position, engine::Transform* parent = nullptr);
    static engine::Object* PlayAtLocalPos(const std::string& effectId, const glm::vec3& localPosition,
                                          engine::Transform* parent = nullptr);
    static engine::Object* PlayAt(const std::string& effectId, const glm::vec3& position, const glm::quat& rotation,
                                  engine::Transform* parent = nullptr);
    static engine::Object* PlayAtWithOffset(const std::string& effectId, const glm::vec3& offset,
                                            engine::Transform* parent = nullptr);

    TQParticleFX() = delete;
};

}  // namespace Vellmark::Utils
