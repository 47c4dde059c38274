/*
 * Defines bit flags for the axes on which a body may not move or turn, and carries them to and
 * from JSON. The codec at the end uses the name table: a value with a name is written as that
 * name, any other as a number. A new flag needs its own bit, a table entry and a wider mask in
 * Read.
 */
#pragma once
// Small types of the physics folder.
#include "engine/core/Reflect.h"

namespace engine {

// Axes a rigid body's motion keeps still. Flags; combine with |.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    // The unions are sums of the single bits: 2 + 4 + 8 = 14, 16 + 32 + 64 = 112, and both
    // together 126. No flag uses the value 1.
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
// True only if all bits of flag are set: 16 tested against FreezeRotation (112) is false. Testing
// for None is true for any set.
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}


}  // namespace engine

ENGINE_ENUM_NAMES(engine::RigidbodyConstraints, {engine::RigidbodyConstraints::None, "None"},
                  {engine::RigidbodyConstraints::FreezePositionX, "FreezePositionX"},
                  {engine::RigidbodyConstraints::FreezePositionY, "FreezePositionY"},
                  {engine::RigidbodyConstraints::FreezePositionZ, "FreezePositionZ"},
                  {engine::RigidbodyConstraints::FreezeRotationX, "FreezeRotationX"},
                  {engine::RigidbodyConstraints::FreezeRotationY, "FreezeRotationY"},
                  {engine::RigidbodyConstraints::FreezeRotationZ, "FreezeRotationZ"},
                  {engine::RigidbodyConstraints::FreezePosition, "FreezePosition"},
                  {engine::RigidbodyConstraints::FreezeRotation, "FreezeRotation"},
                  {engine::RigidbodyConstraints::FreezeAll, "FreezeAll"})

namespace engine {

// Constraints travel as one member name or as the number of a combination.
template <>
struct FieldCodec<RigidbodyConstraints> {
    static bool Read(RigidbodyConstraints& out, const Json& j, ReadContext& ctx) {
        if (j.is_number_integer()) {
            long long v = j.get<long long>();
            // Refuses bits outside 126 before the cast, leaving out unchanged: 6 passes, 1 and 128
            // fail.
            if (v < 0 || (v & ~126LL) != 0) {
                ctx.Fail("expected rigid body constraint flags (a combination of 2 to 64), found " + std::to_string(v));
                return false;
            }
            out = static_cast<RigidbodyConstraints>(v);
            return true;
        }
        if (j.is_string() && EnumParse(j.get<std::string>(), out)) return true;
        ctx.Fail("expected a constraint name or a number, found " +
                 (j.is_string() ? "'" + j.get<std::string>() + "'" : std::string(JsonKindName(j))));
        return false;
    }
    static Json Write(const RigidbodyConstraints& v, WriteContext&) {
        // Only an exact match gets a name: 14 becomes "FreezePosition", while 6 (X and Y) falls
        // through to the number, which Read accepts.
        for (auto& [value, name] : EnumTable<RigidbodyConstraints>::entries)
            if (value == v) return name;
        return static_cast<int>(v);
    }
};

}  // namespace engine
