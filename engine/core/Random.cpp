/*
 * Draws all its random values from one shared generator behind a mutex. An int seed is spread over
 * four 32-bit words, Next steps them, and the public calls shape its output into ranges, circles
 * and spheres. The same seed with the same sequence of calls repeats the same results, so adding,
 * dropping or reordering draws changes what follows.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/core/Statics.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// Advances x through the reference, so successive calls in Seeded give different words.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Random::State Seeded(int seed) {
    // Sign-extended so that negative seeds differ from their unsigned twins.
    std::uint64_t x = static_cast<std::uint64_t>(static_cast<std::int64_t>(seed));
    Random::State state;
    std::uint64_t a = SplitMix64(x);
    std::uint64_t b = SplitMix64(x);
    state.s[0] = static_cast<std::uint32_t>(a);
    state.s[1] = static_cast<std::uint32_t>(a >> 32);
    state.s[2] = static_cast<std::uint32_t>(b);
    state.s[3] = static_cast<std::uint32_t>(b >> 32);
    return state;
}

// k must be 1 to 31; a shift by 32 is undefined.
constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

struct RandomState {
    std::mutex mutex;
    Random::State state = Seeded(0);

    // One xoshiro128** step; the caller must hold the mutex. The result and t are taken before the
    // words change, and each update uses words already updated, so the order matters. Four zero
    // words would map to themselves and yield 0 for good.
    std::uint32_t Next() {
        auto& s = state.s;
        const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }

    // Exactly 0 and exactly 1 are both reachable.
    float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777215.0f); }
};

Static<RandomState> g_state;
RandomState& TheState() { return g_state.Get(); }

}  // namespace

void Random::InitState(int seed) {
    auto& r = TheState();
    std::lock_guard lock(r.mutex);
    r.state = Seeded(seed);
}

Random::State Random::GetState() {
    auto& r = TheState();
    std::lock_guard lock(r.mutex);
    return r.state;
}

void Random::SetState(const State& state) {
    auto& r = TheState();
    std::lock_guard lock(r.mutex);
    // A state equal to the default one restarts the sequence of InitState(0).
    r.state = state == State{} ? Seeded(0) : state;
}

std::uint32_t Random::NextUInt() {
    auto& r = TheState();
    std::lock_guard lock(r.mutex);
    return r.Next();
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns without a draw, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracting in 64 bits avoids int overflow; the widest span, 4294967295, still fits 32 bits.
    const std::uint32_t span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
    auto& r = TheState();
    std::lock_guard lock(r.mutex);
    // Lemire's multiply-and-reject: no modulo bias, and usually a single draw.
    std::uint64_t m = static_cast<std::uint64_t>(r.Next()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    // The high half of m is the pick, the low half decides rejection. For span 10 the threshold is
    // 6: a draw of 2^30 gives 2.5 * 2^32, so pick 2 with a large low half, accepted; 2^31 gives
    // low 0 and is redrawn.
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(r.Next()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 32));
}

// Reversed bounds work: Range(5.f, 2.f) at t = 0.25 gives 4.25. Two int arguments select the other
// overload, which excludes the maximum.
float Random::Range(float min, float max) {
    const float t = Value();
    // Written so that t == 0 and t == 1 give min and max exactly.
    const float v = min * (1.0f - t) + max * t;
    // Rounding in between may step one ulp outside; the contract is the closed range.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    auto& r = TheState();
    std::lock_guard lock(r.mutex);
    return r.Unit();
}

glm::vec2 Random::insideUnitCircle() {
    auto& r = TheState();
    std::lock_guard lock(r.mutex);
    const float angle = r.Unit() * kTwoPi;
    // Area grows with the square of the radius, so the root spreads points evenly: a quarter of
    // them fall within 0.5.
    const float radius = std::sqrt(r.Unit());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 Random::onUnitSphere() {
    auto& r = TheState();
    std::lock_guard lock(r.mutex);
    // Equal slices of height cover equal areas of a sphere, so a uniform z is even over the
    // surface. At z = 0.6 the ring radius is 0.8.
    const float z = r.Unit() * 2.0f - 1.0f;
    const float angle = r.Unit() * kTwoPi;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

glm::vec3 Random::insideUnitSphere() {
    glm::vec3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, so 0.125 maps to 0.5. Both calls lock for
    // themselves; holding the non-recursive mutex here would deadlock.
    return direction * std::cbrt(Value());
}

}  // namespace engine
