/*
 * Moves transforms passed in by the caller between named markers, along a curve, along a bent path
 * or in a shake. The public calls check their input, turn keys into markers and curves through two
 * hashed sets, and start a routine that writes the target once per step. Those sets are built by
 * InitSet on first use. Each started routine is independent: starting one does not stop another on
 * the same target, so the caller uses the returned handle for that.
 */
#include "sdk/foundation/transformer/SimpleTransformer2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Halvern {

namespace {

// With a p outside 0 to 1 the blend runs past either end. Dividing by the length keeps the result
// a unit rotation, and a length of 0 falls back to b instead of dividing by it.
glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t) {
    const glm::quat towards = glm::dot(a, b) < 0.f ? -b : b;  // the short way round
    const glm::quat q = a * (1.f - t) + towards * t;
    const float len = glm::length(q);
    return len > 0.f ? q / len : b;
}

}  // namespace

// The sets are filled and searched by this number alone, without comparing the text again, so both
// sides must use this function. The loop takes unsigned bytes because a signed char above 127
// would spread its sign over the upper bits and change the hash of non-ASCII keys.
std::uint32_t SimpleTransformer2::HashKey(const std::string& key) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : key) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Runs once; entries added to _infos or _curves or renamed after the first lookup are not found.
// When a key occurs twice the later entry replaces the earlier one.
void SimpleTransformer2::InitSet() {
    if (_initedSet) return;
    _initedSet = true;
    _infoSet.clear();
    for (const auto& info : _infos)
        if (info) _infoSet[HashKey(info->Key)] = info;
    _curveSet.clear();
    // Curves are stored by index rather than by address, so the set does not hold pointers that a
    // growing _curves would leave behind.
    for (std::size_t i = 0; i < _curves.size(); ++i) _curveSet[HashKey(_curves[i].Key)] = i;
}

SimpleTransformInfo* SimpleTransformer2::FindInfo(const std::string& key) {
    InitSet();
    if (key.empty()) return nullptr;
    auto it = _infoSet.find(HashKey(key));
    return it == _infoSet.end() ? nullptr : it->second.Get();
}

engine::Transform* SimpleTransformer2::GetTransform(const std::string& key) {
    SimpleTransformInfo* info = FindInfo(key);
    return info ? &info->transform() : nullptr;
}

// A missing key gives the zero vector, which looks the same as a marker at the world origin;
// callers who must tell them apart can use GetTransform.
glm::vec3 SimpleTransformer2::GetPosition(const std::string& key) {
    engine::Transform* t = GetTransform(key);
    return t ? t->position() : glm::vec3(0.f);
}

glm::vec3 SimpleTransformer2::GetRotation(const std::string& key) {
    engine::Transform* t = GetTransform(key);
    return t ? t->eulerAngles() : glm::vec3(0.f);
}

// A missing key gives a scale of 0, not 1, so applying the result unchecked would shrink an object
// to nothing.
glm::vec3 SimpleTransformer2::GetScale(const std::string& key) {
    engine::Transform* t = GetTransform(key);
    return t ? t->localScale() : glm::vec3(0.f);
}

const engine::AnimationCurve* SimpleTransformer2::GetCurve(const std::string& key) {
    InitSet();
    if (key.empty()) return nullptr;
    auto it = _curveSet.find(HashKey(key));
    // The index is checked again because _curves may have become shorter since the set was built.
    return it == _curveSet.end() || it->second >= _curves.size() ? nullptr : &_curves[it->second].Curve;
}

void SimpleTransformer2::ChangeImmediate(engine::Transform* target, int option, const std::string& endKey) {
    InitSet();
    if (!engine::IsAlive(target)) {
        engine::Log::Error("[SimpleTransformer2.ChangeImmediate] 타겟을 찾을 수 없습니다.");
        return;
    }
    if (endKey.empty()) {
        engine::Log::Error("[SimpleTransformer2.ChangeImmediate] 변경할 정보의 키가 없습니다.");
        return;
    }
    engine::Transform* end = GetTransform(endKey);
    if (!end) {
        engine::Log::Error("[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 없습니다. key: " + endKey);
        return;
    }
    // The option bits are independent, so one call can set several properties. Position and
    // rotation are taken in world space, scale in local space; with none of the bits set nothing
    // is written.
    if (option & Position) target->SetPosition(end->position());
    if (option & Rotation) target->SetRotation(end->rotation());
    if (option & Scale) target->SetLocalScale(end->localScale());
}

