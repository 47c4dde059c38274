/*
 * Numbers the easing curves and pairs each number with a text name. The numbers are more than
 * labels: EaseUtil::Of casts one to an int and uses it as a position in its function table, so the
 * two lists have to stay in step.
 */
#pragma once
#include "engine/core/EnumName.h"

namespace Halvern {

// Values run from 0 to 20 without gaps, in the order of EaseUtil::Functions. Inserting or
// reordering one makes later types select the wrong function unless the table and its bound of 21
// change too.
enum class EaseType {
    Linear = 0,
    SineIn = 1,
    SineOut = 2,
    QuadIn = 3,
    QuadOut = 4,
    CubicIn = 5,
    CubicOut = 6,
    QuartIn = 7,
    QuartOut = 8,
    QuintIn = 9,
    QuintOut = 10,
    ExpoIn = 11,
    ExpoOut = 12,
    CircIn = 13,
    CircOut = 14,
    BackIn = 15,
    BackOut = 16,
    ElasticIn = 17,
    ElasticOut = 18,
    BounceIn = 19,
    BounceOut = 20,
};

}  // namespace Halvern

// Kept apart from the enumeration, so a new enumerator gets its text only by a pair added here.
ENGINE_ENUM_NAMES(Halvern::EaseType, {Halvern::EaseType::Linear, "Linear"}, {Halvern::EaseType::SineIn, "SineIn"},
                  {Halvern::EaseType::SineOut, "SineOut"}, {Halvern::EaseType::QuadIn, "QuadIn"},
                  {Halvern::EaseType::QuadOut, "QuadOut"}, {Halvern::EaseType::CubicIn, "CubicIn"},
                  {Halvern::EaseType::CubicOut, "CubicOut"}, {Halvern::EaseType::QuartIn, "QuartIn"},
                  {Halvern::EaseType::QuartOut, "QuartOut"}, {Halvern::EaseType::QuintIn, "QuintIn"},
                  {Halvern::EaseType::QuintOut, "QuintOut"}, {Halvern::EaseType::ExpoIn, "ExpoIn"},
                  {Halvern::EaseType::ExpoOut, "ExpoOut"}, {Halvern::EaseType::CircIn, "CircIn"},
                  {Halvern::EaseType::CircOut, "CircOut"}, {Halvern::EaseType::BackIn, "BackIn"},
                  {Halvern::EaseType::BackOut, "BackOut"}, {Halvern::EaseType::ElasticIn, "ElasticIn"},
                  {Halvern::EaseType::ElasticOut, "ElasticOut"}, {Halvern::EaseType::BounceIn, "BounceIn"},
                  {Halvern::EaseType::BounceOut, "BounceOut"})
