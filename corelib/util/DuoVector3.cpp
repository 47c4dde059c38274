/*
 * Draws a vector between two others and prints the pair; each axis gets its own draw, so results
 * fill the box between the corners, not just the line joining them.
 */
#include "corelib/util/DuoVector3.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"

namespace Vellmark::Utils {
namespace {

std::string Text(const glm::vec3& v) {
    using engine::Format;
    return "(" + Format::Fixed(v.x, 1) + ", " + Format::Fixed(v.y, 1) + ", " + Format::Fixed(v.z, 1) + ")";
}

}  // namespace

glm::vec3 DuoVector3::Random() const {
    // The draws run in x, y, z order, which keeps a seeded sequence repeatable.
    const float x = engine::Random::Range(firstValue.x, secondValue.x);
    const float y = engine::Random::Range(firstValue.y, secondValue.y);
    return {x, y, engine::Random::Range(firstValue.z, secondValue.z)};
}

std::string DuoVector3::ToString() const { return "[" + Text(firstValue) + ", " + Text(secondValue) + "]"; }

}  // namespace Vellmark::Utils
