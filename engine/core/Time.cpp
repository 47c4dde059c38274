/*
 * Answers time queries from the TimeState of the current world, looked up anew on each call, so no
 * time is kept here. During a fixed step the plain time and delta getters switch to the fixed
 * values.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {
namespace {
TimeState& T() { return World::Get().time(); }
}

float Time::deltaTime() { return static_cast<float>(T().inFixedStep ? T().fixedDeltaTime : T().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
// At 65536 seconds neighbouring floats are already 1/128 s apart; the double keeps much finer
// steps.
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::fixedUnscaledTime() { return static_cast<float>(T().fixedUnscaledTime); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN values are ignored, and the previous step stays in force.
    if (seconds > 0) T().fixedDeltaTime = seconds;
}
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::realtimeSinceStartupAsDouble() { return T().realtime; }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
float Time::maximumDeltaTime() { return static_cast<float>(T().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0) T().maximumDeltaTime = seconds;
}
int Time::frameCount() { return static_cast<int>(T().frameCount); }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

}  // namespace engine
