/*
 * Dispatches the emergency room: it calls ambulances, hands out their patients and matches free
 * nurses with waiting beds. A routine calls an ambulance at random intervals, one at a time, and
 * _ambulance stays set until AmbulanceLeave. Beds and nurses report themselves through the Add
 * methods, and Update pairs the list heads each frame. A treated bed passes through _bedToTransfer
 * and then _bedCanTransfer before a nurse is sent to move the patient. Progress is kept in Prefs
 * under keys for each level.
 */
#include "game/emergency/ERManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "game/camera/CameraManager.h"
#include "game/data/IllnessManager.h"
#include "game/emergency/AmbulanceControl.h"
#include "game/emergency/BedER.h"
#include "game/emergency/CorpseCleanerControl.h"
#include "game/emergency/PatientER.h"
#include "game/hud/UIManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PatientManager.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/PoolManager.h"
#include "game/nurses/NurseAmbulanceControl.h"
#include "game/nurses/NurseERControl.h"
#include "game/nurses/NurseTransferControl.h"
#include "game/utilities/RefList.h"
#include "game/zones/BedZone.h"

namespace hospital {

void ERManager::Reflect(engine::TypeBuilder<ERManager>& t) {
    t.Field("_isManual", &ERManager::_isManual)
        .Field("_isDisabled", &ERManager::_isDisabled)
        .Field("_unlockedER", &ERManager::_unlockedER)
        .Field("_paths", &ERManager::_paths)
        .Field("_nextUnlock", &ERManager::_nextUnlock)
        .Field("_ambulanceFirstSpawnPoint", &ERManager::_ambulanceFirstSpawnPoint)
        .Field("_corpseCleanerSpawnPoint", &ERManager::_corpseCleanerSpawnPoint)
        .Field("_corpseCleanerEndPoint", &ERManager::_corpseCleanerEndPoint)
        .Field("_forceFreeBed", &ERManager::_forceFreeBed)
        .Method("UnlockER", &ERManager::UnlockER)
        .Method("UnlockAfterFirstAmbulance", &ERManager::UnlockAfterFirstAmbulance);
}

// Puts the level string in front of the suffix, so each level has its own progress: "1" and
// "ERUnlocked" give "1ERUnlocked". Without a LevelManager the suffix stands alone.
std::string ERManager::Key(const char* suffix) const {
    return (LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string()) + suffix;
}

void ERManager::Start() {
    // A saved unlock also sets the flag; a scene that has the flag set already starts the loop
    // without a saved key.
    if (engine::Prefs::HasKey(Key("ERUnlocked"))) {
        _unlockedER = true;
        StartAmbulanceLoop();
    } else if (_unlockedER) {
        StartAmbulanceLoop();
    }
    // Only the presence of the key counts, not its value.
    _isFirstPatient = !engine::Prefs::HasKey(Key("FirstERPatientSpawned"));
}

void ERManager::Update() {
    if (_isDisabled) return;
    TestKeys();
    AmbulanceCheck();
    ERNurseCheck();
    ERBedTransferCheck();
}

void ERManager::TestKeys() {
    // In manual mode E switches the calls on and off. Switching off stops all of this manager's
    // routines, not just the ambulance loop.
    if (_isManual && engine::Input::GetKeyDown(engine::KeyCode::E)) {
        if (_isAmbulanceOn) StopAllRoutines();
        else StartAmbulanceLoop();
        _isAmbulanceOn = !_isAmbulanceOn;
    }
    // One ambulance at a time: the number keys do nothing while one is out.
    if (_ambulance) return;
    const engine::KeyCode keys[] = {engine::KeyCode::Keypad1, engine::KeyCode::Keypad2, engine::KeyCode::Keypad3,
                                    engine::KeyCode::Keypad4, engine::KeyCode::Keypad5};
    for (int i = 0; i < 5; ++i)
        if (engine::Input::GetKeyDown(keys[i])) {
            CallTestAmbulance(i);
            return;
        }
}

void ERManager::CallTestAmbulance(int index) {
    // Keypad 1 stands for index 0. With three emergency illnesses, Keypad 4 gives index 3 and is
    // ignored.
    if (index >= static_cast<int>(IllnessManager::ER().size())) return;
    auto* pool = PoolManager::Instance();
    engine::Object* obj = pool ? pool->GetObject("Ambulance") : nullptr;
    auto* ambulance = obj ? obj->GetComponentInChildren<AmbulanceControl>() : nullptr;
    if (!ambulance) return;
    _ambulance.Reset(ambulance);
    ambulance->SetPaths(_paths);
    ambulance->InitAmbulance();
    _currentPatientType = index;
}

void ERManager::AmbulanceCheck() {
    // Destroyed nurses are dropped first, so that a list which is not empty really holds somebody
    // to send.
    std::erase_if(_freeAmbulanceNurses, [](const engine::Ref<NurseAmbulanceControl>& n) { return !n; });
    // A nurse goes out only if there is also a free bed to bring the patient to. The bed is merely
    // checked here, not taken from the list.
    if (!_ambulanceWaiting || _freeAmbulanceNurses.empty() || !ERBedCheck()) return;
    NurseAmbulanceControl* nurse = reflist::TakeHead(_freeAmbulanceNurses);
    // Cleared as soon as a nurse is sent, so a second one does not follow; AmbulanceNotServed sets
    // it again if the trip comes to nothing.
    _ambulanceWaiting = false;
    nurse->GoToAmbulance();
}

void ERManager::ERNurseCheck() {
    std::erase_if(_freeERNurses, [](const engine::Ref<NurseERControl>& n) { return !n; });
    if (_occupiedERBeds.empty() || _freeERNurses.empty()) return;
    // The bed is taken before the nurse: if it no longer exists, the nurse stays in the list for
    // the next frame.
    BedER* bed = reflist::TakeHead(_occupiedERBeds);
    if (!bed) return;
    NurseERControl* nurse = reflist::TakeHead(_freeERNurses);
    bed->SetAssignedNurse(nurse);
    nurse->GoToPatientBed(*bed);
}

// Works like ERNurseCheck and draws on the same nurses. Because Update calls it second, a single
// free nurse goes to an occupied bed before a transfer.
void ERManager::ERBedTransferCheck() {
    std::erase_if(_freeERNurses, [](const engine::Ref<NurseERControl>& n) { return !n; });
    if (_bedCanTransfer.empty() || _freeERNurses.empty()) return;
    BedER* bed = reflist::TakeHead(_bedCanTransfer);
    if (!bed) return;
    NurseERControl* nurse = reflist::TakeHead(_freeERNurses);
    bed->SetAssignedNurse(nurse);
    // Set before the walk starts, so the nurse already knows the purpose of the trip when
    // GoToPatientBed runs.
    nurse->IsTransferring = true;
    nurse->GoToPatientBed(*bed);
}

// ---- Unlocking and the ambulance loop ----

void ERManager::UnlockER() {
    if (_isManual || _isDisabled) return;
    _unlockedER = true;
    if (!engine::Prefs::HasKey(Key("ERUnlocked"))) engine::Prefs::SetInt(Key("ERUnlocked"), 1);
    // The first unlock in a level plays the introduction, which starts the loop itself; later ones
    // go straight to the loop.
    if (engine::Prefs::HasKey(Key("FirstAmbulance"))) StartAmbulanceLoop();
    else StartRoutine(FirstAmbulanceCall(), "FirstAmbulanceCall");
}

void ERManager::StartAmbulanceLoop() {
    // Any running counter is stopped first, so repeated calls restart the wait and never leave two
    // loops calling ambulances.
    StopRoutine(std::string("AmbulanceCounter"));
    StartRoutine(AmbulanceCounter(), "AmbulanceCounter");
}

engine::Routine ERManager::FirstAmbulanceCall() {
    co_await engine::NextFrame();
    CallAmbulance(true);
    StartAmbulanceLoop();
    // The camera needs an ambulance to follow, and CallAmbulance may have failed to get one.
    if (auto* cameras = CameraManager::Instance(); cameras && _ambulance)
        cameras->TriggerFirstSpawnERCam(&_ambulance->transform(), [] {
            if (auto* c = CameraManager::Instance()) c->TriggerFirstNurseCam();
        }, false);
    if (LevelManager::Instance() && LevelManager::Instance()->LevelIndex() == 1)
        if (auto* ui = UIManager::Instance()) ui->DisplayOnboardingText("Emergency patients\nare coming.\nTreat them for more money");
    engine::Prefs::SetInt(Key("FirstAmbulance"), 1);
}

engine::Routine ERManager::AmbulanceCounter() {
    for (;;) {
        co_await engine::Seconds(engine::Random::Range(MIN_INTERVAL, MAX_INTERVAL));
        // The interval runs from the previous call, not from the departure. If 20 seconds are
        // drawn and the ambulance leaves after 30, the next one is called at about 30.
        co_await engine::Until([this] { return !_ambulance; });
        CallAmbulance(false);
    }
}

void ERManager::CallAmbulance(bool isFirstAmbulance) {
    const int count = static_cast<int>(IllnessManager::ER().size());
    // Checked before the pool is asked, so no ambulance is taken out that would have no patient to
    // bring.
    if (count == 0) {
        engine::Log::Error("ERManager: this hospital has no emergency illness; no ambulance is called");
        return;
    }
    auto* pool = PoolManager::Instance();
    engine::Object* obj = pool ? pool->GetObject("Ambulance") : nullptr;
    auto* ambulance = obj ? obj->GetComponentInChildren<AmbulanceControl>() : nullptr;
    if (!ambulance) {
        engine::Log::Error("ERManager: the pool \"Ambulance\" hands out no ambulance");
        // An object without the expected component goes back to the pool, otherwise it would stay
        // checked out.
        if (obj && pool) pool->ReturnObject(*obj);
        return;
    }
    _ambulance.Reset(ambulance);
    ambulance->SetPaths(_paths);
    if (isFirstAmbulance) {
        if (_ambulanceFirstSpawnPoint) ambulance->InitAmbulanceFirst(*_ambulanceFirstSpawnPoint);
        else ambulance->InitAmbulance();
        // The last emergency illness never comes first; with one illness that one comes.
        _currentPatientType = count > 1 ? engine::Random::Range(0, count - 1) : 0;
    } else {
        ambulance->InitAmbulance();
        // The upper bound is exclusive: with three illnesses this draws 0, 1 or 2, while the first
        // ambulance draws only 0 or 1.
        _currentPatientType = engine::Random::Range(0, count);
    }
}

void ERManager::AmbulanceArrive() {
    // The next AmbulanceCheck that finds a nurse and a free bed answers this flag.
    _ambulanceWaiting = true;
    if (_isFirstPatient)
        if (auto* cameras = CameraManager::Instance()) cameras->TurnOffFirstSpawnCam();
}

void ERManager::AmbulanceNotServed() {
    // The flag is raised only while the ambulance is still there, so no nurse is sent to one that
    // has left.
    if (_ambulance) _ambulanceWaiting = true;
}

void ERManager::AmbulanceLeave() {
    if (auto* ambulance = _ambulance.Get()) ambulance->LeaveTheScene();
    // Clearing the reference is what lets AmbulanceCounter go on to its next call.
    _ambulance.Reset();
    _ambulanceWaiting = false;
}

// Takes a patient for the illness drawn when the ambulance was called. Returns null if there is no
// illness or the pool gives no PatientER, so the caller must test the result.
PatientControl* ERManager::GetERPatient() {
    auto& list = IllnessManager::ER();
    if (list.empty()) return nullptr;
    // Keeps the index inside the list: a stored 4 with three illnesses becomes 2.
    const std::size_t index = static_cast<std::size_t>(std::clamp(_currentPatientType, 0, static_cast<int>(list.size()) - 1));
    auto illness = list[index];
    auto* pool = PoolManager::Instance();
    engine::Object* obj = pool ? pool->GetObject(illness->PoolID()) : nullptr;
    auto* patient = obj ? obj->GetComponent<PatientER>() : nullptr;
    if (!patient) {
        engine::Log::Error("ERManager: the pool '" + illness->PoolID() + "' hands out no emergency patient");
        if (obj && pool) pool->ReturnObject(*obj);
        return nullptr;
    }
    patient->InitPatient(illness);
    if (_isFirstPatient) {
        patient->SetFirstCamPatient();
        // Writing 0 is enough, since Start asks only whether the key exists.
        engine::Prefs::SetInt(Key("FirstERPatientSpawned"), 0);
        _isFirstPatient = false;
    }
    // Counted only after a patient was really obtained; the failed paths above leave the number
    // alone.
    if (auto* pm = PatientManager::Instance()) pm->IncreasePatient();
    return patient;
}

void ERManager::SendInCorpseCleaner(BedER* bed) {
    if (!bed) return;
    auto* pool = PoolManager::Instance();
    engine::Object* obj = pool ? pool->GetObject("CorpseCleaner") : nullptr;
    auto* cleaner = obj ? obj->GetComponentInChildren<CorpseCleanerControl>() : nullptr;
    if (!cleaner) {
        engine::Log::Error("ERManager: the pool \"CorpseCleaner\" hands out no corpse cleaner");
        if (obj && pool) pool->ReturnObject(*obj);
        return;
    }
    // The order matters: the cleaner is placed first because Init warps its agent to the current
    // position, and GoToCorpse comes last because Init resets the walk.
    if (auto* at = _corpseCleanerSpawnPoint.Get()) cleaner->transform().SetPositionAndRotation(at->position(), at->rotation());
    cleaner->Init();
    cleaner->GoToCorpse(*bed);
}

void ERManager::UnlockAfterFirstAmbulance() {
    if (auto* next = _nextUnlock.Get()) next->SetActive(true);
    if (auto* pm = PlayerManager::Instance()) pm->GiveBackControl();
}

// ---- Lists ----

void ERManager::AddFreeERBed(BedER* bed, bool isInit) {
    if (!bed) return;
    // A bed is free at most once; each return from use lowers the surgery count once.
    if (reflist::Holds(_freeERBeds, bed)) return;
    // A free bed must not stay on the occupied list, or a nurse would be sent to it.
    reflist::Remove(_occupiedERBeds, bed);
    _freeERBeds.emplace_back(bed);
    // Beds registered with isInit have not been used yet, so they leave the surgery count
    // unchanged.
    if (!isInit)
        if (auto* pm = PatientManager::Instance()) pm->DecreasePatientSurgery();
}

BedER* ERManager::GetFreeERBed() { return reflist::TakeHead(_freeERBeds); }

bool ERManager::ERBedCheck() const {
    // Looks for a live reference instead of testing for an empty list, since entries of destroyed
    // beds do not count as free beds.
    return std::any_of(_freeERBeds.begin(), _freeERBeds.end(), [](const engine::Ref<BedER>& b) { return b.Get() != nullptr; });
}

void ERManager::AddOccupiedERBed(BedER* bed) { reflist::Add(_occupiedERBeds, bed); }
BedER* ERManager::GetOccupiedERBed() { return reflist::TakeHead(_occupiedERBeds); }
void ERManager::RemoveOccupiedERBed(BedER* bed) { reflist::Remove(_occupiedERBeds, bed); }
bool ERManager::CheckOccupiedERBed(const BedER* bed) const { return reflist::Holds(_occupiedERBeds, bed); }
bool ERManager::CheckFreeERBed(const BedER* bed) const { return reflist::Holds(_freeERBeds, bed); }

void ERManager::AddBedCanTransfer(BedER* bed) { reflist::Add(_bedToTransfer, bed); }

// Moves the bed from the first transfer list to the second, the only one ERBedTransferCheck reads.
// Until this call a treated bed waits without a nurse being sent.
void ERManager::AddBedToTransfer(BedER* bed) {
    reflist::Remove(_bedToTransfer, bed);
    reflist::Add(_bedCanTransfer, bed);
}

// This and the next two methods work on _bedCanTransfer alone, so a bed still on _bedToTransfer is
// neither removed nor reported by them.
void ERManager::RemoveBedToTransfer(BedER* bed) { reflist::Remove(_bedCanTransfer, bed); }
bool ERManager::CheckBedToTransfer(const BedER* bed) const { return reflist::Holds(_bedCanTransfer, bed); }
BedER* ERManager::GetBedToTransfer() { return reflist::TakeHead(_bedCanTransfer); }

void ERManager::AddCriticalPatient(PatientControl* patient) { reflist::Add(_criticalPatients, patient); }
void ERManager::RemoveCriticalPatient(PatientControl* patient) { reflist::Remove(_criticalPatients, patient); }

// Gives the first patient in the list who still exists. Dead entries are passed over but stay in
// the list, as the method is const.
PatientControl* ERManager::TopCriticalPatient() const {
    for (auto& p : _criticalPatients)
        if (p) return p.Get();
    return nullptr;
}

// A nurse leaves the list when given a job, so it has to be added again afterwards to get another.
void ERManager::AddFreeAmbulanceNurse(NurseAmbulanceControl* nurse) { reflist::Add(_freeAmbulanceNurses, nurse); }
void ERManager::AddFreeERNurse(NurseERControl* nurse) { reflist::Add(_freeERNurses, nurse); }
void ERManager::AddFreeTransferNurse(NurseTransferControl* nurse) { reflist::Add(_freeTransferNurses, nurse); }

}  // namespace hospital
