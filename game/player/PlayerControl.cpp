/*
 * Moves the doctor by joystick and decides when he stands still long enough to use a zone or treat
 * a patient. The trigger callbacks record whether he is in a zone, which bed it belongs to and
 * what illness to treat; Update reads that state, runs the standing timer and starts or stops the
 * treatment, while FixedUpdate only sets facing and velocity. Treatment starts once per stay,
 * guarded by two flags that StopTurningToBed clears. The animation itself is left to
 * PlayerAnimControl.
 */
#include "game/player/PlayerControl.h"

#include "game/ads/AdController.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"
#include "game/data/IllnessManager.h"
#include "game/emergency/BedER.h"
#include "game/managers/AudioManager.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/patients/PatientControl.h"
#include "game/player/PlayerAnimControl.h"
#include "game/utilities/CustomLerp.h"
#include "game/zones/Bed.h"
#include "game/zones/BedMultiple.h"
#include "game/zones/Zone.h"

namespace hospital {

namespace {
// The direction must not be zero, since normalizing it would give NaN; both callers test for that
// first.
glm::quat LookRotation(const glm::vec3& forward) {
    return glm::quatLookAtLH(glm::normalize(forward), glm::vec3(0.f, 1.f, 0.f));
}
}  // namespace

void PlayerControl::Reflect(engine::TypeBuilder<PlayerControl>& t) {
    t.Field("_joystick", &PlayerControl::_joystick)
        .Field("_stackSlot", &PlayerControl::_stackSlot)
        .Field("_stackSlotCursor", &PlayerControl::_stackSlotCursor)
        .Field("_attachSlot", &PlayerControl::_attachSlot)
        .Field("_boostObject", &PlayerControl::_boostObject);
}

void PlayerControl::Awake() {
    _anim.Reset(object().GetComponent<engine::Animator>());
    _playerAnimControl.Reset(object().GetComponent<PlayerAnimControl>());
    _rgbd.Reset(object().GetComponent<engine::Rigidbody>());
    // The camera's axes are read once, here, so turning the camera later does not change what the
    // joystick's directions mean. Dropping the height keeps the doctor's movement level even under
    // a tilted camera.
    glm::vec3 forward(0.f);
    if (auto* cam = engine::Camera::main()) forward = cam->transform().forward();
    forward.y = 0.f;
    const float len = glm::length(forward);
    _forward = len > 1e-6f ? forward / len : glm::vec3(0.f);
    // Turned 90 degrees clockwise seen from above: to the camera's right.
    _right = glm::vec3(_forward.z, 0.f, -_forward.x);
}

void PlayerControl::FixedUpdate() {
    auto* pm = PlayerManager::Instance();
    if (!pm || !pm->CanControl()) return;
    const glm::vec2 input = _joystick ? _joystick->Direction() : glm::vec2(0.f);
    glm::vec3 direction = input.y * _forward + input.x * _right;
    const float len = glm::length(direction);
    // Only the direction of the push survives: an input of (0.3, 0.4) has length 0.5 and becomes
    // 0.6 to the right and 0.8 forward.
    direction = len < 0.00001f ? glm::vec3(0.f) : direction / len;
    // With no input the last facing is kept.
    if (direction != glm::vec3(0.f)) transform().SetRotation(LookRotation(direction));
    const float upgrade = UpgradeManager::Instance() ? UpgradeManager::Instance()->MoveSpeedMultiplier() : 1.f;
    const float boost = AdController::Instance() ? AdController::Instance()->SpeedBoost() : 1.f;
    if (auto* body = _rgbd.Get()) body->SetVelocity(direction * pm->PlayerMoveSpeed * upgrade * boost);
}

void PlayerControl::Update() {
    auto* pm = PlayerManager::Instance();
    if (_anim) _anim->SetBool("isCarryingStack", pm && pm->IsCarryingStack());
    if (!pm || !pm->CanControl()) {
        // FixedUpdate returns early without control, so the last velocity would carry him on if it
        // were not cleared here.
        if (auto* body = _rgbd.Get()) body->SetVelocity(glm::vec3(0.f));
        _isMoving = false;
        if (_anim) _anim->SetFloat("moveSpeed", 0.f);
        return;
    }
    const glm::vec2 input = _joystick ? _joystick->Direction() : glm::vec2(0.f);
    // Compares the squared length with 0.1 squared. An input of (0.06, 0.07) gives 0.0085 and
    // counts as standing.
    _isMoving = glm::dot(input, input) >= 0.01f;
    if (_anim) _anim->SetFloat("moveSpeed", _isMoving ? 1.f : 0.f);

    // Outside zones the state is cleared every frame, so a new stay has to earn its full standing
    // time again.
    if (!_isStandingInZone) {
        StopTreatment();
        _standTimer = 0.f;
        _canActivateZone = false;
        _isTreatingPatient = false;
        return;
    }
    // Zones stay inactive until the time is reached, and the frame that reaches it still returns.
    // With frames of 0.2 seconds the timer goes 0.2, 0.4, 0.6, and the fourth frame goes on.
    if (_standTimer < STAND_TIME) {
        _standTimer += engine::Time::deltaTime();
        return;
    }
    // A doctor who carries a stack or pushes an attached bed does not treat, and neither does one
    // whose bed zone is forced off. He can still activate the zone, because the flag below is set
    // either way.
    if (_isTreatingPatient && !BedZoneForcedOff() && !pm->IsCarryingStack() && !pm->HasAttachBed()) {
        // Both flags make their action run once; without them each frame would restart the turn
        // and the animation.
        if (!_isTurningToBed) {
            _isTurningToBed = true;
            _turnRoutine = StartRoutine(TurnToBed());
        }
        if (!_isTreatmentAnimPlaying) {
            _isTreatmentAnimPlaying = true;
            if (_playerAnimControl) _playerAnimControl->PlayTreatmentAnimation();
        }
        LookAtBed();
    } else {
        StopTreatment();
    }
    _canActivateZone = true;
}

bool PlayerControl::BedZoneForcedOff() const {
    if (!_bedTransform) return false;
    auto* zone = _bedTransform->object().GetComponentInChildren<Zone>();
    return zone && zone->IsZoneForcedDisable();
}

// Update calls this on every frame without treatment, so the audio and animator are touched only
// if an animation was started. That test must come before StopTurningToBed, which clears the flag.
void PlayerControl::StopTreatment() {
    if (_isTreatmentAnimPlaying) {
        if (auto* audio = AudioManager::Instance()) audio->StopTreatmentAudio();
        if (_playerAnimControl) _playerAnimControl->CancelTreatment();
        if (_anim) _anim->SetBool("isTreatmentFinished", true);
    }
    StopTurningToBed();
}

// Also clears the animation flag but leaves the animator and sound alone. If the treatment
// conditions still hold, the next Update starts both the turn and the animation again.
void PlayerControl::StopTurningToBed() {
    _isTreatmentAnimPlaying = false;
    _isTurningToBed = false;
    StopRoutine(_turnRoutine);
    _turnRoutine = {};
}

void PlayerControl::LookAtBed() {
    if (!_bedTransform) return;
    const glm::vec3 bed = _bedTransform->position();
    // Only x and z follow the bed; the target's height stays at its initial 0.
    _bedPositionToLookAt.x = bed.x;
    _bedPositionToLookAt.z = bed.z;
    // The turn routine overrides the per-frame look while it runs.
    if (_turnRoutine.IsRunning()) return;
    glm::vec3 to = _bedPositionToLookAt - transform().position();
    if (glm::dot(to, to) > 1e-10f) transform().LookAt(_bedPositionToLookAt);
}

// Turns the doctor to the bed over a quarter of a second. The end rotation is fixed at the start
// and ignores height, so he stays upright; LookAtBed follows the bed once the routine has ended.
engine::Routine PlayerControl::TurnToBed() {
    constexpr float kDuration = 0.25f;
    if (!_bedTransform) co_return;
    const glm::quat start = transform().rotation();
    glm::vec3 to = _bedTransform->position() - transform().position();
    to.y = 0.f;
    const glm::quat end = glm::dot(to, to) > 1e-10f ? LookRotation(to) : start;
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        transform().SetRotation(CustomLerp::Nlerp(start, end, elapsed / kDuration));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The last step inside the loop falls short of the end, so the exact rotation is set here.
    transform().SetRotation(end);
}

// Lowering the standing flag makes the next Update stop any treatment, unless a trigger callback
// raises the flag again first.
void PlayerControl::ResetStandTimer() {
    _standTimer = 0.f;
    _isStandingInZone = false;
    _canActivateZone = false;
}

void PlayerControl::FinishTreatment() {
    if (_playerAnimControl) _playerAnimControl->FinishTreatmentAnimation();
}

void PlayerControl::PlayerBoostSwitch(bool isBoostOn) {
    if (_anim) {
        // Layers 3 and 4 swap full weight, so just one of them shows at a time.
        _anim->SetLayerWeight(3, isBoostOn ? 1.f : 0.f);
        _anim->SetLayerWeight(4, isBoostOn ? 0.f : 1.f);
        _anim->SetBool("hasBoost", isBoostOn);
    }
    if (_boostObject) _boostObject->SetActive(isBoostOn);
}

void PlayerControl::SetTreatmentSpeed() {
    if (auto* pm = PlayerManager::Instance()) pm->PlayerTreatmentSpeedMultiplier = pm->BasePlayerTreatmentSpeedMultiplier;
}

bool PlayerControl::IsZoneVolume(const engine::Collider& c) {
    return c.object().layer() == engine::LayerMask::NameToLayer(kZoneLayer);
}

void PlayerControl::OnTriggerEnter(engine::Collider& other) {
    if (!IsZoneVolume(other)) return;
    if (_isMoving) _isStandingInZone = true;
    auto* pm = PlayerManager::Instance();
    if (!pm) return;
    const auto& o = other.object();
    // These flags are set even when the doctor is not moving, unlike the standing flag.
    if (o.CompareTag("BedZone") || o.CompareTag("BedAttachZone")) pm->IsInBedZone = true;
    if (o.CompareTag("UnlockZone")) pm->IsInUnlockZone = true;
}

void PlayerControl::OnTriggerStay(engine::Collider& other) {
    if (!IsZoneVolume(other)) return;
    if (_isMoving) _isStandingInZone = true;
    if (!other.object().CompareTag("BedZone")) return;
    Bed* bed = nullptr;
    // Climbs from the zone's parent to the nearest ancestor with a Bed.
    for (engine::Transform* t = other.transform().parent(); t && !bed; t = t->parent()) bed = t->object().GetComponent<Bed>();
    if (!bed) return;
    auto* pm = PlayerManager::Instance();
    PatientControl* patient = bed->CurrentPatient();
    if (!patient) {
        if (pm) pm->PlayerTreatmentSpeedMultiplier = pm->BasePlayerTreatmentSpeedMultiplier;
        // A bed for several patients can be treated without a current patient; an ordinary empty
        // bed cannot.
        if (dynamic_cast<BedMultiple*>(bed)) {
            _isTreatingPatient = true;
            _bedTransform.Reset(&bed->transform());
        } else {
            _isTreatingPatient = false;
        }
        return;
    }
    _isTreatingPatient = true;
    _bedTransform.Reset(&bed->transform());
    auto* bedER = dynamic_cast<BedER*>(bed);
    // A corpse on an emergency bed replaces the patient's illness, which makes the doctor play the
    // treatment for the dead.
    _illnessToTreat = bedER && bedER->HasCorpse() ? IllnessManager::Dead() : patient->PatientIllness();
    SetTreatmentSpeed();
}

void PlayerControl::OnTriggerExit(engine::Collider& other) {
    if (!IsZoneVolume(other)) return;
    // Where volumes overlap, leaving one lowers the flag even though he is still inside the other;
    // that one's stay callback raises it again while he moves.
    _isStandingInZone = false;
    auto* pm = PlayerManager::Instance();
    const auto& o = other.object();
    if (o.CompareTag("BedZone")) {
        // With the bed forgotten, turning, looking and throwing the pill have no target and do
        // nothing.
        _bedTransform.Reset();
        _isTreatingPatient = false;
        if (pm) pm->IsInBedZone = false;
    } else if (o.CompareTag("BedAttachZone")) {
        if (pm) pm->IsInBedZone = false;
    }
    if (o.CompareTag("UnlockZone") && pm) pm->IsInUnlockZone = false;
}

}  // namespace hospital
