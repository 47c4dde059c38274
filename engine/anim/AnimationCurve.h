#pragma once
// A keyframed curve: keys with time, value, in and out tangents (slope per unit of time) and
// weights. Between two keys it is a cubic Hermite spline; when either side of a segment is
// weighted it is the cubic Bezier whose handles reach `weight` of the segment's length along the
// tangents (an unweighted side counts as 1/3, where the two forms agree). An infinite tangent
// makes the segment a step that holds the left key's value.
//
// Outside the keys the wrap modes apply: Once and ClampForever hold the end values, Loop repeats,
// PingPong goes back and forth. No keys evaluate to 0, one key to its value.
// In content it is written as {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...],
// "preWrapMode": "Once", "postWrapMode": "Loop"}; keys are kept sorted by time.
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };
enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
    float inWeight = 1.f / 3.f;   // [Limit: 0..1] share of the segment to the left
    float outWeight = 1.f / 3.f;  // [Limit: 0..1] share of the segment to the right
    WeightedMode weightedMode = WeightedMode::None;

    Keyframe() = default;
    Keyframe(float t, float v, float inT = 0.f, float outT = 0.f) : time(t), value(v), inTangent(inT), outTangent(outT) {}
    Keyframe(float t, float v, float inT, float outT, float inW, float outW, WeightedMode mode = WeightedMode::Both)
        : time(t), value(v), inTangent(inT), outTangent(outT), inWeight(inW), outWeight(outW), weightedMode(mode) {}

    static void Reflect(TypeBuilder<Keyframe>& t);
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int AddKey(const Keyframe& key);
    int length() const { return static_cast<int>(_keys.size()); }
    WrapMode preWrapMode() const { return _preWrapMode; }
    void SetPreWrapMode(WrapMode m) { _preWrapMode = m; }
    WrapMode postWrapMode() const { return _postWrapMode; }
    void SetPostWrapMode(WrapMode m) { _postWrapMode = m; }

    static void Reflect(TypeBuilder<AnimationCurve>& t);

private:
    float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) const;
    void Sort();

    std::vector<Keyframe> _keys;
    WrapMode _preWrapMode = WrapMode::ClampForever;
    WrapMode _postWrapMode = WrapMode::ClampForever;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::WeightedMode, {engine::WeightedMode::None, "None"}, {engine::WeightedMode::In, "In"},
                  {engine::WeightedMode::Out, "Out"}, {engine::WeightedMode::Both, "Both"})
ENGINE_ENUM_NAMES(engine::WrapMode, {engine::WrapMode::Once, "Once"}, {engine::WrapMode::Loop, "Loop"},
                  {engine::WrapMode::PingPong, "PingPong"}, {engine::WrapMode::ClampForever, "ClampForever"})
