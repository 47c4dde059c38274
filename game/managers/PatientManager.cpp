/*
 * Runs the patient flow of the open hospital. Start and StartSummoningPatient launch routines that
 * take patients from the pool and send them to a reception desk, a chair or, for the first surgery
 * patient, a free emergency bed. Update then moves waiting patients from chairs to desks and pairs
 * free nurses with occupied beds. Beds, nurses and chairs join their lists through the Add calls
 * and leave them when taken. Progress markers and the patient count are stored under the
 * hospital's key prefix, so Start can pick up from an earlier run.
 */
#include "game/managers/PatientManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "game/camera/CameraManager.h"
#include "game/data/IllnessManager.h"
#include "game/emergency/BedER.h"
#include "game/emergency/ERManager.h"
#include "game/emergency/PatientFacial.h"
#include "game/emergency/PatientSurgery.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PoolManager.h"
#include "game/nurses/NurseAIControl.h"
#include "game/patients/PatientControl.h"
#include "game/zones/Bed.h"
#include "game/zones/BedMultiple.h"
#include "game/zones/Chair.h"
#include "game/zones/ReceptionDesk.h"

namespace hospital {

namespace {

// Compares by object identity. The Add calls for beds, nurses and chairs use it so that one handed
// in twice is still listed once.
template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.Get() == item; });
}

// Keeps the order of the remaining entries, which matters because TakeHead serves from the front.
template <class T>
void Remove(std::vector<engine::Ref<T>>& list, const T* item) {
    std::erase_if(list, [&](const engine::Ref<T>& r) { return r.Get() == item; });
}

// The head of a list, skipping entries whose object has gone.
template <class T>
T* TakeHead(std::vector<engine::Ref<T>>& list) {
    // Gone entries are erased on the way: [gone, A, B] returns A and leaves [B].
    while (!list.empty()) {
        T* head = list.front().Get();
        list.erase(list.begin());
        if (head) return head;
    }
    return nullptr;
}

// An unassigned desk and an inactive one count the same, so a hospital with one desk can leave
// _reception2 empty.
bool Usable(const ReceptionDesk* desk) { return desk && desk->object().activeInHierarchy(); }

}  // namespace

void PatientManager::Reflect(engine::TypeBuilder<PatientManager>& t) {
    t.Field("_isManual", &PatientManager::_isManual)
        .Field("_bedMultiple", &PatientManager::_bedMultiple)
        .Field("_spawnPoints", &PatientManager::_spawnPoints)
        .Field("_doorOut", &PatientManager::_doorOut)
        .Field("_firstSpawnPoint", &PatientManager::_firstSpawnPoint)
        .Field("_reception1", &PatientManager::_reception1)
        .Field("_reception2", &PatientManager::_reception2)
        .Field("_upgradeTutorial", &PatientManager::_upgradeTutorial)
        .Field("_spawnPointsOnLevelChanged", &PatientManager::_spawnPointsOnLevelChanged)
        .Field("_afterFirstSpawnAction", &PatientManager::_afterFirstSpawnAction)
        .Method("StartSummoningPatient", &PatientManager::StartSummoningPatient)
        .Method("EnableSurgery", &PatientManager::EnableSurgery);
}

// Joins prefix and suffix with nothing between them: hospital 2 gives "2PatientStarted". The
// prefix is read at each call, so one suffix names a separate entry per hospital. Without a
// LevelManager the key is the suffix alone.
std::string PatientManager::Key(const char* suffix) const {
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    return prefix + suffix;
}

void PatientManager::Start() {
    // Manual mode skips everything below, the surgery flag included; there the T key in Update
    // starts and stops the loop.
    if (_isManual) return;
    // A stored count of 12 or more refills the hospital quickly. The refill waits 0.1 s before its
    // first patient, so the reset to 0 comes before any increase. Only the member is reset; the
    // stored number stays until IncreasePatient or DecreasePatient writes it.
    if (engine::Prefs::HasKey(Key("TotalPatientNumber")) && engine::Prefs::GetInt(Key("TotalPatientNumber")) > 11)
        StartRoutine(SummonPatientsOnLevelChanged(), "SummonPatientsOnLevelChanged");
    // The count is of patients present in this run.
    _totalPatientNum = 0;
    if (engine::Prefs::HasKey(Key("PatientStarted"))) StartRoutine(PatientCounter(), "PatientCounter");
    // The presence of the key is enough. EnableSurgery stores 0 and the first surgery spawn stores
    // 1; PatientCounter tells the two apart.
    if (engine::Prefs::HasKey(Key("FirstSurgeryPatientSpawned"))) _isSurgeryEnabled = true;
}

