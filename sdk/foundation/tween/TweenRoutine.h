#pragma once
// The job that steps one tween. Its first step (inside the start operation) takes the current
// time to be secBegin and writes timeModular(0); each later step reads the clock. A one-shot
// tween writes its exact end values (start values when yoyo) once the time reaches
// secBegin + secDuration and finishes; a loop runs until its target is gone or it is stopped.
// Ratios are not clamped before timeModular. A loop of duration 0 or less stays at ratio 0.
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "sdk/foundation/tween/ITweenJob.h"
#include "sdk/foundation/tween/TweenParams.h"
#include "sdk/foundation/update/IJob.h"

namespace Halvern::TweenUtil {

float Linear(float t);
float Yoyo(float t);
float Repeat(double t, double length);

template <class J>
class TweenRoutine final : public IJob {
public:
    TweenRoutine(bool isLoop, J job, Params args) : _job(std::move(job)), _args(std::move(args)), _isLoop(isLoop) {}

    bool MoveNext() override {
        double now;
        if (!_started) {
            _started = true;
            _linear = !_args.timeModular;
            _timer = _args.GetTimer();
            if (!_isLoop) _secDone = _args.secBegin + _args.secDuration;
            now = _args.secBegin;
        } else {
            now = _timer();
        }
        ITweenJob& target = Target();
        if (!_isLoop) {
            const bool invalid = target.IsInvalid();
            if (now < _secDone) {
                if (invalid) return false;
                float ratio = static_cast<float>((now - _args.secBegin) / _args.secDuration);
                Write(target, ratio);
                return true;
            }
            if (!invalid) {
                if (_args.isYoyo) target.SetStart();
                else target.SetEnd();
            }
            return false;
        }
        if (target.IsInvalid()) return false;
        const double length = _args.secDuration;
        const float ratio = length > 0 ? static_cast<float>(std::fmod(now - _args.secBegin, length) / length) : 0.f;
        Write(target, ratio);
        return true;
    }

private:
    ITweenJob& Target() {
        if constexpr (std::is_base_of_v<ITweenJob, J>) return _job;
        else return *_job;
    }
    void Write(ITweenJob& target, float ratio) {
        if (_args.isYoyo) ratio = Yoyo(ratio);
        if (!_linear) ratio = _args.timeModular(ratio);
        target.Set(ratio);
    }

    J _job;
    Params _args;
    Clock _timer = nullptr;
    double _secDone = 0;
    bool _isLoop;
    bool _started = false;
    bool _linear = true;
};

}  // namespace Halvern::TweenUtil
