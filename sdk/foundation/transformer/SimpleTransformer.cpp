/*
 * Moves, turns or scales one target to the pose of a named marker, at once or over time along a
 * named curve. The public methods differ in the Property they pass on: Immediate writes the
 * marker's value straight away, while Animate collects the start value, end value and curve for
 * Run, which writes one step per frame. Read and Write translate a Property into a transform call,
 * and Slot translates it into the handle of the running change.
 */
#include "sdk/foundation/transformer/SimpleTransformer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Halvern {

SimpleTransformInfo* SimpleTransformer::GetInfo(const std::string& key) const {
    for (const auto& info : _infos)
        if (info && info->Key == key) return info.Get();
    return nullptr;
}

// The pointer leads into _curves and holds only until that list changes, which is why Run takes
// its curve by value.
const CurveInfo* SimpleTransformer::GetCurve(const std::string& key) const {
    for (const auto& curve : _curves)
        if (curve.Key == key) return &curve;
    return nullptr;
}

const char* SimpleTransformer::OperationName(Property p, bool immediate) {
    switch (p) {
        case Property::Position: return immediate ? "ChangePositionImmediate" : "ChangePosition";
        case Property::LocalPosition: return immediate ? "ChangeLocalPositionImmediate" : "ChangeLocalPosition";
        case Property::Rotation: return immediate ? "ChangeRotationImmediate" : "ChangeRotation";
        case Property::LocalRotation: return immediate ? "ChangeLocalRotationImmediate" : "ChangeLocalRotation";
        case Property::LocalScale: return immediate ? "ChangeLocalScaleImmediate" : "ChangeLocalScale";
    }
    return "";
}

// Returns a reference because the callers stop the old handle and store the new one in the same
// place.
engine::RoutineHandle& SimpleTransformer::Slot(Property p) {
    switch (p) {
        case Property::Position:
        case Property::LocalPosition: return _coChangePosition;
        case Property::Rotation:
        case Property::LocalRotation: return _coChangeRotataion;
        case Property::LocalScale: break;
    }
    return _coChangeScale;
}

// Fills only the member that the property uses; the other keeps its default. Run can therefore
// blend both members without asking which one counts, and Write picks the right one.
SimpleTransformer::Value SimpleTransformer::Read(const engine::Transform& t, Property p) {
    Value out;
    switch (p) {
        case Property::Position: out.v = t.position(); break;
        case Property::LocalPosition: out.v = t.localPosition(); break;
        case Property::Rotation: out.q = t.rotation(); break;
        case Property::LocalRotation: out.q = t.localRotation(); break;
        case Property::LocalScale: out.v = t.localScale(); break;
    }
    return out;
}

void SimpleTransformer::Write(engine::Transform& t, Property p, const Value& value) {
    switch (p) {
        case Property::Position: t.SetPosition(value.v); break;
        case Property::LocalPosition: t.SetLocalPosition(value.v); break;
        case Property::Rotation: t.SetRotation(value.q); break;
        case Property::LocalRotation: t.SetLocalRotation(value.q); break;
        case Property::LocalScale: t.SetLocalScale(value.v); break;
    }
}

void SimpleTransformer::Immediate(Property p, const std::string& key) {
    const std::string tag = std::string("[SimpleTF.SimpleTransformer.") + OperationName(p, true) + "] ";
    if (!_target) {
        engine::Log::Error(tag + "타겟이 지정되지 않았습니다.");
        return;
    }
    SimpleTransformInfo* info = GetInfo(key);
    if (!info) {
        engine::Log::Error(tag + "해당 키의 정보를 찾을 수 없습니다. key: " + key);
        return;
    }
    engine::RoutineHandle& slot = Slot(p);
    // The running change is stopped before the write, or its next frame would overwrite the new
    // value. The checks above come first, so a call with an unknown key leaves that change
    // running.
    if (slot.IsRunning()) StopRoutine(slot);
    slot = {};
    Write(*_target, p, Read(info->transform(), p));
}

void SimpleTransformer::Animate(Property p, const std::string& infoKey, const std::string& curveKey, float delay,
                                float duration) {
    const std::string tag = std::string("[SimpleTF.SimpleTransformer.") + OperationName(p, false) + "] ";
    if (!_target) {
        engine::Log::Error(tag + "타겟이 지정되지 않았습니다.");
        return;
    }
    SimpleTransformInfo* info = GetInfo(infoKey);
    if (!info) {
        engine::Log::Error(tag + "해당 키의 정보를 찾을 수 없습니다. key: " + infoKey);
        return;
    }
    const CurveInfo* curve = GetCurve(curveKey);
    if (!curve) {
        engine::Log::Error(tag + "해당 키의 커브를 찾을 수 없습니다. key: " + curveKey);
        return;
    }
    engine::RoutineHandle& slot = Slot(p);
    if (slot.IsRunning()) StopRoutine(slot);
    slot = {};
    // A start time of -1 tells Run not to wait. At time 10 a delay of 2 gives 12, while a delay of
    // 0 or less gives -1. The target's start value is read now, not after the delay.
    const float startTime = engine::Time::time() + std::max(delay, 0.f);
    slot = StartRoutine(Run(p, Read(*_target, p), Read(info->transform(), p), curve->Curve,
                            delay > 0.f ? startTime : -1.f, duration));
}

engine::Routine SimpleTransformer::Run(Property p, Value begin, Value end, engine::AnimationCurve curve,
                                       float startTime, float duration) {
    while (startTime >= 0.f && engine::Time::time() < startTime) co_await engine::NextFrame();
    float timer = 0.f;
    while (timer < duration) {
        if (!_target) co_return;
        // Progress is held within 0 and 1, so a curve that overshoots stays at the start or end
        // value meanwhile. With begin 0, end 10 and progress 0.25 the value is 2.5.
        const float t = std::clamp(curve.Evaluate(timer / duration), 0.f, 1.f);
        Value now;
        now.v = begin.v + (end.v - begin.v) * t;
        // A quaternion and its negative are the same rotation; flipping the sign when the dot
        // product is negative makes the blend take the shorter way.
        const glm::quat towards = glm::dot(begin.q, end.q) < 0.f ? -end.q : end.q;
        now.q = glm::normalize(begin.q * (1.f - t) + towards * t);
        Write(*_target, p, now);
        co_await engine::NextFrame();
        timer += engine::Time::deltaTime();
    }
    if (!_target) co_return;
    // The loop stops at the first time past the duration, so the exact end value is written here.
    // A duration of 0 comes straight to this write.
    Write(*_target, p, end);
    // A change that was stopped never gets here, so it cannot clear the handle of the change that
    // replaced it.
    Slot(p) = {};
}

}  // namespace Halvern