void PatientManager::Update() {
    if (_isManual && engine::Input::GetKeyDown(engine::KeyCode::T)) {
        if (_isAutoSpawn) {
            StopAllRoutines();
            _isAutoSpawn = false;
        } else {
            StartRoutine(PatientCounter(), "PatientCounter");
            _isAutoSpawn = true;
        }
    }
    NextInChairQueue();
    DispatchNurse();
}

void PatientManager::NextInChairQueue() {
    std::erase_if(_patientsOnChair, [](const engine::Ref<PatientControl>& p) { return !p; });
    if (_patientsOnChair.empty()) return;
    ReceptionDesk* desk = ReceptionDeskCheck();
    // With no desk open the patients keep their chairs, and the next frame tries again.
    if (!desk) return;
    // Surgery and facial patients go first.
    auto it = std::find_if(_patientsOnChair.begin(), _patientsOnChair.end(), [](const engine::Ref<PatientControl>& p) {
        return dynamic_cast<PatientSurgery*>(p.Get()) || dynamic_cast<PatientFacial*>(p.Get());
    });
    // Without a priority patient the one seated longest goes. From [basic A, surgery B, basic C]
    // the order is B, A, C.
    if (it == _patientsOnChair.end()) it = _patientsOnChair.begin();
    PatientControl* patient = it->Get();
    // The iterator is used again for the erase below, so the calls in between must not add to or
    // remove from _patientsOnChair. The chair is handed back after GetOffChair, once its patient
    // has left it.
    patient->GetOffChair();
    SetPatientToReceptionDesk(patient, ReceptionDeskCheck());
    patient->ReturnFreeChair();
    _patientsOnChair.erase(it);
}

void PatientManager::DispatchNurse() {
    // Gone nurses are cleared first, so TakeHead on _freeNurses is sure to return one further
    // down. The bed is taken before the nurse: if only gone beds were listed, the function stops
    // and the nurse stays free.
    std::erase_if(_freeNurses, [](const engine::Ref<NurseAIControl>& n) { return !n; });
    if (_occupiedBeds.empty() || _freeNurses.empty()) return;
    Bed* bed = TakeHead(_occupiedBeds);
    if (!bed) return;
    NurseAIControl* nurse = TakeHead(_freeNurses);
    bed->SetAssignedNurse(nurse);
    nurse->GoToPatientBed(*bed);
}

// ---- Counts ----

void PatientManager::StartSummoningPatient() {
    // Written before the manual check, so it is stored in either mode. Start reads it at the next
    // load and resumes the loop.
    engine::Prefs::SetInt(Key("PatientStarted"), 1);
    if (_isManual) return;
    SummonFirstPatient();
    // Start may already have this loop running. Stopping it by name first keeps a single
    // PatientCounter; two would both bring patients.
    StopRoutine(std::string("PatientCounter"));
    StartRoutine(PatientCounter(), "PatientCounter");
}

// The stored 0 means the first surgery patient is still to come. PatientCounter summons it on a
// later round and the value becomes 1.
void PatientManager::EnableSurgery() {
    _isSurgeryEnabled = true;
    // Enabling again (a scene action that runs at every load) does not bring a second first patient.
    if (!engine::Prefs::HasKey(Key("FirstSurgeryPatientSpawned"))) engine::Prefs::SetInt(Key("FirstSurgeryPatientSpawned"), 0);
}

// SummonPatient and SummonSurgeryPatient call this themselves, so their callers must not count the
// patient again.
void PatientManager::IncreasePatient() {
    ++_totalPatientNum;
    engine::Prefs::SetInt(Key("TotalPatientNumber"), _totalPatientNum);
}

void PatientManager::DecreasePatient() {
    --_totalPatientNum;
    engine::Prefs::SetInt(Key("TotalPatientNumber"), _totalPatientNum);
}

// ---- Beds, nurses, chairs ----