// Calls the done callback even though nothing was started, so a caller that waits for it is not
// left hanging. This happens before the handle is returned, so the callback must not rely on that
// handle.
engine::RoutineHandle SimpleTransformer2::Fail(const std::string& message, const Callback& doneCallback) {
    engine::Log::Error(message);
    if (doneCallback) doneCallback();
    return {};
}

engine::RoutineHandle SimpleTransformer2::Change(engine::Transform* target, int option, float duration,
                                                 const std::string& endKey, const std::string& curveKey,
                                                 Callback doneCallback, bool isClamped) {
    return ChangeFrom(target, option, duration, nullptr, endKey, curveKey, std::move(doneCallback), isClamped);
}

engine::RoutineHandle SimpleTransformer2::Change(engine::Transform* target, int option, float duration,
                                                 const std::string& beginKey, const std::string& endKey,
                                                 const std::string& curveKey, Callback doneCallback, bool isClamped) {
    return ChangeFrom(target, option, duration, &beginKey, endKey, curveKey, std::move(doneCallback), isClamped);
}

engine::RoutineHandle SimpleTransformer2::ChangeFrom(engine::Transform* target, int option, float duration,
                                                     const std::string* beginKey, const std::string& endKey,
                                                     const std::string& curveKey, Callback doneCallback,
                                                     bool isClamped) {
    InitSet();
    const std::string tag = "[SimpleTransformer2.Change] ";
    if (!engine::IsAlive(target)) return Fail(tag + "타겟을 찾을 수 없습니다.", doneCallback);
    if (beginKey && beginKey->empty()) return Fail(tag + "시작 정보의 키가 없습니다.", doneCallback);
    if (endKey.empty()) return Fail(tag + "끝 정보의 키가 없습니다.", doneCallback);
    if (curveKey.empty()) return Fail(tag + "커브 정보의 키가 없습니다.", doneCallback);
    // Without a begin key the target serves as its own begin marker, and the change starts from
    // its current pose.
    engine::Transform* begin = target;
    if (beginKey) {
        begin = GetTransform(*beginKey);
        if (!begin) return Fail(tag + "시작 정보를 찾을 수 없습니다. key: " + *beginKey, doneCallback);
    }
    engine::Transform* end = GetTransform(endKey);
    if (!end) return Fail(tag + "끝 정보를 찾을 수 없습니다. key: " + endKey, doneCallback);
    const engine::AnimationCurve* curve = GetCurve(curveKey);
    if (!curve) return Fail(tag + "커브 정보를 찾을 수 없습니다. key: " + curveKey, doneCallback);
    if ((option & (Position | Rotation | Scale)) == 0)
        return Fail(tag + "해당 옵션을 실행할 수 없습니다. option: " + std::to_string(option), doneCallback);
    // The routine gets references it can test and its own copy of the curve, since the target, the
    // markers and _curves may all change while it waits between frames.
    return StartRoutine(ChangeRoutine(engine::Ref<engine::Transform>(target), option, duration,
                                      engine::Ref<engine::Transform>(begin), engine::Ref<engine::Transform>(end), *curve,
                                      std::move(doneCallback), isClamped));
}

engine::Routine SimpleTransformer2::ChangeRoutine(engine::Ref<engine::Transform> target, int option, float duration,
                                                  engine::Ref<engine::Transform> begin,
                                                  engine::Ref<engine::Transform> end, engine::AnimationCurve curve,
                                                  Callback doneCallback, bool isClamped) {
    const bool pos = option & Position, rot = option & Rotation, scale = option & Scale;
    float timer = 0.f;
    // The begin pose is read once, because begin may be the target itself, which every step moves.
    // Going from 0 to 10, progress 0.5 gives 5; measured again from 5, the same progress would
    // give 7.5.
    const glm::vec3 beginPos = pos ? begin->position() : glm::vec3(0.f);
    const glm::quat beginRot = rot ? begin->rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
    const glm::vec3 beginScale = scale ? begin->localScale() : glm::vec3(1.f);
    while (timer < duration) {
        // The target or the end marker may be gone after a wait. The routine then ends without the
        // done callback.
        if (!target || !end) co_return;
        float p = curve.Evaluate(timer / duration);
        // Without clamping a curve may overshoot: progress 1.2 from 0 to 10 gives 12.
        if (isClamped) p = std::clamp(p, 0.f, 1.f);
        // The end marker is read again at each step, so a marker that moves during the change is
        // followed.
        if (pos) target->SetPosition(beginPos + p * (end->position() - beginPos));
        if (rot) target->SetRotation(Nlerp(beginRot, end->rotation(), p));
        if (scale) target->SetLocalScale(beginScale + p * (end->localScale() - beginScale));
        co_await engine::NextFrame();
        timer += engine::Time::deltaTime();
    }
    if (!target || !end) co_return;
    // Sets the exact end pose, whatever value the curve ends on. A duration of 0 or less skips the
    // loop and arrives here at once.
    if (pos) target->SetPosition(end->position());
    if (rot) target->SetRotation(end->rotation());
    if (scale) target->SetLocalScale(end->localScale());
    if (doneCallback) doneCallback();
}

