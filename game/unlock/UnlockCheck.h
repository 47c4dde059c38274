#pragma once
// Sits on a thing that can be bought (a bed, a room, a desk, a nurse post): remembers whether it
// has been revealed (its key exists) and bought (its key holds 1), and counts the requirement
// steps that reveal it. Waking for the first time in a run is being revealed; waking as bought
// restores the bought look and takes its pad off sale.
//
// Restored as bought, it reveals the unlocks its pad's shots reveal when they have not been
// revealed yet (the app was closed during the shot), save those the shot would refuse.
//
// Requirement counts are kept under the object's own key + "Req" whether or not the object has
// woken yet, so counts made before a restart are still there after it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace hospital {

class UnlockZone;
class UnlockCameraDirect;

class UnlockCheck : public engine::Behaviour {
    ENGINE_TYPE(UnlockCheck, engine::Behaviour, "hospital.UnlockCheck")
public:
    static void Reflect(engine::TypeBuilder<UnlockCheck>& t);

    bool IsUnlocked() const { return _isUnlocked; }
    bool IsFullUnlocked() const { return _isFullUnlocked; }
    bool IsSubProgress() const { return _isSubProgress; }
    bool IsMainProgress() const { return _isMainProgress; }
    int MainUnlockIndexRequired() const { return _mainUnlockIndexRequired; }
    int ReqCount() const { return _reqCount; }
    UnlockCameraDirect* CameraDirect() const { return _unlockCameraDirect.Get(); }

    void FullUnlock();
    void UpdateProgress();
    void RequirementUpdate();
    void RequirementCheck();
    void DoDirectCam();
    void ReqInit();
    void SetMainProgress() { _isMainProgress = true; }
    void SetSubProgress() { _isSubProgress = true; }

    // The hospital prefix + the object's name.
    std::string Key() const;

protected:
    void Awake() override;

private:
    bool _isUnlocked = false;
    bool _isFullUnlocked = false;
    std::vector<engine::Ref<engine::Object>> _fullEnabled;
    std::vector<engine::Ref<engine::Object>> _fullDisabled;
    engine::Ref<UnlockZone> _unlockZone;
    engine::Ref<UnlockCameraDirect> _unlockCameraDirect;
    int _requirement = 0;
    int _reqCount = 0;
    int _mainUnlockIndexRequired = 0;
    bool _isMainProgress = false;
    bool _isSubProgress = false;
    std::string _nameKey;
};

}  // namespace hospital
