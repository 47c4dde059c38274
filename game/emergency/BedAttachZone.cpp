/*
 * Matches the patient of an emergency bed with a free ward bed, then hands the wheeled top and the
 * patient to a nurse or the player. EnableZone opens the search, Update repeats it until
 * _designatedBed is set, and only then can the gauge fill. PerformGaugeAction makes the handover
 * and disables the zone, which also forgets the ward bed.
 */
#include "game/emergency/BedAttachZone.h"

#include "engine/io/Prefs.h"
#include "game/camera/CameraManager.h"
#include "game/emergency/AttachBed.h"
#include "game/emergency/BedDeliverZone.h"
#include "game/emergency/BedER.h"
#include "game/emergency/ERManager.h"
#include "game/hud/UIManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PatientManager.h"
#include "game/managers/PlayerManager.h"
#include "game/nurses/NurseERControl.h"
#include "game/patients/PatientControl.h"
#include "game/zones/Bed.h"
#include "game/zones/BedZone.h"

namespace hospital {

void BedAttachZone::Reflect(engine::TypeBuilder<BedAttachZone>& t) {
    t.Field("_bedER", &BedAttachZone::_bedER)
        .Field("_zoneCanvas", &BedAttachZone::_zoneCanvas)
        .Field("_attachBed", &BedAttachZone::_attachBed)
        .Field("_erBedAttachPatientPos", &BedAttachZone::_erBedAttachPatientPos)
        .Field("_noMoreBedCanvas", &BedAttachZone::_noMoreBedCanvas);
}

// The level prefix gives each hospital its own flag. BedDeliverZone::EndFirstDelivery builds the
// same key, so the two must change together.
std::string BedAttachZone::Key(const char* suffix) const {
    return (LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string()) + suffix;
}

void BedAttachZone::Awake() {
    DisableZone();
    if (auto* bed = _bedER.Get()) _erBedCollider.Reset(bed->ERBedCollider());
}

void BedAttachZone::EnableZone() {
    GaugeZone::EnableZone();
    _canTransfer = true;
    _bedSearch = true;
}

void BedAttachZone::DisableZone() {
    GaugeZone::DisableZone();
    _canTransfer = false;
    _designatedBed.Reset();
    if (auto* pm = PlayerManager::Instance()) pm->IsInBedZone = false;
}

bool BedAttachZone::CheckZoneCondition() {
    // A nurse at the bed passes before the player is looked at, so what the player carries cannot
    // block her.
    if (_bedER && _bedER->IsNurseAIHere) return true;
    if (auto* pm = PlayerManager::Instance(); pm && (pm->HasAttachBed() || pm->IsCarryingStack())) return false;
    return GaugeZone::CheckZoneCondition();
}

bool BedAttachZone::CanProcessGauge() {
    if (_designatedBed) return true;
    // Without a ward bed the progress is dropped, so the gauge starts again from zero once one is
    // found.
    ResetGauge();
    return false;
}

void BedAttachZone::Update() {
    BedER* bed = _bedER.Get();
    // The player takes over from the assigned nurse, who is sent back before the bed forgets her.
    if (_playerActivateZone && bed && bed->AssignedNurse()) {
        bed->AssignedNurse()->ReturnToPost();
        bed->SetAssignedNurse(nullptr);
    }
    Zone::Update();
    _canvasPop.Follow(*this, _zoneCanvas.Get(), _isPlayerHere);
    auto sign = [&](bool on) {
        if (auto* c = _noMoreBedCanvas.Get()) c->SetEnabled(on);
    };
    if (_canTransfer) {
        auto* pm = PatientManager::Instance();
        if (pm && pm->BedCheck() && _bedSearch) {
            _designatedBed.Reset(pm->GetFreeBed());
            // Once a bed is found the search stops, so later frames keep it instead of asking for
            // another.
            _bedSearch = !_designatedBed;
            if (_designatedBed)
                if (auto* er = ERManager::Instance()) er->AddBedToTransfer(bed);
        }
        // Only the key's presence counts: FirstOffer writes 0 and the finished delivery writes 1,
        // and either ends the offers.
        if (!engine::Prefs::HasKey(Key("FirstDelivery"))) FirstOffer();
        if (!_designatedBed) {
            DisableGauge();
            sign(true);
            // Leaves early so that the sign(false) at the end does not hide the sign just shown.
            return;
        }
        EnableGauge();
    } else {
        DisableGauge();
    }
    sign(false);
}

void BedAttachZone::FirstOffer() {
    auto* er = ERManager::Instance();
    if (!_designatedBed && er && er->ForceFreeBed()) {
        er->ForceFreeBed()->ForcePerformGaugeAction();
        // The list is asked again after the forced action and may still give nothing; _bedSearch
        // then stays true.
        if (auto* pm = PatientManager::Instance()) _designatedBed.Reset(pm->GetFreeBed());
        _bedSearch = !_designatedBed;
        if (_designatedBed) er->AddBedToTransfer(_bedER.Get());
    }
    Bed* target = _designatedBed.Get();
    // Without a bed there is nothing to show; the next frame asks again.
    if (!target) return;
    if (auto* cameras = CameraManager::Instance()) {
        engine::Transform* follow = target->DeliveryZone() ? &target->DeliveryZone()->transform() : &target->transform();
        // The callback captures nothing and looks the managers up itself, so it does not depend on
        // this zone.
        cameras->TriggerFirstSpawnDelayCam(follow, 0.5f, 2.f, [] {
            if (auto* ui = UIManager::Instance()) ui->DisplayOnboardingText("Bring patient to the treatment room");
            if (auto* pm = PlayerManager::Instance()) pm->GiveBackControl();
        });
    }
    // 0 means offered but not delivered; EndFirstDelivery tests for 1, so it still sees a first
    // delivery.
    engine::Prefs::SetInt(Key("FirstDelivery"), 0);
}

void BedAttachZone::PlayerLeavesZone() {
    Zone::PlayerLeavesZone();
    ResetGauge();
    BedER* bed = _bedER.Get();
    auto* er = ERManager::Instance();
    // Puts a bed that is still waiting back on the transfer list, unless a nurse has it or it is
    // already listed.
    if (bed && er && !bed->AssignedNurse() && !er->CheckBedToTransfer(bed) && _designatedBed) er->AddBedToTransfer(bed);
}

void BedAttachZone::PerformGaugeAction() {
    ResetGauge();
    BedER* bed = _bedER.Get();
    Bed* ward = _designatedBed.Get();
    PatientControl* patient = _patient.Get();
    if (!bed || !ward) return;
    if (patient && _erBedAttachPatientPos) patient->transform().SetParent(_erBedAttachPatientPos.Get(), true);
    // Must be marked before the trip, since AttachBed::ReturnBed ignores a top that is not away.
    if (auto* top = _attachBed.Get())
        if (auto* attach = top->GetComponent<AttachBed>()) attach->MarkAway();
    // The nurse given by SetNurse counts only while IsNurseAIHere is set; failing her, the bed's
    // current nurse is tried. If neither is an emergency nurse, the player takes the top.
    NurseERControl* nurse = bed->IsNurseAIHere ? _nurse.Get() : nullptr;
    if (!nurse && bed->IsNurseAIHere) nurse = dynamic_cast<NurseERControl*>(bed->CurrentNurse());
    if (nurse) {
        if (_attachBed) nurse->GetAttach(*_attachBed);
        nurse->SetPatientOnAttachment(patient);
        nurse->SetBedDeliveryZone(ward->ReturnDeliverZone());
        // Comes after the top, patient and destination are set, because the delivery relies on
        // them.
        nurse->DeliverBed();
        bed->IsNurseAIHere = false;
    } else if (auto* pm = PlayerManager::Instance()) {
        if (_attachBed) pm->GetAttach(*_attachBed);
        pm->SetPatientOnAttachment(patient);
        ward->TurnOnDeliverZone();
    }
    if (auto* collider = _erBedCollider.Get()) collider->SetActive(false);
    if (auto* er = ERManager::Instance()) er->RemoveBedToTransfer(bed);
    _nurse.Reset();
    // Comes last because it clears _designatedBed.
    DisableZone();
}

}  // namespace hospital
