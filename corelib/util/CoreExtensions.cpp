/*
 * Implements the non-template helpers as free functions whose only lasting data are two compiled
 * text patterns. The flip and position helpers read a whole vector from the node, change one
 * component and write it back; vector and colour helpers return new values and leave their
 * arguments alone. The random helpers draw from the shared engine::Random, so the number and order
 * of their draws affect later results.
 */
#include "corelib/util/CoreExtensions.h"

#include <cmath>
#include <cstdio>
#include <regex>

#include <glm/gtc/constants.hpp>

#include "corelib/util/DuoFloat.h"
#include "corelib/util/DuoInt.h"

namespace Vellmark::Utils::CoreExtensions {

// The int Range excludes its upper bound, so the draw is 0 (giving -1) or 1 (giving +1). The
// argument only selects the return type.
int SetRandomSign(int) { return engine::Random::Range(0, 2) == 0 ? -1 : 1; }
float SetRandomSign(float) { return engine::Random::Range(0, 2) == 0 ? -1.f : 1.f; }
double SetRandomSign(double) { return engine::Random::Range(0, 2) == 0 ? -1.0 : 1.0; }

std::string AddSpaces(const std::string& value) {
    // An existing space is matched and written back as one, so "Hello World" is unchanged. Runs of
    // capitals are not split: "playerHP" gives "player HP".
    static const std::regex pattern("([a-z]) ?([A-Z])");
    return std::regex_replace(value, pattern, "$1 $2");
}

std::string FindStringInsideBrackets(const std::string& value) {
    // The class excludes ")" but not "]", and the match is greedy: "[a][b]" gives "a][b", while
    // "[a] (x) [b]" gives "a".
    static const std::regex pattern(R"(\[([^)]*)\])");
    std::smatch m;
    if (!std::regex_search(value, m, pattern)) return {};
    return m[1].str();
}

void FlipX(engine::Transform& node, bool flip) {
    glm::vec3 s = node.localScale();
    // The absolute value makes the flag set the direction, not toggle it: x = -2 stays -2 for
    // true, however often called, and becomes 2 for false.
    s.x = flip ? -std::abs(s.x) : std::abs(s.x);
    node.SetLocalScale(s);
}

void FlipY(engine::Transform& node, bool flip) {
    glm::vec3 s = node.localScale();
    s.y = flip ? -std::abs(s.y) : std::abs(s.y);
    node.SetLocalScale(s);
}

engine::Transform* TryGetChild(const engine::Transform& node, int index) {
    return index >= 0 && index < node.childCount() ? node.GetChild(index) : nullptr;
}

engine::Transform& ResetLocal(engine::Transform& node) {
    node.SetLocalPosition(glm::vec3(0.f));
    // glm::quat takes w first, so this is the identity.
    node.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    node.SetLocalScale(glm::vec3(1.f));
    return node;
}

engine::Transform& ResetLocalAndScale(engine::Transform& node) {
    node.SetLocalPosition(glm::vec3(0.f));
    node.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    node.SetLocalScale(glm::vec3(0.f));
    return node;
}

engine::Transform& ResetGlobal(engine::Transform& node) {
    node.SetPosition(glm::vec3(0.f));
    node.SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    node.SetLocalScale(glm::vec3(1.f));
    return node;
}

engine::Transform& SetPositionX(engine::Transform& node, float v) {
    glm::vec3 p = node.position();
    p.x = v;
    node.SetPosition(p);
    return node;
}

engine::Transform& SetPositionY(engine::Transform& node, float v) {
    glm::vec3 p = node.position();
    p.y = v;
    node.SetPosition(p);
    return node;
}

engine::Transform& SetPositionZ(engine::Transform& node, float v) {
    glm::vec3 p = node.position();
    p.z = v;
    node.SetPosition(p);
    return node;
}

glm::vec3 AddFloat(const glm::vec3& v, float f) { return v + f; }
glm::vec3 AddToX(const glm::vec3& v, float f) { return {v.x + f, v.y, v.z}; }
glm::vec3 AddToY(const glm::vec3& v, float f) { return {v.x, v.y + f, v.z}; }
glm::vec3 AddToZ(const glm::vec3& v, float f) { return {v.x, v.y, v.z + f}; }
glm::vec3 MultX(const glm::vec3& v, float f) { return {v.x * f, v.y, v.z}; }
glm::vec3 MultY(const glm::vec3& v, float f) { return {v.x, v.y * f, v.z}; }
glm::vec3 MultZ(const glm::vec3& v, float f) { return {v.x, v.y, v.z * f}; }
glm::vec3 SetX(const glm::vec3& v, float f) { return {f, v.y, v.z}; }
glm::vec3 SetY(const glm::vec3& v, float f) { return {v.x, f, v.z}; }
glm::vec3 SetZ(const glm::vec3& v, float f) { return {v.x, v.y, f}; }
glm::vec3 SetAll(const glm::vec3&, float f) { return glm::vec3(f); }
glm::vec3 ToVector3(float f) { return glm::vec3(f); }
glm::vec3 ToVector3(int i) { return glm::vec3(static_cast<float>(i)); }
// The source z lands in the result's y: (1, 2, 3) gives (1, 3). ToVector3 does not undo this; with
// z = 0 it gives (1, 3, 0).
glm::vec2 xz(const glm::vec3& v) { return {v.x, v.z}; }
glm::vec2 xy(const glm::vec3& v) { return {v.x, v.y}; }
// Drops w without dividing by it.
glm::vec3 xyz(const glm::vec4& v) { return {v.x, v.y, v.z}; }
glm::vec2 xy(const glm::vec4& v) { return {v.x, v.y}; }
glm::vec2 AddFloat(const glm::vec2& v, float f) { return v + f; }
glm::vec2 AddToX(const glm::vec2& v, float f) { return {v.x + f, v.y}; }
glm::vec2 AddToY(const glm::vec2& v, float f) { return {v.x, v.y + f}; }
glm::vec2 MultX(const glm::vec2& v, float f) { return {v.x * f, v.y}; }
glm::vec2 MultY(const glm::vec2& v, float f) { return {v.x, v.y * f}; }
glm::vec2 SetX(const glm::vec2& v, float f) { return {f, v.y}; }
glm::vec2 SetY(const glm::vec2& v, float f) { return {v.x, f}; }
glm::vec2 ToVector2(float f) { return glm::vec2(f); }
glm::vec2 ToVector2(int i) { return glm::vec2(static_cast<float>(i)); }
glm::vec3 ToVector3(const glm::vec2& v, float z) { return {v.x, v.y, z}; }

glm::vec3 GetRandomPositionAroundObject(const glm::vec3& position, float minRadius, float maxRadius) {
    const float r = engine::Random::Range(minRadius, maxRadius);
    return GetRandomPositionAroundObject(position, r);
}

glm::vec3 GetRandomPositionAroundObject(const glm::vec3& position, float radius) {
    // Draws 0 to 359, since 360 would repeat 0. With radius 2, an angle of 90 lands about 2 units
    // along +z; y is kept.
    const float a = glm::radians(static_cast<float>(engine::Random::Range(0, 360)));
    return {position.x + radius * std::cos(a), position.y, position.z + radius * std::sin(a)};
}

glm::vec3 GetRandomPosition(const glm::vec3& center, const glm::vec3& extents) {
    // Drawn in the order x, y, z; reordering would change the points a given random sequence
    // produces.
    const float x = center.x + engine::Random::Range(-extents.x, extents.x);
    const float y = center.y + engine::Random::Range(-extents.y, extents.y);
    return {x, y, center.z + engine::Random::Range(-extents.z, extents.z)};
}

engine::Color SetAlpha(engine::Color colour, std::uint8_t a) {
    colour.a = static_cast<float>(a) / 255.f;
    return colour;
}

engine::Color SetAlpha(engine::Color colour, float a) {
    colour.a = a;
    return colour;
}

engine::Color SetAlpha(engine::Color colour, int a) {
    // Not clamped. A literal 1 selects this overload and stores 1/255, about 0.004, while 1.f
    // selects the float overload and stores 1.
    colour.a = static_cast<float>(a) / 255.f;
    return colour;
}

std::string ToHex(const engine::Color& colour) {
    // Clamped first because converting an out-of-range float to a byte is undefined. 0.5 becomes
    // 127.5, is cut to 127 and prints as 7F; the widening to unsigned is what %X expects.
    auto byte = [](float v) { return static_cast<unsigned>(static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f)); };
    // Room for "#", six digits and the terminator.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b));
    return text;
}

namespace ExtendedRandom {

bool TrueFalse() { return engine::Random::Range(0, 2) == 0; }
// With firstValue 3 and secondValue 5 this yields 3 or 4.
int Range(const DuoInt& d) { return engine::Random::Range(d.firstValue, d.secondValue); }
float Range(const DuoFloat& d) { return engine::Random::Range(d.firstValue, d.secondValue); }

}  // namespace ExtendedRandom

}  // namespace Vellmark::Utils::CoreExtensions
