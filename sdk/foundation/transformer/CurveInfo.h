#pragma once
// A named curve of the keyed transformers: time fraction in [0, 1] to progress (may overshoot).
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Reflect.h"

namespace Halvern {

struct CurveInfo {
    std::string Key;
    engine::AnimationCurve Curve;
    static void Reflect(engine::TypeBuilder<CurveInfo>& t) { t.Field("Key", &CurveInfo::Key).Field("Curve", &CurveInfo::Curve); }
};

}  // namespace Halvern
