/*
 * Persists one object's state in Prefs under Key(): Awake creates the key with 0, FullUnlock turns
 * it to 1, and a later Awake reads that 1 to restore the bought look. The requirement count lives
 * beside it, raised by RequirementUpdate and compared by RequirementCheck, which asks the camera
 * for the reveal. ReqInit has to run before the first RequirementUpdate of a run, or the count
 * starts from 0 and overwrites the stored one. SetMainProgress or SetSubProgress has to come
 * before UpdateProgress, which does nothing without either mark.
 */
#include "game/unlock/UnlockCheck.h"

#include "engine/io/Prefs.h"
#include "game/managers/LevelManager.h"
#include "game/unlock/ProgressionManager.h"
#include "game/unlock/UnlockCameraDirect.h"
#include "game/unlock/UnlockZone.h"
#include "game/unlock/ZoneManager.h"

namespace hospital {

using engine::Prefs;

void UnlockCheck::Reflect(engine::TypeBuilder<UnlockCheck>& t) {
    t.Field("_fullEnabled", &UnlockCheck::_fullEnabled)
        .Field("_fullDisabled", &UnlockCheck::_fullDisabled)
        .Field("_unlockZone", &UnlockCheck::_unlockZone)
        .Field("_unlockCameraDirect", &UnlockCheck::_unlockCameraDirect)
        .Field("_requirement", &UnlockCheck::_requirement)
        .Field("_mainUnlockIndexRequired", &UnlockCheck::_mainUnlockIndexRequired)
        .Method("FullUnlock", &UnlockCheck::FullUnlock)
        .Method("UpdateProgress", &UnlockCheck::UpdateProgress)
        .Method("RequirementUpdate", &UnlockCheck::RequirementUpdate)
        .Method("RequirementCheck", &UnlockCheck::RequirementCheck);
}

// Two objects with the same name in one level share a key, and so share their saved state.
std::string UnlockCheck::Key() const {
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    return prefix + object().name();
}

void UnlockCheck::Awake() {
    _isUnlocked = true;
    _nameKey = Key();
    if (!Prefs::HasKey(_nameKey)) {
        Prefs::SetInt(_nameKey, 0);
        return;
    }
    if (Prefs::GetInt(_nameKey, 0) != 1) return;
    _isFullUnlocked = true;
    for (auto& o : _fullEnabled)
        if (o) o->SetActive(true);
    for (auto& o : _fullDisabled)
        if (o) o->SetActive(false);
    // The pad leaves ZoneManager too, since switching off its object alone would not take it out
    // of the manager's hands.
    if (auto* zone = _unlockZone.Get()) {
        zone->object().SetActive(false);
        if (auto* zm = ZoneManager::Instance()) zm->RemoveZone(*zone);
        // A kill during the reveal shot of the next unlock must not leave it hidden for good.
        const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
        // As the shot would: an upgrade switched off or a sub-chain entry stays hidden.
        for (auto& next : zone->NextUnlocks()) {
            if (!next) continue;
            auto* check = next->object().GetComponent<UnlockCheck>();
            // Builds the same string as the other object's Key(); if it exists, that object has
            // already woken once and needs no help. The sub-chain marks must be set before this
            // runs.
            if (!check || check->IsSubProgress() || Prefs::HasKey(prefix + next->object().name())) continue;
            if (auto* enabled = next->UpgradeEnabled(); enabled && !enabled->Value()) continue;
            next->object().SetActive(true);
        }
    }
}

// Only records the purchase; the object lists are swapped by the next Awake that finds the 1.
void UnlockCheck::FullUnlock() {
    _isFullUnlocked = true;
    _nameKey = Key();
    Prefs::SetInt(_nameKey, 1);
}

void UnlockCheck::UpdateProgress() {
    auto* pm = ProgressionManager::Instance();
    if (!pm) return;
    // The main mark wins if both are set.
    if (_isMainProgress) {
        pm->UpdateProgressMain();
    } else if (_isSubProgress) {
        auto* cam = _unlockCameraDirect.Get();
        if (!cam || !cam->HasUpgradeEnabled()) pm->UpdateProgressSub();
    }
}

void UnlockCheck::RequirementUpdate() {
    _nameKey = Key();
    _reqCount += 1;
    Prefs::SetInt(_nameKey + "Req", _reqCount);
}

void UnlockCheck::RequirementCheck() {
    // With a requirement of 3, counts 1 and 2 do nothing and 3 asks for the shot.
    if (_reqCount >= _requirement)
        if (auto* cam = _unlockCameraDirect.Get()) cam->DirectCam(false);
}

void UnlockCheck::DoDirectCam() {
    if (_isUnlocked) return;
    if (auto* cam = _unlockCameraDirect.Get()) cam->DirectCam(true);
}

void UnlockCheck::ReqInit() {
    if (_requirement <= 0) return;
    // Built here too: most entries have not woken yet when their counts are read back.
    _nameKey = Key();
    const std::string key = _nameKey + "Req";
    if (Prefs::HasKey(key)) _reqCount = Prefs::GetInt(key, 0);
    else Prefs::SetInt(key, 0);
}

}  // namespace hospital
