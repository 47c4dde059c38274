#pragma once
// The older keyed transformer: one fixed target, one property per call (world or local position,
// world or local rotation, local scale), with an optional start delay in scaled time. Markers and
// curves are found by the first entry whose key text matches. World and local position share one
// slot, as do world and local rotation; starting a change or an immediate set of a slot stops the
// change running in it (which never writes its end value). The end value is read when the change
// starts: a marker that moves later is not followed. Failures log one error and do nothing else.
#include <string>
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

class SimpleTransformer : public engine::Behaviour {
    ENGINE_TYPE(SimpleTransformer, engine::Behaviour, "Halvern.SimpleTransformer")
public:
    static void Reflect(engine::TypeBuilder<SimpleTransformer>& t) {
        t.Field("_target", &SimpleTransformer::_target)
            .Field("_infos", &SimpleTransformer::_infos)
            .Field("_curves", &SimpleTransformer::_curves);
    }

    void ChangePositionImmediate(const std::string& key) { Immediate(Property::Position, key); }
    void ChangeLocalPositionImmediate(const std::string& key) { Immediate(Property::LocalPosition, key); }
    void ChangeRotationImmediate(const std::string& key) { Immediate(Property::Rotation, key); }
    void ChangeLocalRotationImmediate(const std::string& key) { Immediate(Property::LocalRotation, key); }
    void ChangeLocalScaleImmediate(const std::string& key) { Immediate(Property::LocalScale, key); }

    void ChangePosition(const std::string& infoKey, const std::string& curveKey, float delay, float duration) {
        Animate(Property::Position, infoKey, curveKey, delay, duration);
    }
    void ChangeLocalPosition(const std::string& infoKey, const std::string& curveKey, float delay, float duration) {
        Animate(Property::LocalPosition, infoKey, curveKey, delay, duration);
    }
    void ChangeRotation(const std::string& infoKey, const std::string& curveKey, float delay, float duration) {
        Animate(Property::Rotation, infoKey, curveKey, delay, duration);
    }
    void ChangeLocalRotation(const std::string& infoKey, const std::string& curveKey, float delay, float duration) {
        Animate(Property::LocalRotation, infoKey, curveKey, delay, duration);
    }
    void ChangeLocalScale(const std::string& infoKey, const std::string& curveKey, float delay, float duration) {
        Animate(Property::LocalScale, infoKey, curveKey, delay, duration);
    }

    SimpleTransformInfo* GetInfo(const std::string& key) const;
    const CurveInfo* GetCurve(const std::string& key) const;

    engine::Ref<engine::Transform> _target;
    std::vector<engine::Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;

private:
    enum class Property { Position, LocalPosition, Rotation, LocalRotation, LocalScale };
    // A position or scale in xyz; a rotation in the quaternion.
    struct Value {
        glm::vec3 v{0.f};
        glm::quat q{1.f, 0.f, 0.f, 0.f};
    };

    static const char* OperationName(Property p, bool immediate);
    engine::RoutineHandle& Slot(Property p);
    static Value Read(const engine::Transform& t, Property p);
    static void Write(engine::Transform& t, Property p, const Value& value);
    void Immediate(Property p, const std::string& key);
    void Animate(Property p, const std::string& infoKey, const std::string& curveKey, float delay, float duration);
    engine::Routine Run(Property p, Value begin, Value end, engine::AnimationCurve curve, float startTime,
                        float duration);

    engine::RoutineHandle _coChangePosition;
    engine::RoutineHandle _coChangeRotataion;
    engine::RoutineHandle _coChangeScale;
};

}  // namespace Halvern