void PatientManager::AddFreeBed(Bed* bed) {
    if (!bed) return;
    // A freed bed leaves the occupied queue, otherwise DispatchNurse could still send a nurse to
    // it.
    Remove(_occupiedBeds, bed);
    if (!Holds(_freeBeds, bed)) _freeBeds.emplace_back(bed);
}

// Taking a bed removes it from the list, so two callers cannot get the same one. It is offered
// again only after AddFreeBed.
Bed* PatientManager::GetFreeBed() { return TakeHead(_freeBeds); }

// Queues the bed for DispatchNurse. The free list is not touched here; GetFreeBed is what takes a
// bed off it.
void PatientManager::AddOccupiedBed(Bed* bed) {
    if (bed && !Holds(_occupiedBeds, bed)) _occupiedBeds.emplace_back(bed);
}

Bed* PatientManager::GetOccupiedBed() { return TakeHead(_occupiedBeds); }
bool PatientManager::CheckOccupiedBed(const Bed* bed) const { return Holds(_occupiedBeds, bed); }
bool PatientManager::CheckFreeBed(const Bed* bed) const { return Holds(_freeBeds, bed); }

void PatientManager::AddFreeNurse(NurseAIControl* nurse) {
    if (nurse && !Holds(_freeNurses, nurse)) _freeNurses.emplace_back(nurse);
}

void PatientManager::AddFreeChair(Chair* chair) {
    if (chair && !Holds(_freeChairs, chair)) _freeChairs.emplace_back(chair);
}

// Picks a random chair, not the one listed longest. Gone chairs are erased first so the index
// lands on an existing one; with 4 chairs it is 0 to 3. The chair leaves the list and returns
// through AddFreeChair.
Chair* PatientManager::GetFreeChair() {
    std::erase_if(_freeChairs, [](const engine::Ref<Chair>& c) { return !c; });
    if (_freeChairs.empty()) return nullptr;
    const int i = engine::Random::Range(0, static_cast<int>(_freeChairs.size()));
    Chair* chair = _freeChairs[static_cast<std::size_t>(i)].Get();
    _freeChairs.erase(_freeChairs.begin() + i);
    return chair;
}

bool PatientManager::IsBedMultipleAvailable() const {
    auto* bed = _bedMultiple.Get();
    return bed && bed->IsBedMultipleAvailable() && bed->object().activeInHierarchy();
}

// Each successful call registers one more patient on the bed, so call it once per patient placed.
// IsBedMultipleAvailable asks the same question without registering.
BedMultiple* PatientManager::GetBedMultiple() {
    if (!IsBedMultipleAvailable()) return nullptr;
    _bedMultiple->AddRegisteredPatient();
    return _bedMultiple.Get();
}

// ---- Desks ----

ReceptionDesk* PatientManager::ReceptionDeskCheck() const {
    ReceptionDesk* d1 = _reception1.Get();
    ReceptionDesk* d2 = _reception2.Get();
    const bool use1 = Usable(d1) && !d1->ReceptionQueueFullCheck();
    const bool use2 = Usable(d2) && !d2->ReceptionQueueFullCheck();
    if (!Usable(d2) || !use2) return use1 ? d1 : nullptr;
    if (!use1) return d2;
    // Both desks have room: draws 0 to 4 give the first desk and 5 to 9 the second, an even split.
    // Two calls can differ, so keep the result when the same desk is needed twice.
    return engine::Random::Range(0, 10) > 4 ? d2 : d1;
}

void PatientManager::SetPatientToReceptionDesk(PatientControl* patient, ReceptionDesk* desk) {
    // With no desk the patient stays unassigned, as in MoveToReceptionDesk when both desks are
    // full or inactive.
    if (!patient || !desk) return;
    patient->SetReceptionDesk(desk);
    desk->AddPatientToDesk(patient);
}

void PatientManager::MoveToReceptionDesk(PatientControl* patient) {
    ReceptionDesk* desk = ReceptionDeskCheck();
    SetPatientToReceptionDesk(patient, desk);
}

void PatientManager::SetPatientToChair(PatientControl* patient) {
    Chair* chair = GetFreeChair();
    if (!patient || !chair) return;
    patient->SetChair(chair);
    patient->SetTarget(chair->PatientSitPos());
}

