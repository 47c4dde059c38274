/*
 * Gives the flips and fill origins their numeric values, which UIBehaviourExtensions uses directly
 * as table indices, and pairs each value with a text name.
 */
#pragma once
// Texture-window flips of a raw image, and the origins a rect mask can be filled from.
#include "engine/core/EnumName.h"

namespace Halvern::Util {

// Values must stay consecutive from 0 and match the order of UVJob.
enum class UVType { Normal = 0, FlipX = 1, FlipY = 2, FlipXY = 3 };

// Each value is a position in Mask2DJob, so adding or moving one means changing that table as
// well.
enum class FillOrigin {
    Left = 0,
    Top = 1,
    Right = 2,
    Bottom = 3,
    // Closes in from the left and right towards the middle; the height is untouched.
    Horizontal = 4,
    Vertical = 5,
    Center = 6,
    // A corner origin shrinks both axes by the same ratio, so 0.5 leaves a quarter of the area.
    LeftTop = 7,
    // Stays on the left edge while the height closes in around its middle.
    LeftCenter = 8,
    LeftBottom = 9,
    CenterTop = 10,
    CenterBottom = 11,
    RightTop = 12,
    RightCenter = 13,
    RightBottom = 14,
};

}  // namespace Halvern::Util

// These lists are kept by hand, so a new enumerator needs its own entry here.
ENGINE_ENUM_NAMES(Halvern::Util::UVType, {Halvern::Util::UVType::Normal, "Normal"}, {Halvern::Util::UVType::FlipX, "FlipX"},
                  {Halvern::Util::UVType::FlipY, "FlipY"}, {Halvern::Util::UVType::FlipXY, "FlipXY"})
ENGINE_ENUM_NAMES(Halvern::Util::FillOrigin,
                  {Halvern::Util::FillOrigin::Left, "Left"},
                  {Halvern::Util::FillOrigin::Top, "Top"},
                  {Halvern::Util::FillOrigin::Right, "Right"},
                  {Halvern::Util::FillOrigin::Bottom, "Bottom"},
                  {Halvern::Util::FillOrigin::Horizontal, "Horizontal"},
                  {Halvern::Util::FillOrigin::Vertical, "Vertical"},
                  {Halvern::Util::FillOrigin::Center, "Center"},
                  {Halvern::Util::FillOrigin::LeftTop, "LeftTop"},
                  {Halvern::Util::FillOrigin::LeftCenter, "LeftCenter"},
                  {Halvern::Util::FillOrigin::LeftBottom, "LeftBottom"},
                  {Halvern::Util::FillOrigin::CenterTop, "CenterTop"},
                  {Halvern::Util::FillOrigin::CenterBottom, "CenterBottom"},
                  {Halvern::Util::FillOrigin::RightTop, "RightTop"},
                  {Halvern::Util::FillOrigin::RightCenter, "RightCenter"},
                  {Halvern::Util::FillOrigin::RightBottom, "RightBottom"})
