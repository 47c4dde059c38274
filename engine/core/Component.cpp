/*
 * Answers transform, name and tag queries from the owning object. That pointer starts null, so the
 * component must be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"

namespace engine {

Transform& Component::transform() const { return _object->transform(); }
const std::string& Component::name() const { return _object->name(); }
const std::string& Component::tag() const { return _object->tag(); }
bool Component::CompareTag(std::string_view tag) const { return _object->CompareTag(tag); }

}  // namespace engine
