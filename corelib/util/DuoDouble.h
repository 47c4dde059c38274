#pragma once
// A pair of doubles with draws between them.
#include <string>

namespace Vellmark::Utils {

struct DuoDouble {
    double firstValue = 0.0;
    double secondValue = 0.0;

    DuoDouble() = default;
    DuoDouble(double first, double second) : firstValue(first), secondValue(second) {}
    explicit DuoDouble(double both) : firstValue(both), secondValue(both) {}

    static DuoDouble One() { return {1.0, 1.0}; }
    static DuoDouble Zero() { return {0.0, 0.0}; }

    // Uniform in [first, second), from the engine's generator so that seeded runs repeat.
    double Random() const;
    double Clamp(double v) const;

    DuoDouble operator*(const DuoDouble& o) const { return {firstValue * o.firstValue, secondValue * o.secondValue}; }
    DuoDouble operator/(const DuoDouble& o) const { return {firstValue / o.firstValue, secondValue / o.secondValue}; }
    DuoDouble operator*(double f) const { return {firstValue * f, secondValue * f}; }
    DuoDouble operator/(double f) const { return {firstValue / f, secondValue / f}; }

    // "(first, second)" with one decimal.
    std::string ToString() const;
    friend bool operator==(const DuoDouble&, const DuoDouble&) = default;
};

}  // namespace Vellmark::Utils
