#pragma once
// The kit's tween engine. A tween drives a target from start to end values over a duration on one
// of five clocks, once or for ever, optionally there and back (yoyo), as one job of the update
// service; every start answers a Token. These are the ratio functions and the manual starts,
// which tween any target through a caller's own interpolation; TweenOperations.h has the
// ready-made targets.
//
// The start operations throw the shared exception objects below for a null job, target or
// interpolation, and start nothing then. The done callback gets the tween's id after the end
// write, and also when the tween ends because its target is gone; Token::Stop calls nothing.
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "sdk/foundation/tween/ManualJob.h"
#include "sdk/foundation/tween/TweenParams.h"
#include "sdk/foundation/tween/TweenRoutine.h"
#include "sdk/foundation/tween/TweenToken.h"
#include "sdk/foundation/update/UpdateService.h"

namespace Halvern::TweenUtil {

using DoneCallback = std::function<void(int)>;

extern const std::invalid_argument Except_JobNull;
extern const std::invalid_argument Except_ToNull;
extern const std::invalid_argument Except_FromNull;
extern const std::invalid_argument Except_InterpolateNull;

// Starts the routine for a target on the update service.
template <class J>
Token Start(bool isLoop, J job, const Params& args, DoneCallback done) {
    auto routine = std::make_shared<TweenRoutine<J>>(isLoop, std::move(job), args);
    const int id = UpdateService::AddJob(std::move(routine), std::move(done));
    return Token(id, args.timeType, args.secBegin);
}

// Params(Scale) beginning now, with the yoyo flag and duration given.
Params ShortParams(bool isYoyo, double secDuration);

Token TweenManual(std::shared_ptr<ITweenJob> job, const Params& args, DoneCallback done = {});
Token TweenManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration, DoneCallback done = {});
Token LoopManual(std::shared_ptr<ITweenJob> job, const Params& args, DoneCallback done = {});
Token LoopManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration, DoneCallback done = {});

template <class T>
Token TweenManual(T to, const Params& args, std::type_identity_t<std::function<void(T, float)>> interpolate, DoneCallback done = {}) {
    ManualJob<T> job(std::move(to), std::move(interpolate));
    if (job.IsInvalid()) throw Except_ToNull;
    if (!job.interpolate) throw Except_InterpolateNull;
    return Start(false, std::move(job), args, std::move(done));
}
template <class T>
Token TweenManual(T to, bool isYoyo, float secDuration, std::type_identity_t<std::function<void(T, float)>> interpolate,
                  DoneCallback done = {}) {
    return TweenManual<T>(std::move(to), ShortParams(isYoyo, secDuration), std::move(interpolate), std::move(done));
}
template <class T>
Token LoopManual(T to, const Params& args, std::type_identity_t<std::function<void(T, float)>> interpolate, DoneCallback done = {}) {
    ManualJob<T> job(std::move(to), std::move(interpolate));
    if (job.IsInvalid()) throw Except_ToNull;
    if (!job.interpolate) throw Except_InterpolateNull;
    return Start(true, std::move(job), args, std::move(done));
}
template <class T>
Token LoopManual(T to, bool isYoyo, float secDuration, std::type_identity_t<std::function<void(T, float)>> interpolate,
                 DoneCallback done = {}) {
    return LoopManual<T>(std::move(to), ShortParams(isYoyo, secDuration), std::move(interpolate), std::move(done));
}

}  // namespace Halvern::TweenUtil
