#pragma once
// Moves, turns and scales any target between keyed pose markers: at once, over a duration along
// a named curve (following an end marker that moves), along a quadratic Bezier path through a
// middle marker (fixed when it starts), or in a sideways shake. Keys are found by a 32-bit hash
// of their text; tables are built once, when the component starts or is first used.
//
// A failed animated call logs one error, calls its done callback at once and returns an empty
// handle. Nothing is cancelled when a new change starts; routines live on this component, so
// disabling or destroying it ends them without their final write or callback.
//
// A shake lasts its duration (shakingCount + 1 segments sharing it) and ends exactly at its
// origin; a duration of 0 ends it at once, and a range ratio of 0 keeps the range finite.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "sdk/foundation/transformer/SimpleTransformInfo.h"
#include "sdk/foundation/transformer/CurveInfo.h"

namespace Halvern {

class SimpleTransformer2 : public engine::Behaviour {
    ENGINE_TYPE(SimpleTransformer2, engine::Behaviour, "Halvern.SimpleTransformer2")
public:
    enum EOption { Position = 1, Rotation = 2, Scale = 4 };
    enum class EUpdateOption { Update = 0, FixedUpdate = 1 };
    using Callback = std::function<void()>;

    static void Reflect(engine::TypeBuilder<SimpleTransformer2>& t) {
        t.Field("_infos", &SimpleTransformer2::_infos).Field("_curves", &SimpleTransformer2::_curves);
    }

    void Start() override { InitSet(); }
    void InitSet();

    engine::Transform* GetTransform(const std::string& key);
    glm::vec3 GetPosition(const std::string& key);
    glm::vec3 GetRotation(const std::string& key);  // Euler degrees
    glm::vec3 GetScale(const std::string& key);     // zero for an unknown key
    const engine::AnimationCurve* GetCurve(const std::string& key);

    void ChangeImmediate(engine::Transform* target, int option, const std::string& endKey);
    engine::RoutineHandle Change(engine::Transform* target, int option, float duration, const std::string& endKey,
                                 const std::string& curveKey, Callback doneCallback = {}, bool isClamped = true);
    engine::RoutineHandle Change(engine::Transform* target, int option, float duration, const std::string& beginKey,
                                 const std::string& endKey, const std::string& curveKey, Callback doneCallback,
                                 bool isClamped);
    engine::RoutineHandle ChangePositionBezier(engine::Transform* target, EUpdateOption updateOption, float duration,
                                               const std::string& middleKey, const std::string& endKey,
                                               const std::string& curveKey, Callback doneCallback = {});
    engine::RoutineHandle ChangeRangePositionBezier(engine::Transform* target, EUpdateOption updateOption,
                                                    float duration, const std::string& middleKey,
                                                    const glm::vec3& middleRange, const std::string& endKey,
                                                    const glm::vec3& endRange, const std::string& curveKey,
                                                    Callback doneCallback = {});
    engine::RoutineHandle Shake(engine::Transform* target, float duration, int shakingCount, float maxRange,
                                float rangeRatio, bool toSmall);

    static float CalcShakeToLargeRange(float range, float ratio, int count);
    static glm::vec3 LerpBezier(const glm::vec3& start, const glm::vec3& middle, const glm::vec3& end, float delta);
    static std::uint32_t HashKey(const std::string& key);

    std::vector<engine::Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;

private:
    SimpleTransformInfo* FindInfo(const std::string& key);
    engine::RoutineHandle Fail(const std::string& message, const Callback& doneCallback);
    engine::RoutineHandle ChangeFrom(engine::Transform* target, int option, float duration, const std::string* beginKey,
                                     const std::string& endKey, const std::string& curveKey, Callback doneCallback,
                                     bool isClamped);
    engine::RoutineHandle StartBezier(engine::Transform* target, EUpdateOption updateOption, float duration,
                                      const std::string& middleKey, const glm::vec3& middleRange,
                                      const std::string& endKey, const glm::vec3& endRange,
                                      const std::string& curveKey, Callback doneCallback);
    engine::Routine ChangeRoutine(engine::Ref<engine::Transform> target, int option, float duration,
                                  engine::Ref<engine::Transform> begin, engine::Ref<engine::Transform> end,
                                  engine::AnimationCurve curve, Callback doneCallback, bool isClamped);
    engine::Routine BezierRoutine(engine::Ref<engine::Transform> target, EUpdateOption updateOption, float duration,
                                  engine::Ref<engine::Transform> middle, glm::vec3 middleRange,
                                  engine::Ref<engine::Transform> end, glm::vec3 endRange,
                                  engine::AnimationCurve curve, Callback doneCallback);
    engine::Routine ShakeRoutine(engine::Ref<engine::Transform> target, float duration, int shakingCount,
                                 float maxRange, float rangeRatio, bool toSmall);

    bool _initedSet = false;
    std::unordered_map<std::uint32_t, engine::Ref<SimpleTransformInfo>> _infoSet;
    std::unordered_map<std::uint32_t, std::size_t> _curveSet;  // index into _curves
};

}  // namespace Halvern
