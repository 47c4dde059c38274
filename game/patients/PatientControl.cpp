/*
 * Leads a patient from the pool through reception, chair or bed, perhaps the pharmacy, and out of
 * the door back to the pool. SetTarget starts a walk, FixedUpdate moves the body after the
 * navigation agent, and Update calls StopMove on arrival, which picks the next step by the
 * target's layer. Getting on a bed, and off a bed or chair, is split in two: one method triggers
 * the animation, and its Finish counterpart, called by an animation event, does the rest. While
 * the patient sits or lies, the agent is off and the body is parented to the furniture, so leaving
 * means unparenting, then enabling and warping the agent.
 */
#include "game/patients/PatientControl.h"
#include "game/patients/PatientSkinPicker.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/LayerMask.h"
#include "engine/tween/Tweening.h"
#include "game/data/IllnessManager.h"
#include "game/emergency/BedER.h"
#include "game/emergency/ERManager.h"
#include "game/hud/UIManager.h"
#include "game/managers/MoneyManager.h"
#include "game/managers/PatientManager.h"
#include "game/managers/PoolManager.h"
#include "game/pharmacy/PharmacyManager.h"
#include "game/utilities/CustomLerp.h"
#include "game/zones/Bed.h"
#include "game/zones/BedMultiple.h"
#include "game/zones/Chair.h"
#include "game/zones/MoneyStack.h"
#include "game/zones/ReceptionDesk.h"

