/*
 * Runs the queue with two lists: _patientsToQueue holds the assigned patients in arrival order,
 * walking or standing, and _patientQueue holds by slot number those who were reported in place.
 * _queueIndex is the next free slot number. A patient passes through AddPatientToDesk (gets a
 * number), MovePatientToDesk (walks) and AddPatientToQueue (stands), and leaves through
 * GetTopPatient, which moves the others up.
 */
#include "game/zones/ReceptionDesk.h"

#include "engine/core/Log.h"
#include "game/managers/MoneyManager.h"
#include "game/patients/PatientControl.h"
#include "game/zones/MoneyStack.h"

namespace hospital {

void ReceptionDesk::Reflect(engine::TypeBuilder<ReceptionDesk>& t) {
    t.Field("_moneyStack", &ReceptionDesk::_moneyStack).Field("_patientQueueSlots", &ReceptionDesk::_patientQueueSlots);
}

void ReceptionDesk::Awake() { _moneyBills = MoneyManager::Instance() ? MoneyManager::Instance()->ReceptionMoney() : 0; }

void ReceptionDesk::Start() {
    if (_patientQueue.size() != _patientQueueSlots.size()) _patientQueue.resize(_patientQueueSlots.size());
}

bool ReceptionDesk::ReceptionQueueFullCheck() const { return _queueIndex >= SlotCount(); }

void ReceptionDesk::AddPatientToDesk(PatientControl* patient) {
    if (!patient) return;
    if (ReceptionQueueFullCheck()) {
        engine::Log::Warning("ReceptionDesk '" + object().name() + "': the queue is full; the patient was not queued");
        return;
    }
    _patientsToQueue.emplace_back(patient);
    // The number is taken before the count rises: with two patients assigned the third gets slot
    // 2, and the count becomes 3.
    patient->PatientNum = _queueIndex;
    ++_queueIndex;
}

void ReceptionDesk::MovePatientToDesk(PatientControl* patient) {
    if (!patient) return;
    const int n = patient->PatientNum;
    if (n < 0 || n >= SlotCount() || !_patientQueueSlots[static_cast<std::size_t>(n)]) {
        engine::Log::Warning("ReceptionDesk '" + object().name() + "': no queue slot " + std::to_string(n));
        return;
    }
    patient->SetTarget(_patientQueueSlots[static_cast<std::size_t>(n)].Get());
}

void ReceptionDesk::AddPatientToQueue(PatientControl* patient) {
    // Repeats the sizing done in Start, so a patient can be recorded even if this runs earlier.
    if (_patientQueue.size() != _patientQueueSlots.size()) _patientQueue.resize(_patientQueueSlots.size());
    if (!patient) return;
    const int n = patient->PatientNum;
    if (n < 0 || n >= static_cast<int>(_patientQueue.size())) return;
    _patientQueue[static_cast<std::size_t>(n)].Reset(patient);
}

// Only a patient recorded in slot 0 counts; one still walking there gives null.
PatientControl* ReceptionDesk::TopPatient() const { return _patientQueue.empty() ? nullptr : _patientQueue[0].Get(); }

PatientControl* ReceptionDesk::GetTopPatient() {
    PatientControl* top = TopPatient();
    if (!top) return nullptr;
    _patientQueue[0].Reset();
    // The head has to leave the arrival list before MovePatientsUp, or the others would be matched
    // to slots one too far back.
    if (!_patientsToQueue.empty()) _patientsToQueue.erase(_patientsToQueue.begin());
    MovePatientsUp();
    return top;
}

void ReceptionDesk::MovePatientsUp() {
    for (std::size_t i = 0; i < _patientsToQueue.size(); ++i) {
        auto* p = _patientsToQueue[i].Get();
        if (!p) continue;
        // Number and target move together: the patient now at list index 0 goes from number 1 to 0
        // and walks to slot 0.
        p->PatientNum -= 1;
        if (i < _patientQueueSlots.size() && _patientQueueSlots[i]) p->SetTarget(_patientQueueSlots[i].Get());
    }
    if (_queueIndex > 0) --_queueIndex;
    // Clears the slot that fell free at the end: with three assigned, the count drops from 3 to 2
    // and slot 2 is emptied.
    if (_queueIndex < static_cast<int>(_patientQueue.size())) _patientQueue[static_cast<std::size_t>(_queueIndex)].Reset();
}

void ReceptionDesk::PayMoney(engine::Transform& patient) {
    if (auto* stack = _moneyStack.Get()) stack->ProduceMoney(_moneyBills, patient);
}

}  // namespace hospital
