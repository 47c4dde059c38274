#pragma once
// An ordinary patient: walks on the navigation mesh to a chair or a reception slot, is checked in,
// walks to its bed, lies down, is treated, gets up healed and leaves through the exit door back
// into its pool. What happens on arrival is decided by the layer of the target's object
// ("Reception", "Bed", "BedMultiple", "PharmacyQueue", "DoorOut", "Chair"); any other layer
// leaves it standing.
//
// The patient's position follows the agent's next position by critically damped smoothing (0.1 s)
// in each physics step; it has arrived when its squared distance to the target is below 0.05.
// Every life out of the pool starts afresh, including the turn toward the reception slot.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "game/data/Illness.h"

namespace hospital {

class Bed;
class Chair;
class PatientSkinPicker;
class ReceptionDesk;

class PatientControl : public engine::Behaviour {
    ENGINE_TYPE(PatientControl, engine::Behaviour, "hospital.PatientControl")
public:
    static constexpr float kArrivedSquared = 0.05f;
    static void Reflect(engine::TypeBuilder<PatientControl>& t);

    virtual void InitPatient(std::shared_ptr<Illness> illness);
    virtual void ActivateNavMeshAgent();
    virtual void DisablePatient();
    virtual void FinishGetOnBed();
    virtual void GetOutOfBed();
    virtual void FinishGetOutOfBed();
    virtual void AfterGettingOutOfBed();
    virtual void SpecialMeshAnimEvent() {}
    virtual void BackToNormal() {}
    virtual void SwitchSkin();
    virtual void TurnToHealed();
    virtual void AfterGetOffChair();

    void SetReceptionDesk(ReceptionDesk* desk);
    void SetBed(Bed* bed);
    void SetChair(Chair* chair);
    void SetTarget(engine::Transform* target);
    void TurnToTarget(engine::Transform& target);
    void MultipleTreatmentFinished();
    void GetOffChair();
    void ReturnFreeChair();
    void FinishGetOffChair();
    void ReInit();
    void HideSchizoObjects();
    void HideBedSchizoObjects();
    // Served at the pharmacy counter: pays through the pharmacy's stack and walks out.
    void BuyDrugs();

    const std::shared_ptr<Illness>& PatientIllness() const { return _illness; }
    int Money() const { return _money; }
    bool IsOnChair() const { return _isOnChair; }
    bool IsMoving() const { return _isMoving; }
    void SetIsFirstPatient(bool first) { _isFirstPatient = first; }
    bool IsFirstPatient() const { return _isFirstPatient; }
    Bed* GetBed() const { return _bed.Get(); }
    Chair* GetChair() const { return _chair.Get(); }
    ReceptionDesk* Desk() const { return _receptionDesk.Get(); }
    engine::Transform* Target() const { return _target.Get(); }
    engine::Animator* Anim() const { return _anim.Get(); }

    int PatientNum = 0;

protected:
    void FixedUpdate() override;
    void Update() override;

    void StopMove();
    void GetOnBed();
    void GetOnBedMultiple();
    void GetOnChair();
    void ParentTo(engine::Transform& target);
    void Unparent();
    void DrawMoney();
    bool TargetLayerIs(const char* layer) const;

    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::Transform> _target;
    bool _isMoving = false;
    glm::vec3 _velocity{0.f};
    bool _turnToReception = false;
    engine::Ref<ReceptionDesk> _receptionDesk;
    std::shared_ptr<Illness> _illness;
    engine::Ref<Bed> _bed;
    engine::Ref<Chair> _chair;
    int _money = 0;
    engine::Ref<engine::ParticleSystem> _healVFX;
    engine::Ref<engine::ParticleSystem> _illVFX;
    std::vector<engine::Ref<engine::Object>> _illObjects;
    engine::Ref<engine::Object> _medBag;
    engine::Ref<engine::Object> _meshBase;
    engine::Ref<engine::Object> _meshHealed;
    std::vector<engine::Ref<engine::Renderer>> _skinRenderers;
    engine::Ref<PatientSkinPicker> _skinPicker;
    bool _isOnChair = false;
    bool _isFirstPatient = false;

private:
    engine::Routine TurnToReception();
};

}  // namespace hospital