void PatientManager::AddPatientToChairList(PatientControl* patient) {
    if (patient) _patientsOnChair.emplace_back(patient);
}

// ---- Spawning ----

engine::Transform* PatientManager::GetSpawnPoint() const {
    if (_spawnPoints.empty()) return nullptr;
    return _spawnPoints[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_spawnPoints.size())))].Get();
}

int PatientManager::GetRandomBasicIllnessIndex() const {
    const int n = static_cast<int>(IllnessManager::Basic().size());
    // -1 stands for an empty list; SummonPatient reports it and spawns nobody.
    return n > 0 ? engine::Random::Range(0, n) : -1;
}

// Takes an object from the illness's pool and sets it up as a patient at the spawn point. An
// object without PatientControl goes back, or the pool would lose it. Counting is left to the
// callers, once they have a non-null result.
PatientControl* PatientManager::Summon(const std::shared_ptr<Illness>& illness, engine::Transform& spawnPoint) {
    auto* pool = PoolManager::Instance();
    if (!pool) return nullptr;
    engine::Object* obj = pool->GetObject(illness->PoolID());
    if (!obj) return nullptr;
    auto* patient = obj->GetComponent<PatientControl>();
    if (!patient) {
        engine::Log::Error("PatientManager: the pool '" + illness->PoolID() + "' hands out objects without a patient");
        pool->ReturnObject(*obj);
        return nullptr;
    }
    obj->transform().SetPositionAndRotation(spawnPoint.position(), spawnPoint.rotation());
    patient->InitPatient(illness);
    return patient;
}

PatientControl* PatientManager::SummonSurgeryPatient(engine::Transform& spawnPoint) {
    const auto& list = IllnessManager::Surgery();
    if (list.empty()) {
        engine::Log::Error("PatientManager: surgery is enabled but this hospital has no surgery illness");
        return nullptr;
    }
    PatientControl* patient = Summon(list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))], spawnPoint);
    if (!patient) return nullptr;
    // Counted in both totals. The surgery total is not stored, so it begins at 0 in each run.
    IncreasePatient();
    ++_totalPatientSurgeryNum;
    return patient;
}

PatientControl* PatientManager::SummonFirstSurgeryPatient() {
    engine::Transform* at = _spawnPoints.empty() ? nullptr : _spawnPoints.front().Get();
    PatientControl* patient = at ? SummonSurgeryPatient(*at) : nullptr;
    if (patient)
        if (auto* cameras = CameraManager::Instance())
            cameras->TriggerFirstSpawnDelayCam(&patient->transform(), 0.f, 1.5f, [] {
                if (auto* er = ERManager::Instance()) er->UnlockAfterFirstAmbulance();
            });
    // Written even when no patient came, so PatientCounter makes this attempt once and then goes
    // on with ordinary spawning.
    engine::Prefs::SetInt(Key("FirstSurgeryPatientSpawned"), 1);
    return patient;
}

PatientControl* PatientManager::SpawnOne(engine::Transform& at) {
    auto* er = ERManager::Instance();
    // With 2 ER beds, surgery patients come until 2 are counted, then ward patients until
    // DecreasePatientSurgery lowers the number. Without an ERManager the limit is 0.
    if (_isSurgeryEnabled && _totalPatientSurgeryNum < (er ? er->ERbedCount() : 0)) return SummonSurgeryPatient(at);
    return SummonPatient(at, false);
}

PatientControl* PatientManager::SummonPatient(engine::Transform& spawnPoint, bool isFirstPatient) {
    const int index = GetRandomBasicIllnessIndex();
    if (index < 0 || !PoolManager::Instance()) {
        engine::Log::Error("PatientManager: no ward illness or no pool manager; no patient spawned");
        return nullptr;
    }
    PatientControl* patient = Summon(IllnessManager::Basic()[static_cast<std::size_t>(index)], spawnPoint);
    if (!patient) return nullptr;
    // The first patient goes straight to _reception1 without ReceptionDeskCheck. Other patients
    // leave here with no destination, and the caller has to route them.
    if (isFirstPatient) {
        patient->SetIsFirstPatient(true);
        SetPatientToReceptionDesk(patient, _reception1.Get());
        if (auto* desk = _reception1.Get()) desk->MovePatientToDesk(patient);
    }
    IncreasePatient();
    return patient;
}

