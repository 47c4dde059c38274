/*
 * Drives an emergency patient from arrival to healing, death and reuse. InitPatient clears the
 * state, GetOnERBed and FinishGetOnBed cover the ambulance side, and TransferBed followed by
 * FinishRollToBed puts the patient on the bed and starts the lying timer. Update advances that
 * timer through ProcessDeathTimer, which hands over to EnableCritical and the bed's DeathTimer,
 * and PatientDie is that timer's handler. TurnToHealed stops both timers, and DisablePatient
 * undoes the visual changes.
 */
#include "game/emergency/PatientER.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "game/camera/CameraManager.h"
#include "game/data/IllnessManager.h"
#include "game/emergency/BedER.h"
#include "game/emergency/DeathTimer.h"
#include "game/emergency/ERManager.h"
#include "game/hud/ArrowManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PatientManager.h"
#include "game/managers/PlayerManager.h"
#include "game/zones/Bed.h"

namespace hospital {

namespace {

// Prefixes the level string, so the first-time flags are stored per level; without a LevelManager
// the bare suffix is the key.
std::string Key(const char* suffix) {
    return (LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string()) + suffix;
}

void GiveBackControl() {
    if (auto* pm = PlayerManager::Instance()) pm->GiveBackControl();
}

}  // namespace

void PatientER::Reflect(engine::TypeBuilder<PatientER>& t) {
    t.Field("_meshERTreated", &PatientER::_meshERTreated)
        .Field("_renderersOutline", &PatientER::_renderersOutline)
        .Field("_normalMaterial", &PatientER::_normalMaterial)
        .Field("_normalMaterialOutlined", &PatientER::_normalMaterialOutlined)
        .Field("_rendererHeal", &PatientER::_rendererHeal)
        .Field("_rendererDead", &PatientER::_rendererDead)
        .Field("_deadMaterial", &PatientER::_deadMaterial)
        .Field("_soul", &PatientER::_soul)
        .Field("_bodyBagMesh", &PatientER::_bodyBagMesh)
        .Field("_doEnableNavMesh", &PatientER::_doEnableNavMesh);
}

engine::Transform* PatientER::FirstChild() const {
    return transform().childCount() > 0 ? transform().GetChild(0) : &transform();
}

// Clears what the previous use left behind before the base class sets up the illness. It also
// clears both first-patient flags, so SetFirstCamPatient has to be called after this.
void PatientER::InitPatient(std::shared_ptr<Illness> illness) {
    _alreadyChanged = false;
    _lyingTimer = 0.f;
    _startLying = false;
    _isCritical = false;
    IsDeathTimerPaused = false;
    _deathTimer.Reset();
    _nurseReturnCallback = nullptr;
    // True for a missing illness too; a surgery illness alone turns it off.
    if (_anim) _anim->SetBool("getOnBedSpeedUp", !(illness && illness->Type() == IllnessType::Surgery));
    if (_anim) _anim->SetBool("isDead", false);
    _isFirstERPatient = false;
    _isFirstCamPatient = false;
    if (_meshERTreated) _meshERTreated->SetActive(false);
    PatientControl::InitPatient(std::move(illness));
}

void PatientER::ActivateNavMeshAgent() {
    auto* agent = _navMeshAgent.Get();
    if (!agent) return;
    agent->SetEnabled(_doEnableNavMesh);
    if (_doEnableNavMesh) agent->Warp(transform().position());
}

void PatientER::SetFirstCamPatient() {
    _isFirstCamPatient = true;
    _isFirstERPatient = true;
}

void PatientER::Update() {
    ProcessDeathTimer();
    PatientControl::Update();
}

// Counts lying time and turns the patient critical once it exceeds 60 s. With frames of 0.5 s,
// frame 120 reaches exactly 60 and does nothing; frame 121 reaches 60.5 and fires. A pause keeps
// the time gathered so far, and the upgrade tutorial adds none. Clearing _startLying makes this
// fire once per stay.
void PatientER::ProcessDeathTimer() {
    if (_isFirstERPatient || !_startLying || IsDeathTimerPaused) return;
    auto* pm = PatientManager::Instance();
    if (!(pm && pm->UpgradeTutorialActive())) _lyingTimer += engine::Time::deltaTime();
    if (_lyingTimer > MAX_LYING_TIME) {
        EnableCritical();
        _lyingTimer = 0.f;
        _startLying = false;
    }
}

// ---- Arrival by ambulance ----

void PatientER::GetOnERBed(engine::Transform& startPos) {
    // The model stays hidden until FinishGetOnBed shows it again.
    Show(_meshBase.Get(), false);
    transform().SetParent(startPos.parent(), true);
    transform().SetLocalRotation(glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0)));
    if (auto* a = _anim.Get()) {
        a->SetApplyRootMotion(true);
        a->SetTrigger("getOnBed");
    }
}

