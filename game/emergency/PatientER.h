#pragma once
// A patient of the emergency room or of surgery. Ambulance patients are rolled onto an emergency
// bed and lie there with a lying timer: after 60 s unattended they turn critical and the bed's
// death countdown runs; when it runs out they die and leave a corpse for the cleaner. Treated in
// time they are healed on the emergency bed, keep lying with the after-transfer illness and are
// wheeled to a ward bed. Surgery patients walk in and never turn critical.
//
// The hospital's first emergency patient never runs its lying timer.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/emergency/DeathTimer.h"
#include "game/patients/PatientControl.h"

namespace hospital {

class DeathTimer;

class PatientER : public PatientControl {
    ENGINE_TYPE(PatientER, PatientControl, "hospital.PatientER")
public:
    static constexpr float MAX_LYING_TIME = 60.f;
    static void Reflect(engine::TypeBuilder<PatientER>& t);

    void InitPatient(std::shared_ptr<Illness> illness) override;
    void ActivateNavMeshAgent() override;
    void DisablePatient() override;
    void FinishGetOnBed() override;
    void TurnToHealed() override;

    virtual void StayOnBed();
    virtual void EnableCritical();
    virtual void DisableCritical();
    virtual void PatientDie();
    virtual void TurnToBodyBag();
    virtual void SwitchOutlineMaterials(bool isOutlined);
    virtual void GetOnERBed(engine::Transform& startPos);
    virtual void FinishRollToBed();

    void SetFirstCamPatient();
    void TransferBed(engine::Transform& bedStart, std::function<void()> callback);
    void TurnBackToBody();
    void ProcessDeathTimer();
    void FinishDying();
    void TurnToDead();

    bool AlreadyChanged() const { return _alreadyChanged; }
    DeathTimer* GetDeathTimer() const { return _deathTimer.Get(); }
    bool IsCritical() const { return _isCritical; }
    bool IsFirstERPatient() const { return _isFirstERPatient; }
    bool IsFirstCamPatient() const { return _isFirstCamPatient; }
    bool StartLying() const { return _startLying; }
    float LyingTimer() const { return _lyingTimer; }

    bool IsDeathTimerPaused = false;

protected:
    void Update() override;
    engine::Transform* FirstChild() const;
    void Show(engine::Object* o, bool shown) {
        if (o) o->SetActive(shown);
    }

    engine::Ref<engine::Object> _meshERTreated;
    bool _isFirstCamPatient = false;
    engine::Ref<engine::Object> _firstCamArrow;
    bool _isFirstERPatient = false;
    std::vector<engine::Ref<engine::Renderer>> _renderersOutline;
    std::vector<engine::Ref<engine::Material>> _normalMaterial;
    std::vector<engine::Ref<engine::Material>> _normalMaterialOutlined;
    engine::Ref<engine::Renderer> _rendererHeal;
    engine::Ref<engine::Renderer> _rendererDead;
    engine::Ref<engine::Material> _deadMaterial;
    bool _alreadyChanged = false;
    float _lyingTimer = 0.f;
    bool _startLying = false;
    engine::Ref<DeathTimer> _deathTimer;
    bool _isCritical = false;
    std::function<void()> _nurseReturnCallback;
    engine::Ref<engine::Object> _soul;
    bool _firstDeath = false;
    engine::Ref<engine::Object> _bodyBagMesh;
    bool _doEnableNavMesh = false;
};

}  // namespace hospital
