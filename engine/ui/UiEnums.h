/*
 * Gives the UI's choices their own scoped types and, for most of them, a table that pairs each
 * value with its name as text. The text anchors also carry arithmetic: their order encodes a
 * column and a row, which the two align functions turn into fractions. The tables stand outside
 * the namespace, so they spell out each type in full. A value added to a listed enumeration needs
 * an entry in its table too.
 */
#pragma once
// Small types of the UI: enumerations and the padding record.
#include "engine/core/EnumName.h"
#include "engine/core/Reflect.h"

namespace engine::ui {

// The order is a rule, not a matter of taste: three columns (left, centre, right) within three
// rows (upper, middle, lower), numbered 0 to 8. AlignX takes the remainder by 3 and AlignY the
// quotient, so moving or inserting a value shifts the alignment of those after it.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
enum class ImageType { Simple, Sliced, Tiled, Filled };
// Horizontal and Vertical appear in other enumerations here as well; being scoped, the types
// neither clash nor convert into each other without a cast.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class MovementType { Unrestricted, Elastic, Clamped };
enum class FitMode { Unconstrained, MinSize, PreferredSize };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class GridAxis { Horizontal, Vertical };
// The numbers are written out so that a cast to int gives 0 across and 1 up or down, whatever
// order the names are listed in. This type has no name table below.
enum class Axis { Horizontal = 0, Vertical = 1 };
// Like Axis, this has no name table below, so code that needs its values as text would have to add
// one.
enum class Edge { Left, Right, Top, Bottom };
// Wrap is the value 0, so a value-initialised mode wraps, which is also the default in
// TextLayoutSettings.
enum class HorizontalWrapMode { Wrap, Overflow };
// Overflow here is about height and separate from the one above: a text can wrap across and still
// overflow downwards.
enum class VerticalWrapMode { Truncate, Overflow };
enum class InputContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
enum class InputLineType { SingleLine, MultiLineSubmit, MultiLineNewline };

// Space kept free inside a layout group's rectangle, in its units.
struct RectOffset {
    // Whole units, zero unless set. Nothing here clamps them, so a negative side is kept and
    // lowers the sums below: left -4 and right 10 give a horizontal() of 6.
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    // Only the four sides are described; the two sums are computed from them on each call and so
    // cannot fall out of step.
    static void Reflect(TypeBuilder<RectOffset>& t) {
        t.Field("left", &RectOffset::left).Field("right", &RectOffset::right).Field("top", &RectOffset::top).Field("bottom", &RectOffset::bottom);
    }
};

// 0, 0.5 or 1 across and down (0 is the left and the top).
inline float AlignX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// The integer division picks the row before the halving: MiddleRight is 5, and 5 / 3 is 1, giving
// 0.5, while AlignX gets 5 % 3 = 2, giving 1. Down is positive here, whereas the text rectangle's
// y goes up, so a caller placing lines has to turn the direction round.
inline float AlignY(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine::ui

// The strings are typed by hand and match the enumerators; renaming an enumerator leaves its
// string as it was unless both are edited.
ENGINE_ENUM_NAMES(engine::ui::TextAnchor, {engine::ui::TextAnchor::UpperLeft, "UpperLeft"}, {engine::ui::TextAnchor::UpperCenter, "UpperCenter"},
                  {engine::ui::TextAnchor::UpperRight, "UpperRight"}, {engine::ui::TextAnchor::MiddleLeft, "MiddleLeft"},
                  {engine::ui::TextAnchor::MiddleCenter, "MiddleCenter"}, {engine::ui::TextAnchor::MiddleRight, "MiddleRight"},
                  {engine::ui::TextAnchor::LowerLeft, "LowerLeft"}, {engine::ui::TextAnchor::LowerCenter, "LowerCenter"},
                  {engine::ui::TextAnchor::LowerRight, "LowerRight"})
ENGINE_ENUM_NAMES(engine::ui::RenderMode, {engine::ui::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                  {engine::ui::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"}, {engine::ui::RenderMode::WorldSpace, "WorldSpace"})
ENGINE_ENUM_NAMES(engine::ui::ScaleMode, {engine::ui::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                  {engine::ui::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"})
ENGINE_ENUM_NAMES(engine::ui::ScreenMatchMode, {engine::ui::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
                  {engine::ui::ScreenMatchMode::Expand, "Expand"}, {engine::ui::ScreenMatchMode::Shrink, "Shrink"})
ENGINE_ENUM_NAMES(engine::ui::ImageType, {engine::ui::ImageType::Simple, "Simple"}, {engine::ui::ImageType::Sliced, "Sliced"},
                  {engine::ui::ImageType::Tiled, "Tiled"}, {engine::ui::ImageType::Filled, "Filled"})
ENGINE_ENUM_NAMES(engine::ui::FillMethod, {engine::ui::FillMethod::Horizontal, "Horizontal"}, {engine::ui::FillMethod::Vertical, "Vertical"},
                  {engine::ui::FillMethod::Radial90, "Radial90"}, {engine::ui::FillMethod::Radial180, "Radial180"},
                  {engine::ui::FillMethod::Radial360, "Radial360"})
ENGINE_ENUM_NAMES(engine::ui::MovementType, {engine::ui::MovementType::Unrestricted, "Unrestricted"},
                  {engine::ui::MovementType::Elastic, "Elastic"}, {engine::ui::MovementType::Clamped, "Clamped"})
ENGINE_ENUM_NAMES(engine::ui::FitMode, {engine::ui::FitMode::Unconstrained, "Unconstrained"}, {engine::ui::FitMode::MinSize, "MinSize"},
                  {engine::ui::FitMode::PreferredSize, "PreferredSize"})
ENGINE_ENUM_NAMES(engine::ui::GridConstraint, {engine::ui::GridConstraint::Flexible, "Flexible"},
                  {engine::ui::GridConstraint::FixedColumnCount, "FixedColumnCount"}, {engine::ui::GridConstraint::FixedRowCount, "FixedRowCount"})
ENGINE_ENUM_NAMES(engine::ui::GridAxis, {engine::ui::GridAxis::Horizontal, "Horizontal"}, {engine::ui::GridAxis::Vertical, "Vertical"})
ENGINE_ENUM_NAMES(engine::ui::HorizontalWrapMode, {engine::ui::HorizontalWrapMode::Wrap, "Wrap"},
                  {engine::ui::HorizontalWrapMode::Overflow, "Overflow"})
ENGINE_ENUM_NAMES(engine::ui::VerticalWrapMode, {engine::ui::VerticalWrapMode::Truncate, "Truncate"},
                  {engine::ui::VerticalWrapMode::Overflow, "Overflow"})
ENGINE_ENUM_NAMES(engine::ui::InputContentType, {engine::ui::InputContentType::Standard, "Standard"},
                  {engine::ui::InputContentType::Autocorrected, "Autocorrected"},
                  {engine::ui::InputContentType::IntegerNumber, "IntegerNumber"},
                  {engine::ui::InputContentType::DecimalNumber, "DecimalNumber"},
                  {engine::ui::InputContentType::Alphanumeric, "Alphanumeric"}, {engine::ui::InputContentType::Name, "Name"},
                  {engine::ui::InputContentType::EmailAddress, "EmailAddress"},
                  {engine::ui::InputContentType::Password, "Password"}, {engine::ui::InputContentType::Pin, "Pin"})
ENGINE_ENUM_NAMES(engine::ui::InputLineType, {engine::ui::InputLineType::SingleLine, "SingleLine"},
                  {engine::ui::InputLineType::MultiLineSubmit, "MultiLineSubmit"},
                  {engine::ui::InputLineType::MultiLineNewline, "MultiLineNewline"})