void PatientER::FinishGetOnBed() {
    if (_isFirstCamPatient) {
        if (auto* cameras = CameraManager::Instance()) {
            cameras->TurnOffFirstNurseCam();
            cameras->TriggerFirstSpawnERCam(FirstChild(), [] { GiveBackControl(); }, false);
        }
        // Kept in _firstCamArrow so that TurnToHealed can remove it.
        if (auto* arrows = ArrowManager::Instance()) _firstCamArrow.Reset(arrows->CreateOptionalArrow(*FirstChild()));
    }
    Show(_meshBase.Get(), true);
}

// Starts the roll and keeps the callback until FinishRollToBed runs it. There is room for one
// callback, so a second call before then replaces the first.
void PatientER::TransferBed(engine::Transform& bedStart, std::function<void()> callback) {
    transform().SetParent(&bedStart, true);
    if (auto* a = _anim.Get()) a->Play("PatientRollOnBed", 0, 0.f);
    _nurseReturnCallback = std::move(callback);
}

void PatientER::FinishRollToBed() {
    engine::Object* model = _meshBase.Get();
    // The root snaps to the bed's start point while the model is put back at its old world
    // position. If the root was 0.4 off, it moves by 0.4 and the model does not visibly jump.
    const glm::vec3 kept = model ? model->transform().position() : glm::vec3(0.f);
    transform().SetLocalPosition(glm::vec3(0.f));
    if (model) model->transform().SetPosition(kept);
    if (_isFirstCamPatient) {
        if (auto* cameras = CameraManager::Instance()) cameras->TurnOffFirstSpawnCam();
        _isFirstCamPatient = false;
    }
    if (_illness && _illness->Type() == IllnessType::ER) {
        // A pregnant patient gets the bed's timer below but never starts lying, so
        // ProcessDeathTimer returns early for her.
        if (_illness->Name() != IllnessName::Pregnant) _startLying = true;
        if (auto* bedER = _bed ? _bed->object().GetComponent<BedER>() : nullptr) _deathTimer.Reset(bedER->DeadTimer());
    }
    // Moved out and cleared before the call, so a callback that starts another TransferBed does
    // not have its new callback wiped.
    auto callback = std::move(_nurseReturnCallback);
    _nurseReturnCallback = nullptr;
    if (callback) callback();
    if (auto* bed = _bed.Get()) bed->SetCurrentPatient(this);
}

// ---- Critical and death ----

void PatientER::EnableCritical() {
    if (!engine::Prefs::HasKey(Key("FirstDying"))) engine::Prefs::SetInt(Key("FirstDying"), 1);
    if (auto* timer = _deathTimer.Get()) {
        timer->object().SetActive(true);
        // DisableCritical removes this handler by binding the same object and method, so the two
        // Bind calls must stay alike.
        timer->AddOnDeath(DeathTimer::Handler::Bind(this, &PatientER::PatientDie));
        timer->ActivateTimer();
    }
    if (auto* er = ERManager::Instance()) er->AddCriticalPatient(this);
    _isCritical = true;
    SwitchOutlineMaterials(true);
}

void PatientER::DisableCritical() {
    if (auto* timer = _deathTimer.Get()) {
        timer->DeactivateTimer();
        timer->RemoveOnDeath(DeathTimer::Handler::Bind(this, &PatientER::PatientDie));
        timer->object().SetActive(false);
    }
    if (auto* er = ERManager::Instance()) er->RemoveCriticalPatient(this);
    _isCritical = false;
    SwitchOutlineMaterials(false);
}

