#pragma once
// The emergency room's lists and timers: free and occupied emergency beds, beds whose healed
// patient waits for a ward bed (_bedToTransfer) or for its push (_bedCanTransfer), the free
// ambulance, emergency and transfer nurses, the critical patients, and the ambulance loop.
//
// Every list is first in, first out and holds an entry at most once. Each frame at most one
// ambulance nurse, one treating nurse and one transfer nurse is sent.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fx/BezierPath.h"
#include "game/common/Singleton.h"
#include "game/emergency/AmbulanceControl.h"
#include "game/zones/BedZone.h"

namespace hospital {

class AmbulanceControl;
class BedER;
class BedZone;
class NurseAmbulanceControl;
class NurseERControl;
class NurseTransferControl;
class PatientControl;

class ERManager : public Singleton<ERManager> {
    ENGINE_TYPE(ERManager, Singleton<ERManager>, "hospital.ERManager")
public:
    static constexpr float MIN_INTERVAL = 25.f;
    static constexpr float MAX_INTERVAL = 40.f;
    static void Reflect(engine::TypeBuilder<ERManager>& t);

    void UnlockER();
    bool UnlockedER() const { return _unlockedER; }

    // ---- Beds ----
    void AddFreeERBed(BedER* bed, bool isInit);
    BedER* GetFreeERBed();
    bool ERBedCheck() const;
    void IncreaseERBedCount() { ++_ERbedCount; }
    int ERbedCount() const { return _ERbedCount; }
    void AddOccupiedERBed(BedER* bed);
    BedER* GetOccupiedERBed();
    void RemoveOccupiedERBed(BedER* bed);
    bool CheckOccupiedERBed(const BedER* bed) const;
    bool CheckFreeERBed(const BedER* bed) const;
    int FreeERBedCount() const { return static_cast<int>(_freeERBeds.size()); }
    int OccupiedERBedCount() const { return static_cast<int>(_occupiedERBeds.size()); }

    // ---- Transfer ----
    void AddBedCanTransfer(BedER* bed);
    void AddBedToTransfer(BedER* bed);
    void RemoveBedToTransfer(BedER* bed);
    bool CheckBedToTransfer(const BedER* bed) const;
    BedER* GetBedToTransfer();
    int WaitingForWardBedCount() const { return static_cast<int>(_bedToTransfer.size()); }
    BedZone* ForceFreeBed() const { return _forceFreeBed.Get(); }

    // ---- Critical patients ----
    void AddCriticalPatient(PatientControl* patient);
    void RemoveCriticalPatient(PatientControl* patient);
    bool HasCriticalPatient() const { return !_criticalPatients.empty(); }
    PatientControl* TopCriticalPatient() const;

    // ---- Nurses ----
    void AddFreeAmbulanceNurse(NurseAmbulanceControl* nurse);
    void AddFreeERNurse(NurseERControl* nurse);
    void AddFreeTransferNurse(NurseTransferControl* nurse);
    int FreeERNurseCount() const { return static_cast<int>(_freeERNurses.size()); }
    int FreeAmbulanceNurseCount() const { return static_cast<int>(_freeAmbulanceNurses.size()); }
    int FreeTransferNurseCount() const { return static_cast<int>(_freeTransferNurses.size()); }

    // ---- Ambulance ----
    void CallAmbulance(bool isFirstAmbulance);
    void AmbulanceArrive();
    void AmbulanceLeave();
    // An ambulance nurse that found no bed gives the waiting ambulance back to the check.
    void AmbulanceNotServed();
    PatientControl* GetERPatient();
    AmbulanceControl* Ambulance() const { return _ambulance.Get(); }
    bool AmbulanceWaiting() const { return _ambulanceWaiting; }
    int CurrentPatientType() const { return _currentPatientType; }
    const std::vector<engine::Ref<engine::BezierPath>>& Paths() const { return _paths; }

    void SendInCorpseCleaner(BedER* bed);
    engine::Transform* CorpseCleanerEndPoint() const { return _corpseCleanerEndPoint.Get(); }
    void UnlockAfterFirstAmbulance();

    void ERNurseCheck();
    void ERBedTransferCheck();

protected:
    void Start() override;
    void Update() override;

private:
    std::string Key(const char* suffix) const;
    void TestKeys();
    void AmbulanceCheck();
    void CallTestAmbulance(int index);
    void StartAmbulanceLoop();
    engine::Routine AmbulanceCounter();
    engine::Routine FirstAmbulanceCall();

    bool _isManual = false;
    bool _isAmbulanceOn = false;
    bool _isDisabled = false;
    bool _unlockedER = false;
    std::vector<engine::Ref<engine::BezierPath>> _paths;
    std::vector<engine::Ref<NurseAmbulanceControl>> _freeAmbulanceNurses;
    std::vector<engine::Ref<BedER>> _freeERBeds;
    std::vector<engine::Ref<BedER>> _occupiedERBeds;
    std::vector<engine::Ref<NurseERControl>> _freeERNurses;
    engine::Ref<AmbulanceControl> _ambulance;
    bool _ambulanceWaiting = false;
    engine::Ref<engine::Object> _nextUnlock;
    bool _isFirstPatient = true;
    int _currentPatientType = 0;
    engine::Ref<engine::Transform> _ambulanceFirstSpawnPoint;
    std::vector<engine::Ref<PatientControl>> _criticalPatients;
    engine::Ref<engine::Transform> _corpseCleanerSpawnPoint;
    engine::Ref<engine::Transform> _corpseCleanerEndPoint;
    std::vector<engine::Ref<BedER>> _bedToTransfer;
    std::vector<engine::Ref<BedER>> _bedCanTransfer;
    std::vector<engine::Ref<NurseTransferControl>> _freeTransferNurses;
    engine::Ref<BedZone> _forceFreeBed;
    int _ERbedCount = 0;
};

}  // namespace hospital