namespace hospital {

void PatientControl::Reflect(engine::TypeBuilder<PatientControl>& t) {
    t.Field("_navMeshAgent", &PatientControl::_navMeshAgent)
        .Field("_anim", &PatientControl::_anim)
        .Field("_healVFX", &PatientControl::_healVFX)
        .Field("_illVFX", &PatientControl::_illVFX)
        .Field("_illObjects", &PatientControl::_illObjects)
        .Field("_medBag", &PatientControl::_medBag)
        .Field("_meshBase", &PatientControl::_meshBase)
        .Field("_meshHealed", &PatientControl::_meshHealed)
        .Field("_skinRenderers", &PatientControl::_skinRenderers)
        .Field("_skinPicker", &PatientControl::_skinPicker);
}

// False without a target, so StopMove then does nothing beyond halting.
bool PatientControl::TargetLayerIs(const char* layer) const {
    return _target && _target->object().layer() == engine::LayerMask::NameToLayer(layer);
}

// ---- Initialisation ----

void PatientControl::SwitchSkin() {
    auto* picker = _skinPicker.Get();
    if (!picker) return;
    for (auto& r : _skinRenderers)
        if (r) r->SetMaterial(picker->GetRandomSkinSingle());
}

// Needs _illness to be set first, because emergency patients draw from their own range. The upper
// bound of the draw is exclusive, hence hi + 1: limits 5 and 8 give 5, 6, 7 or 8. Reversed limits
// give the lower one, and no money manager gives 0.
void PatientControl::DrawMoney() {
    auto* mm = MoneyManager::Instance();
    if (!mm) {
        _money = 0;
        return;
    }
    const bool er = _illness && _illness->Type() == IllnessType::ER;
    const int lo = er ? mm->ERMoneyMin() : mm->BasicMoneyMin();
    const int hi = er ? mm->ERMoneyMax() : mm->BasicMoneyMax();
    _money = hi >= lo ? engine::Random::Range(lo, hi + 1) : lo;
}

// Patients are reused, so everything an earlier life changed has to be put back here: animator
// pose, flags, bed and chair, carried bag, effects and meshes. The illness is stored before the
// lines that depend on it, among them the money draw.
void PatientControl::InitPatient(std::shared_ptr<Illness> illness) {
    if (_skinPicker) SwitchSkin();
    if (auto* anim = _anim.Get()) {
        // The bed and chair animations switch root motion on, which can shift the animated body
        // away from the patient's own transform.
        anim->SetApplyRootMotion(false);
        anim->transform().SetLocalPosition(glm::vec3(0.f));
        anim->transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    if (auto* agent = _navMeshAgent.Get()) agent->SetAvoidancePriority(engine::Random::Range(30, 50));
    _illness = std::move(illness);
    _isMoving = false;
    _isOnChair = false;
    _velocity = glm::vec3(0.f);
    _bed.Reset();
    _chair.Reset();
    // Every life out of the pool turns toward its reception slot again; emergency patients never do.
    _turnToReception = _illness && _illness->Type() == IllnessType::ER;
    const bool jar = _illness && _illness->Name() == IllnessName::JarStuck;
    if (jar && _anim) _anim->SetBool("hasJar", true);
    DrawMoney();
    // The agent is enabled and warped before its updates are switched off, so its simulated
    // position starts where the patient stands.
    ActivateNavMeshAgent();
    if (auto* agent = _navMeshAgent.Get()) {
        agent->SetUpdatePosition(false);
        agent->SetUpdateRotation(false);
    }
    const bool pregnant = _illness && _illness->Name() == IllnessName::Pregnant;
    // The flag is left alone for pregnant patients, here as in BuyDrugs and ReInit.
    if (!pregnant && _anim) _anim->SetBool("hasDrug", false);
    if (_medBag) _medBag->SetActive(false);
    if (_illVFX) _illVFX->Play();
    for (auto& o : _illObjects)
        if (o) o->SetActive(true);
    if (_meshHealed) {
        if (_meshBase) _meshBase->SetActive(true);
        _meshHealed->SetActive(false);
    }
}

// Without the warp the agent could still hold an old position, and FixedUpdate would pull the
// patient toward it.
void PatientControl::ActivateNavMeshAgent() {
    if (auto* agent = _navMeshAgent.Get()) {
        agent->SetEnabled(true);
        agent->Warp(transform().position());
    }
}

void PatientControl::SetReceptionDesk(ReceptionDesk* desk) { _receptionDesk.Reset(desk); }
void PatientControl::SetBed(Bed* bed) { _bed.Reset(bed); }
void PatientControl::SetChair(Chair* chair) { _chair.Reset(chair); }

// ---- Walking ----

void PatientControl::SetTarget(engine::Transform* target) {
    // Passing null drops the target without clearing _isMoving; Update then no longer tests for
    // arrival.
    _target.Reset(target);
    if (!target) return;
    if (auto* agent = _navMeshAgent.Get()) {
        if (!agent->enabled()) agent->SetEnabled(true);
        // The destination is a copy of the target's position at this moment, while Update measures
        // the distance to where the target is now. A target that moves must be set again.
        agent->SetDestination(target->position());
        agent->SetUpdatePosition(false);
        agent->SetUpdateRotation(true);
    }
    _isMoving = true;
}

// The agent's own position updates are off during a walk, so the body is eased toward the agent's
// simulated position here, with a smoothing time of 0.1 s. _velocity carries over between steps
// and is cleared in InitPatient.
void PatientControl::FixedUpdate() {
    if (!_isMoving) return;
    auto* agent = _navMeshAgent.Get();
    if (!agent || !agent->enabled()) return;
    const glm::vec3 next = agent->nextPosition();
    transform().SetPosition(engine::Mathf::SmoothDamp(transform().position(), next, _velocity, 0.1f,
                                                      std::numeric_limits<float>::infinity(), engine::Time::deltaTime()));
    // The remaining distance is worth reading only once a valid path exists. _turnToReception also
    // ends the step here, so the turn starts at most once per life.
    if (agent->pathPending() || agent->pathStatus() == engine::NavMeshPathStatus::PathInvalid || !agent->hasPath() ||
        _turnToReception)
        return;
    if (TargetLayerIs("Reception") && agent->remainingDistance() < 1.f) {
        // The agent must stop steering the rotation first, or it would work against the routine.
        agent->SetUpdateRotation(false);
        _turnToReception = true;
        StartRoutine(TurnToReception(), "TurnToReception");
    }
}

// Keeps its own reference to the target, so a new SetTarget during the turn doesn't change where
// the patient faces. The turn lasts one second, so the elapsed time is itself the share: 0.25 s is
// a quarter of the way.
engine::Routine PatientControl::TurnToReception() {
    engine::Ref<engine::Transform> target = _target;
    const glm::quat start = transform().rotation();
    float elapsed = 0.f;
    while (elapsed < 1.f) {
        if (!target) co_return;
        transform().SetRotation(CustomLerp::Nlerp(start, target->rotation(), elapsed));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (target) transform().SetRotation(target->rotation());
    if (auto* agent = _navMeshAgent.Get()) agent->SetUpdateRotation(true);
}

void PatientControl::Update() {
    auto* agent = _navMeshAgent.Get();
    if (_anim) _anim->SetFloat("moving", agent && agent->enabled() ? glm::length(agent->velocity()) : 0.f);
    if (!_isMoving || !_target) return;
    // A walker stays on the floor, while a bed's patient start may lie on its raised top.
    const glm::vec2 d(_target->position().x - transform().position().x, _target->position().z - transform().position().z);
    // Squared lengths are compared, which saves the root: offsets of 0.3 and 0.4 give 0.25, the
    // square of 0.5.
    if (glm::dot(d, d) < kArrivedSquared) StopMove();
}

void PatientControl::TurnToTarget(engine::Transform& target) {
    _isMoving = false;
    if (auto* agent = _navMeshAgent.Get()) {
        agent->SetUpdatePosition(false);
        agent->SetUpdateRotation(false);
    }
    glm::vec3 look = target.position();
    // Aiming at the patient's own height turns it without tilting it up or down.
    look.y = transform().position().y;
    engine::Tweening::LookAt(transform(), look, 0.5f);
}

void PatientControl::StopMove() {
    // Cleared before the branches because some of them may call SetTarget, which sets it again;
    // clearing it afterwards would cancel that new walk. It also keeps Update from reporting the
    // same arrival twice.
    _isMoving = false;
    if (auto* agent = _navMeshAgent.Get()) {
        agent->SetUpdatePosition(false);
        agent->SetUpdateRotation(false);
    }
    if (TargetLayerIs("Reception")) {
        if (_receptionDesk) _receptionDesk->AddPatientToQueue(this);
    } else if (TargetLayerIs("Bed")) {
        GetOnBed();
    } else if (TargetLayerIs("BedMultiple")) {
        GetOnBedMultiple();
    } else if (TargetLayerIs("PharmacyQueue")) {
        if (auto* pharmacy = PharmacyManager::Instance()) pharmacy->AddToPharmacyQueue(this);
    } else if (TargetLayerIs("DoorOut")) {
        DisablePatient();
    } else if (TargetLayerIs("Chair")) {
        GetOnChair();
    }
}

// Snaps the patient onto the target: after parenting, the local position and rotation are zeroed,
// so it takes over the target's pose exactly.
void PatientControl::ParentTo(engine::Transform& target) {
    transform().SetParent(&target, true);
    transform().SetLocalPosition(glm::vec3(0.f));
    transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

// Undoes ParentTo and root motion. The body's local offset is dropped, so the patient continues
// from where its own transform stands.
void PatientControl::Unparent() {
    transform().SetParent(nullptr, true);
    if (auto* anim = _anim.Get()) {
        anim->SetApplyRootMotion(false);
        anim->transform().SetLocalPosition(glm::vec3(0.f));
        // The patient keeps facing where the animation left it.
        transform().SetRotation(anim->transform().rotation());
        // Must follow the line above. If the patient faces 0 degrees and the animation turned the
        // body by 90, the patient takes the 90 first and the body's local turn then goes to 0, so
        // the visible facing stays the same.
        anim->transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    }
}

// ---- Beds ----

void PatientControl::GetOnBed() {
    if (_illness && _illness->Name() == IllnessName::JarStuck && _anim) _anim->SetBool("hasJar", false);
    // The agent stays off until FinishGetOutOfBed, so it can't steer a patient who is parented to
    // the bed.
    if (auto* agent = _navMeshAgent.Get()) agent->SetEnabled(false);
    if (_target) ParentTo(*_target);
    if (auto* anim = _anim.Get()) {
        // Root motion lets the animation itself carry the body onto the bed; the animation's event
        // then calls FinishGetOnBed.
        anim->SetApplyRootMotion(true);
        anim->SetTrigger("getOnBed");
    }
}

// The bed counts as occupied from here on, not from the patient's arrival. Without a bed nothing
// is registered.
void PatientControl::FinishGetOnBed() {
    auto* bed = _bed.Get();
    if (!bed) return;
    bed->SetCurrentPatient(this);
    if (auto* pm = PatientManager::Instance()) pm->AddOccupiedBed(bed);
    if (_anim) _anim->SetFloat("lyingInBed", static_cast<float>(engine::Random::Range(0, 2)));
    if (_isFirstPatient)
        if (auto* ui = UIManager::Instance()) ui->DisplayOnboardingText("Treat the patient");
}

// The healed look is switched on before the animation starts, so the patient already gets up
// healthy. The bed stays taken until FinishGetOutOfBed.
void PatientControl::GetOutOfBed() {
    TurnToHealed();
    if (auto* anim = _anim.Get()) {
        anim->SetFloat("moving", 1.f);
        anim->SetTrigger("getOutOfBed");
        if (_illness && _illness->Name() == IllnessName::JarStuck) anim->SetBool("hasJar", false);
    }
    if (_isFirstPatient) {
        if (auto* ui = UIManager::Instance()) ui->HideOnboardingText();
        _isFirstPatient = false;
    }
}

void PatientControl::FinishGetOutOfBed() {
    Unparent();
    if (auto* agent = _navMeshAgent.Get()) {
        agent->SetEnabled(true);
        // The warp comes after Unparent, so the agent starts from the patient's final place beside
        // or on the bed.
        agent->Warp(transform().position());
    }
    Bed* bed = _bed.Get();
    if (bed) {
        // The bed is emptied before it goes back to a free list, so the next patient sent there
        // doesn't find this one still entered.
        bed->SetCurrentPatient(nullptr);
        // An emergency-room bed goes back to the emergency manager, never to the ward list.
        if (auto* bedER = bed->object().GetComponent<BedER>()) {
            if (auto* er = ERManager::Instance()) er->AddFreeERBed(bedER, false);
        } else if (auto* pm = PatientManager::Instance()) {
            pm->AddFreeBed(bed);
        }
    }
    AfterGettingOutOfBed();
}

// Shared end of both kinds of bed. The draw gives 0 to 9 and 0 to 6 count, so about 70 percent of
// patients visit an unlocked pharmacy that has room; the others go to the door.
void PatientControl::AfterGettingOutOfBed() {
    auto* pharmacy = PharmacyManager::Instance();
    const bool shop = pharmacy && pharmacy->UnlockedPharmacy() && !pharmacy->PharmacyQueueFullCheck() &&
                      engine::Random::Range(0, 10) <= 6;
    if (shop) {
        // The place in the queue is reserved before the patient is sent walking to it.
        pharmacy->AddToReserveQueue(this);
        pharmacy->MovePatientToQueue(this);
    } else if (auto* pm = PatientManager::Instance()) {
        SetTarget(pm->DoorOut());
    }
}

// Called when the purchase is made: the money is produced at the pharmacy's stack, starting from
// the patient, and the bag is shown before the walk to the door begins. Without a money manager
// the amount is 0.
void PatientControl::BuyDrugs() {
    auto* pharmacy = PharmacyManager::Instance();
    if (auto* stack = pharmacy ? pharmacy->PharmacyMoneyStack() : nullptr)
        stack->ProduceMoney(MoneyManager::Instance() ? MoneyManager::Instance()->PharmacyMoney() : 0, transform());
    const bool pregnant = _illness && _illness->Name() == IllnessName::Pregnant;
    if (!pregnant && _anim) _anim->SetBool("hasDrug", true);
    if (_medBag) _medBag->SetActive(true);
    if (auto* pm = PatientManager::Instance()) SetTarget(pm->DoorOut());
}

void PatientControl::GetOnBedMultiple() {
    // The "BedMultiple" layer alone doesn't prove the bed's type, so the cast decides. If it
    // fails, the bed is let go and the patient queues again, provided the desk exists and has
    // room.
    auto* multiple = dynamic_cast<BedMultiple*>(_bed.Get());
    if (!multiple) {
        engine::Log::Error("Patient '" + object().name() + "' was sent to the multi-patient place of '" +
                           (_bed ? _bed->object().name() : std::string("no bed")) +
                           "', which is not a multi-patient bed; back to the reception queue");
        _bed.Reset();
        if (auto* desk = _receptionDesk.Get(); desk && !desk->ReceptionQueueFullCheck()) {
            desk->AddPatientToDesk(this);
            desk->MovePatientToDesk(this);
        }
        return;
    }
    multiple->AddPatient(this);
    if (_target) ParentTo(*_target);
    if (auto* agent = _navMeshAgent.Get()) {
        agent->SetDestination(multiple->PatientStartRandomArea());
        // The agent moves the body directly here, unlike on other walks: StopMove has cleared
        // _isMoving, so FixedUpdate doesn't run its easing and the patient would otherwise stand
        // still.
        agent->SetUpdatePosition(true);
        agent->SetUpdateRotation(true);
    }
    if (_anim) _anim->SetFloat("moving", 1.f);
}

// No getting-up animation is involved, so healing, unparenting and leaving happen in one call. The
// bed's lists and current patient aren't touched here.
void PatientControl::MultipleTreatmentFinished() {
    TurnToHealed();
    if (_anim) _anim->SetFloat("moving", 1.f);
    if (auto* agent = _navMeshAgent.Get()) agent->SetEnabled(true);
    if (_isFirstPatient) {
        if (auto* ui = UIManager::Instance()) ui->HideOnboardingText();
        _isFirstPatient = false;
    }
    Unparent();
    // Has to wait for Unparent, which settles the transform the agent is placed on.
    if (auto* agent = _navMeshAgent.Get()) agent->Warp(transform().position());
    AfterGettingOutOfBed();
}

// ---- Chairs ----

void PatientControl::GetOnChair() {
    // As on a bed, the agent stays off while seated; FinishGetOffChair switches it on again.
    if (auto* agent = _navMeshAgent.Get()) agent->SetEnabled(false);
    if (_target) ParentTo(*_target);
    if (auto* anim = _anim.Get()) {
        anim->SetApplyRootMotion(true);
        anim->SetTrigger("getOnChair");
    }
    _isOnChair = true;
}

// Starts the movement only. _isOnChair stays true until the animation's event reaches
// FinishGetOffChair.
void PatientControl::GetOffChair() {
    if (auto* anim = _anim.Get()) {
        anim->SetTrigger("getOffChair");
        anim->SetFloat("moving", 1.f);
    }
}

void PatientControl::FinishGetOffChair() {
    Unparent();
    if (auto* agent = _navMeshAgent.Get()) {
        agent->SetEnabled(true);
        agent->Warp(transform().position());
    }
    AfterGetOffChair();
}

// The seated flag is cleared before the desk sends the patient walking.
void PatientControl::AfterGetOffChair() {
    _isOnChair = false;
    if (auto* desk = _receptionDesk.Get()) desk->MovePatientToDesk(this);
}

void PatientControl::ReturnFreeChair() {
    if (auto* pm = PatientManager::Instance(); pm && _chair) pm->AddFreeChair(_chair.Get());
}

// ---- Healing and leaving ----

void PatientControl::TurnToHealed() {
    if (_illVFX) _illVFX->Stop();
    for (auto& o : _illObjects)
        if (o) o->SetActive(false);
    if (_healVFX) _healVFX->Play();
    if (_anim) _anim->SetFloat("healthy", 1.f);
    // Healed patients draw from 60 to 80, apart from the 30 to 50 used for ill ones, so the two
    // groups never share a priority.
    if (auto* agent = _navMeshAgent.Get()) agent->SetAvoidancePriority(engine::Random::Range(60, 80));
    if (_meshBase && _meshHealed) {
        // Read before the base mesh is hidden below. The first call finds the base mesh active and
        // shows the healed one; a second call finds the base hidden and the healed mesh active,
        // and hides that as well. InitPatient restores the starting state.
        const bool ill = _meshBase->activeSelf();
        if (ill || !_meshHealed->activeSelf()) _meshHealed->SetActive(true);
        else _meshHealed->SetActive(false);
        _meshBase->SetActive(false);
    }
}

// The patient count drops before the object goes back to the pool. Without a pool the object is
// merely deactivated.
void PatientControl::DisablePatient() {
    _isMoving = false;
    if (auto* pm = PatientManager::Instance()) pm->DecreasePatient();
    if (auto* pool = PoolManager::Instance()) pool->ReturnObject(object());
    else object().SetActive(false);
}

void PatientControl::ReInit() {
    if (auto* agent = _navMeshAgent.Get()) agent->SetAvoidancePriority(engine::Random::Range(30, 50));
    // Looks at the old illness, since the new one is assigned two lines further down.
    const bool pregnant = _illness && _illness->Name() == IllnessName::Pregnant;
    if (!pregnant && _anim) _anim->SetBool("hasDrug", false);
    _illness = IllnessManager::AfterTransfer();
    // Drawn again after the change of illness, so the amount comes from the range of the new one.
    DrawMoney();
    if (_medBag) _medBag->SetActive(false);
}

// Hands the scene over from the patient to the bed: the patient's own illness objects go off and
// the bed's set comes on. HideBedSchizoObjects ends it by switching the bed's set off. Without a
// bed, or with a bed that has no such set, only the patient's objects change.
void PatientControl::HideSchizoObjects() {
    for (auto& o : _illObjects)
        if (o) o->SetActive(false);
    if (auto* bed = _bed.Get(); bed && bed->SchizoObjects()) bed->SchizoObjects()->object().SetActive(true);
}

void PatientControl::HideBedSchizoObjects() {
    if (auto* bed = _bed.Get(); bed && bed->SchizoObjects()) bed->SchizoObjects()->object().SetActive(false);
}

}  // namespace hospital
