/*
 * Supplies the ratio functions and the manual starts for jobs built by the caller. The short
 * starts turn flag and duration into Params, and the Params starts refuse a null job before
 * calling Start, whose first argument tells a loop from a single run.
 */
#include "sdk/foundation/tween/TweenUtil.h"

#include <cmath>

namespace Halvern::TweenUtil {

const std::invalid_argument Except_JobNull("TweenUtil : job is null");
const std::invalid_argument Except_ToNull("TweenUtil : to is null");
// The message keeps the old spelling; callers match it.
const std::invalid_argument Except_FromNull("TweenUtil : form is null");
const std::invalid_argument Except_InterpolateNull("TweenUtil : interpolate is null");

float Linear(float t) { return t; }
// Climbs to 1 at the middle and falls again: 0.25 gives 0.5, 0.5 gives 1 and 1 gives 0.
float Yoyo(float t) { return 1.f - std::fabs(2.f * t - 1.f); }
// With t 5 and length 2 the remainder 1 gives 0.5; length must not be 0.
float Repeat(double t, double length) { return static_cast<float>(std::fmod(t, length) / length); }

Params ShortParams(bool isYoyo, double secDuration) {
    Params p(TimeType::Scale);
    p.isYoyo = isYoyo;
    p.secDuration = secDuration;
    return p;
}

Token TweenManual(std::shared_ptr<ITweenJob> job, const Params& args, DoneCallback done) {
    if (!job) throw Except_JobNull;
    return Start(false, std::move(job), args, std::move(done));
}
Token TweenManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration, DoneCallback done) {
    return TweenManual(std::move(job), ShortParams(isYoyo, secDuration), std::move(done));
}
Token LoopManual(std::shared_ptr<ITweenJob> job, const Params& args, DoneCallback done) {
    if (!job) throw Except_JobNull;
    return Start(true, std::move(job), args, std::move(done));
}
Token LoopManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration, DoneCallback done) {
    return LoopManual(std::move(job), ShortParams(isYoyo, secDuration), std::move(done));
}

}  // namespace Halvern::TweenUtil
