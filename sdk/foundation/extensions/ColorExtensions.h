#pragma once
// Channel setters of UI graphics, and complements, blends, lightness, averages and luminosity of
// float and byte colours. isRGBA says whether alpha takes part; where it does not, results are
// opaque (Lerp, Max, Min) or keep the colour's own alpha (Clamp, Clamp01). Byte results are
// truncated. The text colour helpers give their text back unchanged: the colour code goes unused.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/ui/Graphic.h"
#include "sdk/foundation/extensions/HtmlColourNames.h"

namespace Halvern {

class ColorExtensions {
public:
    static constexpr float Div3 = 0.33333334f;

    static void SetRed(engine::ui::Graphic* graphic, float value);
    static void SetGreen(engine::ui::Graphic* graphic, float value);
    static void SetBlue(engine::ui::Graphic* graphic, float value);
    static void SetAlpha(engine::ui::Graphic* graphic, float value);

    static engine::Color Complementary(const engine::Color& c);
    static engine::Color32 Complementary(const engine::Color32& c);

    static engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t, bool isRGBA);
    static engine::Color LerpUnclamped(const engine::Color& a, const engine::Color& b, float t, bool isRGBA);
    static engine::Color32 Lerp(const engine::Color32& a, const engine::Color32& b, float t, bool isRGBA);

    static float GetLightness(const engine::Color& c);
    static int GetLightness(const engine::Color32& c);
    static float GetAverage(const engine::Color& c);
    static std::uint8_t GetAverage(const engine::Color32& c);
    static float GetLuminosity(const engine::Color& c);
    static std::uint8_t GetLuminosity(const engine::Color32& c);
    static float GetLuminosity_BT709(const engine::Color& c);
    static std::uint8_t GetLuminosity_BT709(const engine::Color32& c);
    static float GetLuminosity_RMY(const engine::Color& c);
    static std::uint8_t GetLuminosity_RMY(const engine::Color32& c);
    static float GetLuminosity_Y(const engine::Color& c);
    static std::uint8_t GetLuminosity_Y(const engine::Color32& c);

    static float MaxChannel(const engine::Color& c, bool isRGBA);
    static std::uint8_t MaxChannel(const engine::Color32& c, bool isRGBA);
    static float MinChannel(const engine::Color& c, bool isRGBA);
    static std::uint8_t MinChannel(const engine::Color32& c, bool isRGBA);
    static engine::Color Max(const engine::Color& a, const engine::Color& b, bool isRGBA);
    static engine::Color32 Max(const engine::Color32& a, const engine::Color32& b, bool isRGBA);
    static engine::Color Min(const engine::Color& a, const engine::Color& b, bool isRGBA);
    static engine::Color32 Min(const engine::Color32& a, const engine::Color32& b, bool isRGBA);
    static engine::Color Clamp(const engine::Color& c, const engine::Color& min, const engine::Color& max, bool isRGBA);
    static engine::Color32 Clamp(const engine::Color32& c, const engine::Color32& min, const engine::Color32& max,
                                 bool isRGBA);
    static engine::Color Clamp01(const engine::Color& c, bool isRGBA);

    static std::string WithColor(const std::string& s, const std::string& color) {
        (void)color;
        return s;
    }
#define HALVERN_COLOUR_HELPER(name, code) \
    static std::string name(const std::string& s) { return WithColor(s, code); }
    HALVERN_HTML_COLOURS(HALVERN_COLOUR_HELPER)
#undef HALVERN_COLOUR_HELPER

    struct NamedColour {
        const char* name;
        const char* code;
        std::string (*helper)(const std::string&);
    };
    // Every named helper with its colour code, in order.
    static std::vector<NamedColour> NamedColours();

    ColorExtensions() = delete;
};

}  // namespace Halvern