// Materials pair with renderers by index and the shorter list ends the loop: three renderers with
// two materials change the first two. An empty renderer slot still uses up its index.
void PatientER::SwitchOutlineMaterials(bool isOutlined) {
    const auto& materials = isOutlined ? _normalMaterialOutlined : _normalMaterial;
    for (std::size_t i = 0; i < _renderersOutline.size() && i < materials.size(); ++i)
        if (auto* r = _renderersOutline[i].Get()) r->SetMaterial(materials[i].Get());
}

void PatientER::PatientDie() {
    // Read before the key is written below. FinishDying uses the flag to turn off the camera
    // started here.
    _firstDeath = !engine::Prefs::HasKey(Key("FirstDeath"));
    if (_firstDeath) {
        if (auto* cameras = CameraManager::Instance()) cameras->TriggerFirstSpawnERCam(FirstChild(), [] { GiveBackControl(); }, false);
        engine::Prefs::SetInt(Key("FirstDeath"), 1);
    }
    if (_anim) _anim->SetBool("isDead", true);
    if (auto* bedER = _bed ? _bed->object().GetComponent<BedER>() : nullptr) bedER->SetCorpse();
    // Stops the countdown and takes the corpse off the critical list.
    DisableCritical();
}

void PatientER::TurnToDead() {
    if (auto* r = _rendererDead.Get()) r->SetMaterial(_deadMaterial.Get());
}

void PatientER::FinishDying() {
    if (auto* bedER = _bed ? _bed->object().GetComponent<BedER>() : nullptr) bedER->PatientFinishDying();
    if (_firstDeath) {
        if (auto* cameras = CameraManager::Instance()) cameras->TurnOffFirstSpawnCam();
        _firstDeath = false;
    }
}

void PatientER::TurnToBodyBag() {
    Show(_meshBase.Get(), false);
    Show(_bodyBagMesh.Get(), true);
}

void PatientER::TurnBackToBody() {
    // Without a bag mesh the base mesh is left as it is, also when DisablePatient calls this.
    if (!_bodyBagMesh) return;
    Show(_meshBase.Get(), true);
    Show(_bodyBagMesh.Get(), false);
}

// ---- Treatment ----

void PatientER::TurnToHealed() {
    // _alreadyChanged is set by StayOnBed, so the agent comes back when a patient who stayed in
    // bed is healed again, not at the first healing.
    if (_alreadyChanged)
        if (auto* agent = _navMeshAgent.Get()) agent->SetEnabled(true);
    if (_isCritical) {
        DisableCritical();
        if (auto* timer = _deathTimer.Get()) timer->object().SetActive(false);
    }
    _startLying = false;
    IsDeathTimerPaused = false;
    if (_firstCamArrow) {
        if (auto* arrows = ArrowManager::Instance()) arrows->RemoveOptionalArrow(_firstCamArrow.Get());
        _firstCamArrow.Reset();
    }
    if (auto* treated = _meshERTreated.Get()) {
        Show(_meshBase.Get(), false);
        // The treated mesh's own state tells the two healings apart. The first finds it hidden and
        // shows it with _meshHealed; the next finds it shown and hides both before the base class
        // runs.
        const bool wasShown = treated->activeSelf();
        Show(_meshHealed.Get(), !wasShown);
        treated->SetActive(!wasShown);
        if (!wasShown) HideBedSchizoObjects();
    }
    PatientControl::TurnToHealed();
}

void PatientER::StayOnBed() {
    if (auto* a = _anim.Get()) {
        a->SetFloat("lyingInBed", static_cast<float>(engine::Random::Range(1, 3)));
        a->SetFloat("healthy", 0.f);
    }
    ReInit();
    // Set after ReInit, so nothing reset there can clear it. InitPatient clears it for the next
    // patient.
    _alreadyChanged = true;
}

void PatientER::DisablePatient() {
    // The soul returns to its local origin, ready for the next use of this object.
    if (auto* soul = _soul.Get(); soul && soul->activeSelf()) {
        soul->SetActive(false);
        soul->transform().SetLocalPosition(glm::vec3(0.f));
        soul->transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    TurnBackToBody();
    SwitchOutlineMaterials(false);
    if (auto* agent = _navMeshAgent.Get()) agent->SetEnabled(false);
    // Detaches from the bed while keeping the world position, so the patient no longer moves with
    // it.
    transform().SetParent(nullptr, true);
    PatientControl::DisablePatient();
}

}  // namespace hospital