engine::RoutineHandle SimpleTransformer2::ChangePositionBezier(engine::Transform* target, EUpdateOption updateOption,
                                                               float duration, const std::string& middleKey,
                                                               const std::string& endKey, const std::string& curveKey,
                                                               Callback doneCallback) {
    // Zero ranges make Spread return no offset, so the path goes by the markers' own positions.
    return StartBezier(target, updateOption, duration, middleKey, glm::vec3(0.f), endKey, glm::vec3(0.f), curveKey,
                       std::move(doneCallback));
}

engine::RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(
    engine::Transform* target, EUpdateOption updateOption, float duration, const std::string& middleKey,
    const glm::vec3& middleRange, const std::string& endKey, const glm::vec3& endRange, const std::string& curveKey,
    Callback doneCallback) {
    return StartBezier(target, updateOption, duration, middleKey, middleRange, endKey, endRange, curveKey,
                       std::move(doneCallback));
}

engine::RoutineHandle SimpleTransformer2::StartBezier(engine::Transform* target, EUpdateOption updateOption,
                                                      float duration, const std::string& middleKey,
                                                      const glm::vec3& middleRange, const std::string& endKey,
                                                      const glm::vec3& endRange, const std::string& curveKey,
                                                      Callback doneCallback) {
    InitSet();
    const std::string tag = "[SimpleTransformer2.ChangeBezier] ";
    if (!engine::IsAlive(target)) return Fail(tag + "타겟을 찾을 수 없습니다.", doneCallback);
    if (middleKey.empty()) return Fail(tag + "중간 정보의 키가 없습니다.", doneCallback);
    if (endKey.empty()) return Fail(tag + "끝 정보의 키가 없습니다.", doneCallback);
    if (curveKey.empty()) return Fail(tag + "커브 정보의 키가 없습니다.", doneCallback);
    engine::Transform* middle = GetTransform(middleKey);
    if (!middle) return Fail(tag + "중간 정보를 찾을 수 없습니다. key: " + middleKey, doneCallback);
    engine::Transform* end = GetTransform(endKey);
    if (!end) return Fail(tag + "끝 정보를 찾을 수 없습니다. key: " + endKey, doneCallback);
    const engine::AnimationCurve* curve = GetCurve(curveKey);
    if (!curve) return Fail(tag + "커브 정보를 찾을 수 없습니다. key: " + curveKey, doneCallback);
    return StartRoutine(BezierRoutine(engine::Ref<engine::Transform>(target), updateOption, duration,
                                      engine::Ref<engine::Transform>(middle), middleRange,
                                      engine::Ref<engine::Transform>(end), endRange, *curve, std::move(doneCallback)));
}

namespace {
// Every axis uniform in [-range/2, range/2].
glm::vec3 Spread(const glm::vec3& range) {
    glm::vec3 out(0.f);
    // A range of 2 gives an offset between -1 and 1 on that axis. An axis with range 0 stays at 0
    // and draws no random number.
    for (int i = 0; i < 3; ++i)
        if (range[i] != 0.f) out[i] = engine::Random::Range(-range[i] / 2.f, range[i] / 2.f);
    return out;
}
}  // namespace