PatientControl* PatientManager::SummonFirstPatient() {
    if (engine::Prefs::HasKey(Key("FirstPatientSpawned"))) return nullptr;
    engine::Transform* at = _firstSpawnPoint ? _firstSpawnPoint.Get() : GetSpawnPoint();
    // Returning before the marker is written leaves the first patient open for a later call.
    if (!at) {
        engine::Log::Error("PatientManager: no spawn point for the first patient");
        return nullptr;
    }
    PatientControl* patient = SummonPatient(*at, true);
    // The first patient's camera shot belongs to the camera direction; the hook runs when it ends.
    _afterFirstSpawnAction.Invoke();
    engine::Prefs::SetInt(Key("FirstPatientSpawned"), 1);
    return patient;
}

void PatientManager::SendToChairOrDesk(PatientControl* patient, ReceptionDesk* desk) {
    if (!patient) return;
    // A newcomer gets the desk only when nobody waits on a chair; otherwise it would overtake
    // those already seated. The spawn routines check for a free chair beforehand, because
    // SetPatientToChair does nothing without one.
    if (!desk || !_patientsOnChair.empty()) {
        SetPatientToChair(patient);
        AddPatientToChairList(patient);
    } else {
        SetPatientToReceptionDesk(patient, desk);
        desk->MovePatientToDesk(patient);
    }
}

engine::Routine PatientManager::PatientCounter() {
    for (;;) {
        // Below five patients the wait is a fixed 0.75 s, so an empty hospital fills quickly; from
        // five on it is random.
        float interval = 0.75f;
        if (_totalPatientNum >= 5) {
            // Hired nurses shorten the wait; their count comes with the progression.
            const float m = 0.4f * 0.f;
            interval = engine::Random::Range(MIN_INTERVAL - m, MAX_INTERVAL - m);
        }
        co_await engine::Seconds(interval);
        // Waits for a free chair even when a desk has room, so a full waiting room halts spawning.
        // The desk is chosen after both waits, with no further wait before its use, so the choice
        // is still current.
        co_await engine::Until([this] { return FreeChairCheck(); });
        ReceptionDesk* desk = ReceptionDeskCheck();
        if (_isSurgeryEnabled && engine::Prefs::GetInt(Key("FirstSurgeryPatientSpawned"), 0) != 1) {
            if (PatientControl* first = SummonFirstSurgeryPatient()) {
                // This patient skips desks and chairs and heads for the bed's start point, or for
                // the bed itself when it has none.
                BedER* bed = ERManager::Instance() ? ERManager::Instance()->GetFreeERBed() : nullptr;
                if (bed) {
                    first->SetBed(bed);
                    first->SetTarget(bed->PatientStart() ? bed->PatientStart() : &bed->transform());
                }
            }
            continue;
        }
        engine::Transform* at = GetSpawnPoint();
        if (!at) {
            engine::Log::Error("PatientManager: no spawn points; the spawn loop stops");
            co_return;
        }
        SendToChairOrDesk(SpawnOne(*at), desk);
    }
}

engine::Routine PatientManager::SummonPatientsOnLevelChanged() {
    // Gives 5 to 12 turns: 3 free chairs make 8, 10 make 12. A turn is used up whether or not a
    // patient comes, so the routine always ends.
    int count = std::min(FreeChairCount() + 5, 12);
    while (count > 0) {
        co_await engine::Seconds(0.1f);
        ReceptionDesk* desk = ReceptionDeskCheck();
        const bool needsChair = !desk || !_patientsOnChair.empty();
        // A patient who would need a chair when none is free is not brought in.
        if (!_spawnPointsOnLevelChanged.empty() && !(needsChair && !FreeChairCheck())) {
            // Counting down walks through the points: with 4 of them, counts 12, 11, 10 and 9 use
            // points 0, 3, 2 and 1. When surgery is enabled, counts 12, 9, 6 and 3 ask for surgery
            // patients.
            auto& point = _spawnPointsOnLevelChanged[static_cast<std::size_t>(count) % _spawnPointsOnLevelChanged.size()];
            if (point)
                SendToChairOrDesk(_isSurgeryEnabled && count % 3 == 0 ? SummonSurgeryPatient(*point) : SummonPatient(*point, false), desk);
        }
        --count;
    }
}

}  // namespace hospital
