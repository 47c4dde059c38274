/*
 * Accepts requests to set or remove an object's icon and ignores them, so no argument is read and
 * a null object is fine.
 */
#pragma once
// Editor icons of scene objects. The running program draws no editor icons, so these do nothing.
#include <string_view>

namespace engine {
class Object;
}

namespace Halvern::Util {

class SelectIconUtil {
public:
    enum class LabelIcon { Gray = 0, Blue = 1, Teal = 2, Green = 3, Yellow = 4, Orange = 5, Red = 6, Purple = 7 };
    // Circles take 0 to 7 and diamonds 8 to 15, both in the colour order of LabelIcon, so a
    // diamond is the circle of its colour plus 8.
    enum class Icon {
        CircleGray = 0, CircleBlue = 1, CircleTeal = 2, CircleGreen = 3, CircleYellow = 4, CircleOrange = 5,
        CircleRed = 6, CirclePurple = 7, DiamondGray = 8, DiamondBlue = 9, DiamondTeal = 10, DiamondGreen = 11,
        DiamondYellow = 12, DiamondOrange = 13, DiamondRed = 14, DiamondPurple = 15,
    };

    static void SetIcon(engine::Object*, LabelIcon) {}
    static void SetIcon(engine::Object*, Icon) {}
    static void SetIcon(engine::Object*, std::string_view) {}
    static void RemoveIcon(engine::Object*) {}
    static void SetIconForObject(engine::Object*, const void*) {}

    SelectIconUtil() = delete;
};

}  // namespace Halvern::Util
