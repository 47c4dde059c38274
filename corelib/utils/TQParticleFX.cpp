/*
 * Starts effects by taking an object from the pool under the given parent and then placing it.
 * Every placing method goes through Play, which warns when the pool gives nothing; the null is
 * then passed on, so callers must check the result. Placement comes after the object is parented.
 */
#include "corelib/utils/TQParticleFX.h"

#include "corelib/pool/KPool.h"
#include "engine/core/Log.h"

namespace Vellmark::Utils {

engine::Object* TQParticleFX::Play(const std::string& effectId, engine::Transform* parent) {
    engine::Object* o = nx::corelib::KPool::Get(effectId, parent);
    if (!o) engine::Log::Warning("Effect <" + effectId + "> not found!");
    return o;
}

engine::Object* TQParticleFX::PlayAt(const std::string& effectId, const glm::vec3& position, engine::Transform* parent) {
    engine::Object* o = Play(effectId, parent);
    if (o) o->transform().SetPosition(position);
    return o;
}

engine::Object* TQParticleFX::PlayAtLocalPos(const std::string& effectId, const glm::vec3& localPosition,
                                             engine::Transform* parent) {
    engine::Object* o = Play(effectId, parent);
    // The position is relative to the parent, unlike PlayAt, which sets it through SetPosition.
    if (o) o->transform().SetLocalPosition(localPosition);
    return o;
}

engine::Object* TQParticleFX::PlayAt(const std::string& effectId, const glm::vec3& position, const glm::quat& rotation,
                                     engine::Transform* parent) {
    engine::Object* o = Play(effectId, parent);
    if (o) o->transform().SetPositionAndRotation(position, rotation);
    return o;
}

engine::Object* TQParticleFX::PlayAtWithOffset(const std::string& effectId, const glm::vec3& offset,
                                               engine::Transform* parent) {
    engine::Object* o = Play(effectId, parent);
    // The offset is added to wherever the object stands after Play: at (1, 0, 0), an offset of (0,
    // 2, 0) moves it to (1, 2, 0).
    if (o) o->transform().SetPosition(o->transform().position() + offset);
    return o;
}

}  // namespace Vellmark::Utils
