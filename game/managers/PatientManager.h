#pragma once
// Brings patients into the hospital and matches them with the floor: free beds, occupied beds
// waiting for a nurse, free nurses, free chairs and the patients waiting on chairs (each list
// first in, first out). Each frame at most one patient leaves a chair for a desk and at most one
// nurse is sent to the oldest occupied bed.
//
// A bed or a chair is never listed free twice. The desk choice never returns an inactive desk. The
// patients present are counted under the hospital prefix + "TotalPatientNumber".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/Singleton.h"

namespace hospital {

class Bed;
class Illness;
class BedMultiple;
class Chair;
class NurseAIControl;
class PatientControl;
class ReceptionDesk;

class PatientManager : public Singleton<PatientManager> {
    ENGINE_TYPE(PatientManager, Singleton<PatientManager>, "hospital.PatientManager")
public:
    static constexpr float MIN_INTERVAL = 2.f;
    static constexpr float MAX_INTERVAL = 5.f;
    static void Reflect(engine::TypeBuilder<PatientManager>& t);

    void StartSummoningPatient();
    void EnableSurgery();
    void IncreasePatient();
    void DecreasePatient();
    void DecreasePatientSurgery() { --_totalPatientSurgeryNum; }
    int TotalPatientNum() const { return _totalPatientNum; }

    void AddFreeBed(Bed* bed);
    Bed* GetFreeBed();
    bool BedCheck() const { return !_freeBeds.empty(); }
    void AddOccupiedBed(Bed* bed);
    Bed* GetOccupiedBed();
    bool CheckOccupiedBed(const Bed* bed) const;
    bool CheckFreeBed(const Bed* bed) const;
    int FreeBedCount() const { return static_cast<int>(_freeBeds.size()); }
    int OccupiedBedCount() const { return static_cast<int>(_occupiedBeds.size()); }

    void AddFreeNurse(NurseAIControl* nurse);
    int FreeNurseCount() const { return static_cast<int>(_freeNurses.size()); }

    void AddFreeChair(Chair* chair);
    Chair* GetFreeChair();
    bool FreeChairCheck() const { return !_freeChairs.empty(); }
    int FreeChairCount() const { return static_cast<int>(_freeChairs.size()); }
    int PatientsOnChairCount() const { return static_cast<int>(_patientsOnChair.size()); }

    bool IsBedMultipleAvailable() const;
    BedMultiple* GetBedMultiple();

    ReceptionDesk* ReceptionDeskCheck() const;
    void SetPatientToReceptionDesk(PatientControl* patient, ReceptionDesk* desk);
    void MoveToReceptionDesk(PatientControl* patient);
    void SetPatientToChair(PatientControl* patient);
    void AddPatientToChairList(PatientControl* patient);

    PatientControl* SummonPatient(engine::Transform& spawnPoint, bool isFirstPatient);
    PatientControl* SummonFirstPatient();
    PatientControl* SummonSurgeryPatient(engine::Transform& spawnPoint);
    PatientControl* SummonFirstSurgeryPatient();
    bool IsSurgeryEnabled() const { return _isSurgeryEnabled; }
    int TotalPatientSurgeryNum() const { return _totalPatientSurgeryNum; }
    engine::Transform* GetSpawnPoint() const;
    int GetRandomBasicIllnessIndex() const;

    engine::Transform* DoorOut() const { return _doorOut.Get(); }
    bool UpgradeTutorialActive() const { return _upgradeTutorial && _upgradeTutorial->activeInHierarchy(); }

protected:
    void Start() override;
    void Update() override;

private:
    std::string Key(const char* suffix) const;
    engine::Routine PatientCounter();
    engine::Routine SummonPatientsOnLevelChanged();
    void SendToChairOrDesk(PatientControl* patient, ReceptionDesk* desk);
    PatientControl* SpawnOne(engine::Transform& at);
    PatientControl* Summon(const std::shared_ptr<Illness>& illness, engine::Transform& spawnPoint);
    void NextInChairQueue();
    void DispatchNurse();

    bool _isManual = false;
    bool _isAutoSpawn = false;
    bool _isSurgeryEnabled = false;
    std::vector<engine::Ref<Bed>> _freeBeds;
    std::vector<engine::Ref<Bed>> _occupiedBeds;
    engine::Ref<BedMultiple> _bedMultiple;
    std::vector<engine::Ref<Chair>> _freeChairs;
    std::vector<engine::Ref<PatientControl>> _patientsOnChair;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    engine::Ref<engine::Transform> _doorOut;
    engine::Ref<engine::Transform> _firstSpawnPoint;
    std::vector<engine::Ref<NurseAIControl>> _freeNurses;
    engine::Ref<ReceptionDesk> _reception1;
    engine::Ref<ReceptionDesk> _reception2;
    engine::Ref<engine::Object> _upgradeTutorial;
    int _totalPatientNum = 0;
    int _totalPatientSurgeryNum = 0;
    std::vector<engine::Ref<engine::Transform>> _spawnPointsOnLevelChanged;
    engine::ActionList _afterFirstSpawnAction;
};

}  // namespace hospital
