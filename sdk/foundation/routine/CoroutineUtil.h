#pragma once
// Ready-made wait routines on three clocks (scaled game time, unscaled game time, real time),
// with or without a condition. Each is a job: hand it to the update service, or run it on a
// routine host through Run. A wait tests its condition at every step, the first included, and
// ends at once when it already holds; what it yields means only "one more frame".
//
// The combined waits read the clock once per step and call the predicate only when the time test
// does not decide: "Or" waits call it only while time remains, "And" waits only once time is up.
// A null predicate makes a combined wait a plain time wait and ends WaitUntil/WaitWhile at once.
#include <functional>

#include "engine/core/Routine.h"
#include "sdk/foundation/update/IJob.h"

namespace Halvern {

class CoroutineUtil {
public:
    using Predicate = std::function<bool()>;

    // Shared waits for routines on the engine's routine host.
    static const engine::EndOfFrame EndOfFrameWait;
    static const engine::FixedStep FixedStepWait;

    static JobPtr WaitForSeconds(double sec);
    static JobPtr WaitForSecondsUnscaled(double sec);
    static JobPtr WaitForSecondsRealtime(double sec);
    static JobPtr WaitUntil(Predicate predicate);
    static JobPtr WaitWhile(Predicate predicate);

    static JobPtr WaitForSecondsOrUntil(double sec, Predicate predicate);
    static JobPtr WaitForSecondsAndUntil(double sec, Predicate predicate);
    static JobPtr WaitForSecondsOrWhile(double sec, Predicate predicate);
    static JobPtr WaitForSecondsAndWhile(double sec, Predicate predicate);
    static JobPtr WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate);
    static JobPtr WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate);
    static JobPtr WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate);
    static JobPtr WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate);
    static JobPtr WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate);
    static JobPtr WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate);
    static JobPtr WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate);
    static JobPtr WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate);

    // A routine that steps the job once now and once per frame until it ends.
    static engine::Routine Run(JobPtr job);

private:
    static JobPtr WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);
    static JobPtr WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);
    static JobPtr WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);
};

}  // namespace Halvern