engine::Routine SimpleTransformer2::BezierRoutine(engine::Ref<engine::Transform> target, EUpdateOption updateOption,
                                                  float duration, engine::Ref<engine::Transform> middleMarker,
                                                  glm::vec3 middleRange, engine::Ref<engine::Transform> endMarker,
                                                  glm::vec3 endRange, engine::AnimationCurve curve,
                                                  Callback doneCallback) {
    const glm::vec3 start = target->position();
    // The random offsets are drawn once and the points stay fixed for the whole flight, so markers
    // that move later are not followed; drawing at each step would make the path jitter.
    const glm::vec3 middle = middleMarker->position() + Spread(middleRange);
    const glm::vec3 end = endMarker->position() + Spread(endRange);
    float timer = 0.f;
    while (timer < duration) {
        if (!target) co_return;
        target->SetPosition(LerpBezier(start, middle, end, curve.Evaluate(timer / duration)));
        // The wait and the time added must belong to the same clock, or the move would take longer
        // or shorter than the duration.
        if (updateOption == EUpdateOption::FixedUpdate) {
            co_await engine::FixedStep();
            timer += engine::Time::fixedDeltaTime();
        } else {
            co_await engine::NextFrame();
            timer += engine::Time::deltaTime();
        }
    }
    if (!target) co_return;
    target->SetPosition(end);
    if (doneCallback) doneCallback();
}

engine::RoutineHandle SimpleTransformer2::Shake(engine::Transform* target, float duration, int shakingCount,
                                                float maxRange, float rangeRatio, bool toSmall) {
    // Returns an empty handle without logging, unlike the keyed changes.
    if (!engine::IsAlive(target) || shakingCount == 0) return {};
    return StartRoutine(
        ShakeRoutine(engine::Ref<engine::Transform>(target), duration, shakingCount, maxRange, rangeRatio, toSmall));
}

engine::Routine SimpleTransformer2::ShakeRoutine(engine::Ref<engine::Transform> target, float duration,
                                                 int shakingCount, float maxRange, float rangeRatio, bool toSmall) {
    // There is one segment for each shake plus a last one back to the origin: 3 shakes in 2
    // seconds make 4 segments of 0.5 seconds.
    const int segments = std::max(shakingCount, 0) + 1;
    const float interval = duration / static_cast<float>(segments);
    float range = toSmall ? maxRange : CalcShakeToLargeRange(maxRange, rangeRatio, shakingCount);
    const glm::vec3 origin = target->position();
    // Picks a random direction in the horizontal plane, so the height stays that of the origin.
    // The lambda holds range by reference and therefore sees each change made to it below.
    auto goalOf = [&](int segment) {
        if (segment == segments - 1) return origin;
        const float yaw = glm::radians(engine::Random::Range(0.f, 360.f));
        return origin + range * glm::vec3(std::sin(yaw), 0.f, std::cos(yaw));
    };
    int segment = 0;
    glm::vec3 start = origin;
    glm::vec3 goal = goalOf(0);
    float timer = 0.f;
    // A duration of 0 or less gives no positive interval; the loop is skipped, which also avoids
    // dividing by 0.
    while (interval > 0.f) {
        target->SetPosition(start + std::clamp(timer / interval, 0.f, 1.f) * (goal - start));
        co_await engine::NextFrame();
        if (!target) co_return;
        timer += engine::Time::deltaTime();
        // A long frame may cover several segments: with an interval of 0.1 and a timer of 0.25,
        // two are passed and about 0.05 is carried over, so the total duration holds.
        while (timer >= interval && segment < segments) {
            timer -= interval;
            if (++segment == segments) break;
            if (toSmall) range *= rangeRatio;
            else if (rangeRatio != 0.f) range /= rangeRatio;  // a ratio of 0 leaves the range as it is
            // Starts from where the target really is, not from the old goal, which the last write
            // may not have reached; this avoids a visible jump.
            start = target->position();
            goal = goalOf(segment);
        }
        if (segment == segments) break;
    }
    // Puts the target exactly back, since the last step usually ends a little short of the origin.
    target->SetPosition(origin);
}

// Finds the first range of a growing shake, which the routine then divides by the ratio for each
// new segment. With range 8, ratio 0.5 and 3 shakes it gives 1, and the goals lie 1, 2 and 4 away;
// a shrinking shake uses 8, 4 and 2.
float SimpleTransformer2::CalcShakeToLargeRange(float range, float ratio, int count) {
    return count <= 0 ? range : range * std::pow(ratio, static_cast<float>(count));
}

glm::vec3 SimpleTransformer2::LerpBezier(const glm::vec3& start, const glm::vec3& middle, const glm::vec3& end,
                                         float delta) {
    // The weights of the three points add up to 1. At delta 0.5 they are 0.25, 0.5 and 0.25, so
    // with start 0, middle 10 and end 0 the result is 5: the path bends towards the middle point
    // without reaching it.
    const float d = delta, u = 1.f - d;
    return u * u * start + 2.f * u * d * middle + d * d * end;
}

}  // namespace Halvern
