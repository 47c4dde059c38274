/*
 * Awake marks the chain entries and subscribes to the main progress variable; Start then loads the
 * saved counters, restores earlier reveals and requests the current sub entry. From there, raising
 * main progress reveals the next main entry through the change notice. The sub entry is requested
 * again after every main or sub step, because it may have been waiting for main progress.
 */
#include "game/unlock/ProgressionManager.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/camera/CameraManager.h"
#include "game/hud/ArrowManager.h"
#include "game/hud/UIManager.h"
#include "game/managers/LevelManager.h"
#include "game/unlock/UnlockCheck.h"

namespace hospital {

using engine::Prefs;

void ProgressionManager::Reflect(engine::TypeBuilder<ProgressionManager>& t) {
    t.Field("_beginMoneyStack", &ProgressionManager::_beginMoneyStack)
        .Field("_unlockChecks", &ProgressionManager::_unlockChecks)
        .Field("_mainProgress", &ProgressionManager::_mainProgress)
        .Field("_subProgress", &ProgressionManager::_subProgress)
        .Field("_mainUnlocks", &ProgressionManager::_mainUnlocks)
        .Field("_subUnlocks", &ProgressionManager::_subUnlocks)
        .Method("AddProgression", &ProgressionManager::AddProgression)
        .Method("NurseUnlock", &ProgressionManager::NurseUnlock)
        .Method("UpdateProgressMain", &ProgressionManager::UpdateProgressMain)
        .Method("UpdateProgressSub", &ProgressionManager::UpdateProgressSub)
        .Method("OnMainProgressUpdate", &ProgressionManager::OnMainProgressUpdate);
}

std::string ProgressionManager::Key(const char* suffix) const {
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    return prefix + suffix;
}

void ProgressionManager::Awake() {
    Singleton::Awake();
    // A duplicate leaves before subscribing, so one change does not request the same reveal twice.
    if (IsDuplicate()) return;
    // The marks must be set before any shot is requested, since UnlockCameraDirect asks
    // IsSubProgress to decide whether an entry has to wait.
    for (auto& c : _mainUnlocks)
        if (c) c->SetMainProgress();
    for (auto& c : _subUnlocks)
        if (c) c->SetSubProgress();
    // The main progress variable's change notice reveals the next main entry.
    if (_mainProgress)
        _mainProgress->OnValueChanged.Add(
            engine::Delegate<void(int)>::Owned(this, [this](int) { OnMainProgressUpdate(); }));
}

void ProgressionManager::Start() {
    _currentProgression = Prefs::GetInt(Key("Progression"), -1);
    NursesUnlocked = Prefs::GetInt(Key("NursesUnlocked"), 0);
    // At -1 the starting money is still to be collected, so its stack and hints stay and nothing
    // is restored.
    if (_currentProgression >= 0) InitialUnlock();
    OnSubProgressUpdate();
}

void ProgressionManager::InitialUnlock() {
    if (auto* stack = _beginMoneyStack.Get()) stack->SetActive(false);
    if (auto* arrows = ArrowManager::Instance()) arrows->RemoveCurrentArrow();
    if (auto* ui = UIManager::Instance()) ui->HideOnboardingText();
    auto* cm = CameraManager::Instance();
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    for (auto& ref : _unlockChecks) {
        auto* check = ref.Get();
        if (!check) continue;
        // The presence of the key counts, not its value. It is built from the object's name, so
        // two entries with the same name in one hospital would be restored together.
        if (Prefs::HasKey(prefix + check->object().name())) {
            check->object().SetActive(true);
            if (cm && !check->IsFullUnlocked()) cm->ToBeUnlocked().emplace_back(&check->transform());
        }
    }
    // A second pass, so that every revealed object is active before the first ReqInit runs. It
    // covers entries that are still hidden too.
    for (auto& ref : _unlockChecks)
        if (ref) ref->ReqInit();
    if (cm) cm->TriggerOpenGameCam();
}

// The value is itself the index: sub progress 0 requests entry 0. Past the end of the chain
// nothing happens.
void ProgressionManager::OnSubProgressUpdate() {
    const int sub = SubProgress();
    if (sub >= 0 && sub < static_cast<int>(_subUnlocks.size()))
        if (auto* c = _subUnlocks[static_cast<std::size_t>(sub)].Get()) c->DoDirectCam();
}

// SetValue comes first, so that the sub entry is tested against the raised main progress.
void ProgressionManager::UpdateProgressMain() {
    if (_mainProgress) _mainProgress->SetValue(_mainProgress->Value() + 1);
    OnSubProgressUpdate();
}

void ProgressionManager::UpdateProgressSub() {
    if (_subProgress) _subProgress->SetValue(_subProgress->Value() + 1);
    OnSubProgressUpdate();
}

// Looks one ahead, unlike the sub chain: main progress 0 reveals entry 1, and -1 reveals entry 0.
void ProgressionManager::OnMainProgressUpdate() {
    const int next = MainProgress() + 1;
    if (next < 0 || next >= static_cast<int>(_mainUnlocks.size())) return;
    auto* c = _mainUnlocks[static_cast<std::size_t>(next)].Get();
    if (!c) return;
    engine::Log::Info("OnMainProgressUpdate " + c->object().name());
    c->DoDirectCam();
}

// Adding 1 to the initial -1 stores 0, the lowest value at which the next Start restores the
// hospital.
void ProgressionManager::AddProgression(int value) {
    _currentProgression += value;
    Prefs::SetInt(Key("Progression"), _currentProgression);
}

void ProgressionManager::NurseUnlock() {
    NursesUnlocked += 1;
    Prefs::SetInt(Key("NursesUnlocked"), NursesUnlocked);
}

}  // namespace hospital
