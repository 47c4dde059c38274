/*
 * Computes on colours channel by channel, in float form and in byte form, and writes single
 * channels of UI graphics. Float results are returned as calculated, while fractional byte results
 * pass through Byte, which limits and truncates them. Blending goes through Mix for floats and a
 * local lambda for bytes, and clamping through Between. No state is kept between calls, and the
 * table of named colours is built afresh each time.
 */
#include "sdk/foundation/extensions/ColorExtensions.h"

#include <algorithm>

namespace Halvern {

namespace {
// Weighted so that t = 1 gives exactly the second colour.
float Mix(float x, float y, float t) { return x * (1.f - t) + y * t; }
engine::Color Blend(const engine::Color& a, const engine::Color& b, float t, bool isRGBA) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), isRGBA ? Mix(a.a, b.a, t) : 1.f};
}
// The clamp comes before the cast because converting a float outside the byte range is undefined
// behaviour. A value of 127.9 becomes 127, and 300 becomes 255.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 255.f)); }
// Reads the graphic's colour into a local, lets the setter change one channel, and writes the
// whole colour back, so the other three channels keep their values. A null graphic is ignored.
template <class F>
void SetChannel(engine::ui::Graphic* graphic, F set) {
    if (!graphic) return;
    engine::Color c = graphic->color();
    set(c);
    graphic->SetColor(c);
}
}  // namespace

void ColorExtensions::SetRed(engine::ui::Graphic* g, float v) { SetChannel(g, [v](engine::Color& c) { c.r = v; }); }
void ColorExtensions::SetGreen(engine::ui::Graphic* g, float v) { SetChannel(g, [v](engine::Color& c) { c.g = v; }); }
void ColorExtensions::SetBlue(engine::ui::Graphic* g, float v) { SetChannel(g, [v](engine::Color& c) { c.b = v; }); }
void ColorExtensions::SetAlpha(engine::ui::Graphic* g, float v) { SetChannel(g, [v](engine::Color& c) { c.a = v; }); }

engine::Color ColorExtensions::Complementary(const engine::Color& c) { return {1.f - c.r, 1.f - c.g, 1.f - c.b, c.a}; }
engine::Color32 ColorExtensions::Complementary(const engine::Color32& c) {
    // The subtraction is done in int, and the casts are needed because braces refuse a narrowing
    // conversion. A channel of 200 gives 55.
    return {static_cast<std::uint8_t>(255 - c.r), static_cast<std::uint8_t>(255 - c.g),
            static_cast<std::uint8_t>(255 - c.b), c.a};
}

engine::Color ColorExtensions::Lerp(const engine::Color& a, const engine::Color& b, float t, bool isRGBA) {
    return Blend(a, b, std::clamp(t, 0.f, 1.f), isRGBA);
}
engine::Color ColorExtensions::LerpUnclamped(const engine::Color& a, const engine::Color& b, float t, bool isRGBA) {
    // With t outside 0 to 1 the result runs past the two colours: from 0.2 to 0.6 with t = 2 gives
    // 1.0.
    return Blend(a, b, t, isRGBA);
}
engine::Color32 ColorExtensions::Lerp(const engine::Color32& a, const engine::Color32& b, float t, bool isRGBA) {
    t = std::clamp(t, 0.f, 1.f);
    // The difference y - x is an int, so it can be negative without wrapping. From 200 to 100 with
    // t = 0.25 it gives 200 - 25 = 175.
    auto mix = [t](std::uint8_t x, std::uint8_t y) { return Byte(x + (y - x) * t); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), isRGBA ? mix(a.a, b.a) : std::uint8_t{255}};
}

float ColorExtensions::GetLightness(const engine::Color& c) {
    // Midway between the strongest and the weakest channel; the middle one has no effect. Channels
    // 1, 0.3 and 0 give 0.5.
    return (std::max({c.r, c.g, c.b}) + std::min({c.r, c.g, c.b})) / 2.f;
}
int ColorExtensions::GetLightness(const engine::Color32& c) {
    // The sum is an int, so two bytes cannot overflow it, and the division drops the half: 200 and
    // 51 give 125.
    return (std::max({c.r, c.g, c.b}) + std::min({c.r, c.g, c.b})) / 2;
}
float ColorExtensions::GetAverage(const engine::Color& c) { return (c.r + c.g + c.b) * Div3; }
// Div3 lies slightly above one third, so a sum that divides evenly is not truncated to one less:
// 30 gives 10, while 61 gives 20.
std::uint8_t ColorExtensions::GetAverage(const engine::Color32& c) { return Byte((c.r + c.g + c.b) * Div3); }

