#pragma once
// The map scene's manager: sets every building's lock state from the highest hospital reached,
// gives the exit button its action, and turns a short tap on a building into a glide of the map
// camera onto it and the hospital's panel. A tap is a press shorter than 0.5 s that moved at most
// 100 pixels; a press already down when the map opened is ignored until released.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Button.h"
#include "game/common/Singleton.h"

namespace hospital {

class LevelInfo;
class MapHospital;

class MapControl : public Singleton<MapControl> {
    ENGINE_TYPE(MapControl, Singleton<MapControl>, "hospital.MapControl")
public:
    static constexpr float TAP_THRESHOLD = 0.5f;
    static void Reflect(engine::TypeBuilder<MapControl>& t);

    engine::Camera* MapCamera() const { return _mapCamera.Get(); }
    void CloseLevelInfo();

protected:
    void Start() override;
    void Update() override;

private:
    void DetectBuilding();
    void OpenLevelInfo();
    MapHospital* HitHospital() const;
    bool LevelInfoShown() const;
    engine::Routine ZoomIn(engine::Ref<MapHospital> hospital);
    engine::Routine ZoomOut();

    glm::vec2 touchStartPos{0.f};
    glm::vec2 touchEndPos{0.f};
    bool isTouching = false;
    bool _isBuildingHit = false;
    std::optional<engine::RaycastHit> _buildingHit;
    engine::Ref<engine::Camera> _mapCamera;
    engine::Ref<engine::ui::Button> _exitButton;
    engine::Ref<LevelInfo> _levelInfo;
    std::vector<engine::Ref<MapHospital>> _hospitals;
    bool _enableControl = false;
    float _tapTimer = 0.f;
    bool _tapTimerActive = false;
    bool _isTapping = true;
    float _zoomOutSize = 5.5f;
    float _zoomInSize = 3.5f;
};

}  // namespace hospital
