#pragma once
// Moves the main camera to named poses, at once or along a named curve over a duration. Position
// follows the curve (clamped to [0, 1]); the field of view changes at a constant rate. One move
// at a time: a new move, or an immediate one, stops the running move without its end values.
// An unknown curve moves the camera at once, with an error.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "sdk/foundation/camera/CameraInfo.h"

namespace Halvern {

class CameraController : public engine::Behaviour {
    ENGINE_TYPE(CameraController, engine::Behaviour, "Halvern.CameraController")
public:
    // A pose: InfoCollector's object and field of view when set, else Transform with the camera's
    // own field of view.
    struct CameraData {
        std::string Key;
        engine::Ref<engine::Transform> Transform;
        engine::Ref<CameraInfo> InfoCollector;
        static void Reflect(engine::TypeBuilder<CameraData>& t) {
            t.Field("Key", &CameraData::Key)
                .Field("Transform", &CameraData::Transform)
                .Field("InfoCollector", &CameraData::InfoCollector);
        }
    };
    struct CurveData {
        std::string Key;
        engine::AnimationCurve Curve;  // over a time fraction in [0, 1]
        static void Reflect(engine::TypeBuilder<CurveData>& t) {
            t.Field("Key", &CurveData::Key).Field("Curve", &CurveData::Curve);
        }
    };

    static void Reflect(engine::TypeBuilder<CameraController>& t) {
        t.Field("_cameraInfos", &CameraController::_cameraInfos).Field("_curveInfos", &CameraController::_curveInfos);
    }

    void Awake() override;

    void CameraMoveToImmediate(const std::string& cameraKey);
    void CameraMoveTo(const std::string& cameraKey, const std::string& curveType, float duration);
    const CameraData* GetCameraInfo(const std::string& key) const;
    const CurveData* GetCurve(const std::string& type) const;
    bool IsMoving() const { return _coMoveTo.IsRunning(); }

    std::vector<CameraData> _cameraInfos;
    std::vector<CurveData> _curveInfos;

private:
    void BuildSets();
    engine::Routine MoveTo(engine::Ref<engine::Transform> target, float targetFov, engine::AnimationCurve curve,
                           float duration);

    engine::RoutineHandle _coMoveTo;
    std::map<std::string, std::size_t> _cameraInfoSet;  // index into _cameraInfos
    std::map<std::string, std::size_t> _curveInfoSet;
    bool _setsBuilt = false;
};

}  // namespace Halvern
