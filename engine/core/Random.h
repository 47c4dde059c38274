#pragma once
// The process random generator: xoshiro128** seeded through splitmix64, the same sequence on every
// platform and compiler. Game code draws from here, never from std::rand or <random> engines, so a
// seed (--seed) or a saved State replays a run exactly.
//
// After Statics::ResetAll the generator starts from a fixed default seed (0), not from the time.
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Random {
public:
    // The whole generator state; copy it to replay the draws that follow.
    struct State {
        std::uint32_t s[4] = {0, 0, 0, 0};
        bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    static State GetState();
    // An all-zero state would only ever yield zeros; it is replaced by the default seed's state.
    static void SetState(const State& state);

    // [minInclusive, maxExclusive), unbiased. Returns min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends included; with min > max the result lies between them.
    static float Range(float min, float max);
    // [0, 1], both ends included, in steps of 1 / (2^24 - 1).
    static float Value();

    // Uniform over the disc / ball of radius 1, and on the sphere's surface.
    static glm::vec2 insideUnitCircle();
    static glm::vec3 insideUnitSphere();
    static glm::vec3 onUnitSphere();

    // The next raw 32-bit output.
    static std::uint32_t NextUInt();

    Random() = delete;
};

}  // namespace engine
