/*
 * Turns each frame's unscaled duration into a rate and keeps the figures in one shared state,
 * which the static getters read. Init stores the settings and creates the component; its Start
 * copies them and sizes the ring, so the settings must be in place first. Update then tracks the
 * rate, the average, the change event and the printed line, in that order.
 */
#include "sdk/foundation/diagnostics/FrameHelper.h"

#include <cmath>

#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "sdk/foundation/diagnostics/ScreenLogPrinter.h"

namespace Halvern::Util {

namespace {

struct State {
    engine::Ref<FrameHelper::_Comp> comp;
    bool useAvg = false;
    int avgCount = 0;
    engine::Event<float> onChange;
    IPrinterHandler* printer = nullptr;
    bool visible = false;
    float fps = 0;
    // Starts at the largest float so that the first tracked frame replaces it.
    float minFps = std::numeric_limits<float>::max();
    float maxFps = 0;
    float oldAvg = 0;
    float avg = 0;
    bool validAvg = false;
};

engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

void Track(State& s, float fps) {
    s.fps = fps;
    if (fps > s.maxFps) s.maxFps = fps;
    if (fps < s.minFps) s.minFps = fps;
}

}  // namespace

void FrameHelper::Init(bool useAvg, int avgCount) {
    State& s = TheState();
    // Stored on every call, but once the component's Start has run, a new value no longer changes
    // the averaging.
    s.useAvg = useAvg;
    s.avgCount = avgCount;
    if (s.comp) return;
    s.printer = &ScreenLogPrinter::Instance().GetPrinterHandler("FPS");
    engine::World& world = engine::World::Get();
    engine::Object& o = world.CreateObject("[FrameHelper]");
    world.DontDestroyOnLoad(o);
    s.comp.Reset(&o.AddComponent<_Comp>());
    if (!s.comp) engine::Log::Error("[FrameHelper.Init] 프레임 헬퍼 컴포넌트를 생성하지 못했습니다.");
}

// Resets only the current, lowest and highest rates; the average and its valid flag stay.
void FrameHelper::Clear() {
    State& s = TheState();
    s.fps = 0;
    s.maxFps = 0;
    s.minFps = std::numeric_limits<float>::max();
}

void FrameHelper::AddOnChangeFrameListener(engine::Delegate<void(float)> l) { TheState().onChange.Add(std::move(l)); }
void FrameHelper::RemoveOnChangeFrameListener(const engine::Delegate<void(float)>& l) { TheState().onChange.Remove(l); }
void FrameHelper::RemoveallOnChangeFrameListeners() { TheState().onChange.Clear(); }
bool FrameHelper::Visible() { return TheState().visible; }
void FrameHelper::SetVisible(bool visible) { TheState().visible = visible; }
float FrameHelper::FPS() { return TheState().fps; }
float FrameHelper::MinFPS() { return TheState().minFps; }
float FrameHelper::MaxFPS() { return TheState().maxFps; }
float FrameHelper::OldAvgFPS() { return TheState().oldAvg; }
float FrameHelper::AvgFPS() { return TheState().avg; }
bool FrameHelper::ValidAvgFPS() { return TheState().validAvg; }
FrameHelper::_Comp* FrameHelper::Meter() { return TheState().comp.Get(); }

std::string FrameHelper::Figure(float value) {
    // 59.94 becomes 599.4, then 599, then 59.9.
    const double rounded = std::nearbyint(static_cast<double>(value) * 10.0) / 10.0;
    return engine::Format::Double(rounded);
}

void FrameHelper::_Comp::Start() {
    const State& s = TheState();
    // A count of zero or less turns averaging off, so Update never indexes or divides by an empty
    // ring.
    _useAvg = s.useAvg && s.avgCount > 0;
    if (_useAvg) _avgFpsList.assign(static_cast<std::size_t>(s.avgCount), 0.f);
}

void FrameHelper::_Comp::Update() {
    State& s = TheState();
    _temp = engine::Time::unscaledDeltaTime();
    if (!(_temp > 0)) return;  // a frame that took no time has no rate
    Track(s, 1.f / _temp);
    if (_useAvg) {
        const std::size_t n = _avgFpsList.size();
        // The oldest rate leaves the sum as the new one enters, so no frame needs a full pass.
        // With four slots holding 60, 60, 60 and 30, replacing the 30 by 60 lifts the sum from 210
        // to 240 and the average to 60.
        _sumFps -= _avgFpsList[static_cast<std::size_t>(_avgIndex)];
        _avgFpsList[static_cast<std::size_t>(_avgIndex)] = s.fps;
        _sumFps += s.fps;
        s.avg = _sumFps / static_cast<float>(n);
        if (++_avgIndex == static_cast<int>(n)) {
            _avgIndex = 0;
            // Slots start at zero, so the average is too low until the first full round: one frame
            // at 60 in four slots gives 15. It counts as valid only from here.
            if (!s.validAvg) {
                // Clear zeroes the current rate as well, so it is kept aside first.
                const float now = s.fps;
                Clear();
                Track(s, now);  // afresh from this frame, not from zero and the largest float
                s.validAvg = true;
                s.oldAvg = s.avg;
            }
        }
    }
    // Compared with the last reported average, not the last frame's, so slow drift adds up: from
    // 60, an average of 59.2 stays silent and 59 raises the event. Without averaging validAvg
    // stays false and nothing is raised.
    if (s.validAvg && std::fabs(s.avg - s.oldAvg) >= 1.f) {
        s.oldAvg = s.avg;
        if (!s.onChange.Empty()) s.onChange.Invoke(s.avg);
    }
    if (s.printer) {
        s.printer->SetLog("MIN: " + Figure(s.minFps) + ",  MAX: " + Figure(s.maxFps) + (_useAvg ? ",  AVG: " : ",  FPS: ") +
                          Figure(_useAvg ? s.avg : s.fps));
    }
}

}  // namespace Halvern::Util
