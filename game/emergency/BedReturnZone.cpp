/*
 * Puts a wheeled top back on its bed frame and makes the bed available again. The player's path
 * runs from ProcessZone to ReturnBed, a nurse's through NurseReturnBed; both hang the top under
 * _bedReturnPos and start AlignBedToPosition. That routine slides the top into place and only then
 * frees the bed, switches the treatment zone on and this zone off. _canProcess keeps the player's
 * path from starting twice.
 */
#include "game/emergency/BedReturnZone.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "game/emergency/AttachBed.h"
#include "game/emergency/BedER.h"
#include "game/emergency/BedERZone.h"
#include "game/emergency/ERManager.h"
#include "game/hud/ArrowManager.h"
#include "game/hud/UIManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PlayerManager.h"
#include "game/nurses/NurseERControl.h"
#include "game/utilities/CustomLerp.h"

namespace hospital {

void BedReturnZone::Reflect(engine::TypeBuilder<BedReturnZone>& t) {
    t.Field("_bedER", &BedReturnZone::_bedER)
        .Field("_bedReturnPos", &BedReturnZone::_bedReturnPos)
        .Field("_bedERZone", &BedReturnZone::_bedERZone)
        .Field("_erBedCollider", &BedReturnZone::_erBedCollider)
        .Method("SetArrow", &BedReturnZone::SetArrow);
}

void BedReturnZone::Awake() { DisableZone(); }

bool BedReturnZone::CheckZoneCondition() {
    // The player keeps the attached top until the slide has ended, so HasAttachBed alone would let
    // the zone process again meanwhile.
    if (!_canProcess) return false;
    auto* pm = PlayerManager::Instance();
    if (!pm || !pm->HasAttachBed()) return false;
    return Zone::CheckZoneCondition();
}

void BedReturnZone::RemoveArrow() {
    if (!_arrow) return;
    if (auto* arrows = ArrowManager::Instance()) arrows->RemoveOptionalArrow(_arrow.Get());
    _arrow.Reset();
}

void BedReturnZone::ReturnBed() {
    auto* pm = PlayerManager::Instance();
    engine::Object* top = pm ? pm->AttachBed() : nullptr;
    if (!top || !_bedReturnPos) return;
    _canProcess = false;
    _bedTransform.Reset(&top->transform());
    // The top must have its new parent before the routine starts, because the slide begins from
    // the local offset it has under _bedReturnPos.
    top->transform().SetParent(_bedReturnPos.Get(), true);
    StartRoutine(AlignBedToPosition(false));
    if (auto* c = _erBedCollider.Get()) c->SetActive(true);
    RemoveArrow();
    // The key is kept per level: a level string of "2" gives "2FirstReturn". The onboarding text
    // is therefore hidden on the first return in each level only.
    const std::string key = (LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string()) + "FirstReturn";
    if (!engine::Prefs::HasKey(key)) {
        if (auto* ui = UIManager::Instance()) ui->HideOnboardingText();
        engine::Prefs::SetInt(key, 1);
    }
}

void BedReturnZone::NurseReturnBed(NurseERControl& nurse) {
    engine::Object* top = nurse.AttachBed();
    if (!top || !_bedReturnPos) return;
    _bedTransform.Reset(&top->transform());
    top->transform().SetParent(_bedReturnPos.Get(), true);
    StartRoutine(AlignBedToPosition(true));
    if (auto* c = _erBedCollider.Get()) c->SetActive(true);
    // The bed loses its assigned nurse at once, before the slide has finished.
    if (auto* bed = _bedER.Get()) bed->SetAssignedNurse(nullptr);
}

engine::Routine BedReturnZone::AlignBedToPosition(bool byNurse) {
    constexpr float kDuration = 0.25f;
    // A local copy keeps this slide on its own top even if _bedTransform is set again. It is
    // tested after each wait, as the top may be destroyed between frames.
    engine::Ref<engine::Transform> top = _bedTransform;
    if (!top) co_return;
    const glm::vec3 start = top->localPosition();
    const glm::quat startRotation = top->localRotation();
    const glm::quat identity(1.f, 0.f, 0.f, 0.f);
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        if (!top) co_return;
        const float u = std::clamp(elapsed / kDuration, 0.f, 1.f);
        // The goal is the parent's origin, so the offset just shrinks: after 0.1 s of 0.25 s, u is
        // 0.4 and 60 percent of it remains. The loop ends before u reaches 1, hence the exact
        // values set after it.
        top->SetLocalPosition(start * (1.f - u));
        top->SetLocalRotation(CustomLerp::Nlerp(startRotation, identity, u));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (!top) co_return;
    top->SetLocalPosition(glm::vec3(0.f));
    top->SetLocalRotation(identity);
    // A top brought home here owes no further return.
    if (auto* attach = top->object().GetComponent<AttachBed>()) attach->MarkHome();
    BedER* bed = _bedER ? _bedER.Get() : object().GetComponentInParent<BedER>();
    // Passing false marks a return from use, which lowers the surgery count.
    if (auto* er = ERManager::Instance(); er && bed) er->AddFreeERBed(bed, false);
    if (!byNurse)
        if (auto* pm = PlayerManager::Instance()) pm->RemoveAttach();
    // The qualified call runs Zone's own EnableZone and skips overrides in the derived zones.
    if (auto* zone = _bedERZone.Get()) zone->Zone::EnableZone();
    DisableZone();
    // Reopened last, when the player no longer holds the top and this zone is off.
    if (!byNurse) _canProcess = true;
}

}  // namespace hospital
