#pragma once
// Texture-window flips of a raw image, and the origins a rect mask can be filled from.

namespace Halvern::Util {

enum class UVType { Normal = 0, FlipX = 1, FlipY = 2, FlipXY = 3 };

enum class FillOrigin {
    Left = 0,
    Top = 1,
    Right = 2,
    Bottom = 3,
    Horizontal = 4,
    Vertical = 5,
    Center = 6,
    LeftTop = 7,
    LeftCenter = 8,
    LeftBottom = 9,
    CenterTop = 10,
    CenterBottom = 11,
    RightTop = 12,
    RightCenter = 13,
    RightBottom = 14,
};

}  // namespace Halvern::Util
