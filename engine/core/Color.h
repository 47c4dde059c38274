#pragma once
// An RGBA colour with float channels in [0, 1] (not clamped: tints may exceed 1).
namespace engine {

struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