// The weights add up to 1, as in the three variants below, so a grey keeps its level apart from
// rounding. The variants differ only in how much each channel counts.
float ColorExtensions::GetLuminosity(const engine::Color& c) { return 0.21f * c.r + 0.72f * c.g + 0.07f * c.b; }
// Pure green at 255 gives 183.6 and is stored as 183.
std::uint8_t ColorExtensions::GetLuminosity(const engine::Color32& c) { return Byte(0.21f * c.r + 0.72f * c.g + 0.07f * c.b); }
float ColorExtensions::GetLuminosity_BT709(const engine::Color& c) { return 0.2125f * c.r + 0.7154f * c.g + 0.0721f * c.b; }
std::uint8_t ColorExtensions::GetLuminosity_BT709(const engine::Color32& c) {
    return Byte(0.2125f * c.r + 0.7154f * c.g + 0.0721f * c.b);
}
float ColorExtensions::GetLuminosity_RMY(const engine::Color& c) { return 0.5f * c.r + 0.419f * c.g + 0.081f * c.b; }
std::uint8_t ColorExtensions::GetLuminosity_RMY(const engine::Color32& c) {
    return Byte(0.5f * c.r + 0.419f * c.g + 0.081f * c.b);
}
float ColorExtensions::GetLuminosity_Y(const engine::Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
std::uint8_t ColorExtensions::GetLuminosity_Y(const engine::Color32& c) {
    return Byte(0.299f * c.r + 0.587f * c.g + 0.114f * c.b);
}

float ColorExtensions::MaxChannel(const engine::Color& c, bool isRGBA) {
    const float m = std::max({c.r, c.g, c.b});
    return isRGBA ? std::max(m, c.a) : m;
}
std::uint8_t ColorExtensions::MaxChannel(const engine::Color32& c, bool isRGBA) {
    const std::uint8_t m = std::max({c.r, c.g, c.b});
    return isRGBA ? std::max(m, c.a) : m;
}
float ColorExtensions::MinChannel(const engine::Color& c, bool isRGBA) {
    const float m = std::min({c.r, c.g, c.b});
    return isRGBA ? std::min(m, c.a) : m;
}
std::uint8_t ColorExtensions::MinChannel(const engine::Color32& c, bool isRGBA) {
    const std::uint8_t m = std::min({c.r, c.g, c.b});
    return isRGBA ? std::min(m, c.a) : m;
}

engine::Color ColorExtensions::Max(const engine::Color& a, const engine::Color& b, bool isRGBA) {
    // Each channel is chosen separately, so the result can be a colour that neither input has:
    // (0.8, 0.1, 0) and (0.3, 0.5, 0) give (0.8, 0.5, 0).
    return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b), isRGBA ? std::max(a.a, b.a) : 1.f};
}
engine::Color32 ColorExtensions::Max(const engine::Color32& a, const engine::Color32& b, bool isRGBA) {
    return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b), isRGBA ? std::max(a.a, b.a) : std::uint8_t{255}};
}
engine::Color ColorExtensions::Min(const engine::Color& a, const engine::Color& b, bool isRGBA) {
    return {std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b), isRGBA ? std::min(a.a, b.a) : 1.f};
}
engine::Color32 ColorExtensions::Min(const engine::Color32& a, const engine::Color32& b, bool isRGBA) {
    return {std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b), isRGBA ? std::min(a.a, b.a) : std::uint8_t{255}};
}

namespace {
// Below min gives min, above max gives max (min wins when the bounds cross).
template <class V>
V Between(V v, V lo, V hi) {
    // The lower bound is tested last, which decides crossed bounds: 5 between 10 and 3 first
    // becomes 3, then 10. A float NaN value fails both tests and comes back unchanged.
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return v;
}
}  // namespace

engine::Color ColorExtensions::Clamp(const engine::Color& c, const engine::Color& min, const engine::Color& max,
                                     bool isRGBA) {
    return {Between(c.r, min.r, max.r), Between(c.g, min.g, max.g), Between(c.b, min.b, max.b),
            isRGBA ? Between(c.a, min.a, max.a) : c.a};
}
engine::Color32 ColorExtensions::Clamp(const engine::Color32& c, const engine::Color32& min,
                                       const engine::Color32& max, bool isRGBA) {
    return {Between(c.r, min.r, max.r), Between(c.g, min.g, max.g), Between(c.b, min.b, max.b),
            isRGBA ? Between(c.a, min.a, max.a) : c.a};
}
engine::Color ColorExtensions::Clamp01(const engine::Color& c, bool isRGBA) {
    return Clamp(c, engine::Color{0.f, 0.f, 0.f, 0.f}, engine::Color{1.f, 1.f, 1.f, 1.f}, isRGBA);
}

std::vector<ColorExtensions::NamedColour> ColorExtensions::NamedColours() {
    // The list that declares the helpers in the header also fills this table, so names, codes and
    // functions stay in step. The row for Red expands to {"Red", "#ff0000",
    // &ColorExtensions::Red}.
    return {
#define HALVERN_COLOUR_ROW(name, code) {#name, code, &ColorExtensions::name},
        HALVERN_HTML_COLOURS(HALVERN_COLOUR_ROW)
#undef HALVERN_COLOUR_ROW
    };
}

}  // namespace Halvern
