#pragma once
// Small numeric functions of the SDK (the engine has its own engine::MathUtil).
#include <cstdint>

#include <glm/vec3.hpp>

namespace Halvern::Util {

class MathUtil {
public:
    static constexpr double PI_HALF = 1.5707963267948966;
    static constexpr double TAU = 6.283185307179586;
    static constexpr double PHI = 1.618033988749895;
    static constexpr double SQRT2 = 1.4142135623730951;

    // Lowest bit set (so -3 is odd).
    static bool IsOdd(std::int32_t n) { return (n & 1) != 0; }
    static bool IsOdd(std::int64_t n) { return (n & 1) != 0; }
    static bool IsOdd(std::uint32_t n) { return (n & 1u) != 0; }
    static bool IsOdd(std::uint64_t n) { return (n & 1u) != 0; }

    static int Clamp(int value, int min, int max);
    static std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max);
    static double Clamp(double value, double min, double max);
    static double Clamp01(double value);

    // t clamped to [0, 1]; computed in t's precision and truncated toward zero.
    static int Lerp(int a, int b, float t);
    static int Lerp(int a, int b, double t);
    static std::int64_t Lerp(std::int64_t a, std::int64_t b, float t);
    static std::int64_t Lerp(std::int64_t a, std::int64_t b, double t);
    static double Lerp(double a, double b, double t);

    static double Repeat(double t, double length);
    static double PingPong(double t, double length);
    static int Repeat(int point, int length, bool isMirror);
    static std::int64_t Repeat(std::int64_t point, std::int64_t length, bool isMirror);

    // Quotient truncated toward zero, remainder with a's sign. b = 0 gives 0 and remainder a;
    // b = -1 gives -a and remainder 0.
    static int DivRem(int a, int b, int& result);
    static std::int64_t DivRem(std::int64_t a, std::int64_t b, std::int64_t& result);
    static std::uint32_t DivRem(std::uint32_t a, std::uint32_t b, std::uint32_t& result);
    static std::uint64_t DivRem(std::uint64_t a, std::uint64_t b, std::uint64_t& result);
    // Quotient floor(a / b), remainder a - quotient * b.
    static float DivRem(float a, float b, float& result);
    static double DivRem(double a, double b, double& result);

    static float SqrDistance(const glm::vec3& a, const glm::vec3& b);
    // Quadratic Bezier point; factor is not clamped.
    static glm::vec3 Calc_Bezier(const glm::vec3& start, const glm::vec3& middle, const glm::vec3& end, float factor);
    // Where factor lies between a and b, clamped to [0, 1]; for a ~ b, 0 below a and 1 otherwise.
    static float Calc_Percent_Between_A_and_B(float a, float b, float factor);
    static float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue);
    // value multiplied pow times in 32-bit arithmetic (wrapping); 1 when pow <= 0.
    static int PowInt(int value, int pow);

    MathUtil() = delete;
};

}  // namespace Halvern::Util
