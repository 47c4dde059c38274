#pragma once
// A hospital's progression: the progression counter (-1 until the starting money is collected),
// the nurses hired here, the restoring of everything revealed when the hospital opens again with
// its opening tour over what is still for sale, and the main and sub chains of unlockables.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/IntVariable.h"
#include "game/common/Singleton.h"

namespace hospital {

class UnlockCheck;

class ProgressionManager : public Singleton<ProgressionManager> {
    ENGINE_TYPE(ProgressionManager, Singleton<ProgressionManager>, "hospital.ProgressionManager")
public:
    static void Reflect(engine::TypeBuilder<ProgressionManager>& t);

    int MainProgress() const { return _mainProgress ? _mainProgress->Value() : 0; }
    int SubProgress() const { return _subProgress ? _subProgress->Value() : 0; }
    int CurrentProgression() const { return _currentProgression; }

    void AddProgression(int value);
    void NurseUnlock();
    void UpdateProgressMain();
    void UpdateProgressSub();
    void OnMainProgressUpdate();
    void OnSubProgressUpdate();

    int NursesUnlocked = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    void InitialUnlock();
    std::string Key(const char* suffix) const;

    engine::Ref<engine::Object> _beginMoneyStack;
    int _currentProgression = -1;
    std::vector<engine::Ref<UnlockCheck>> _unlockChecks;
    engine::Ref<engine::IntVariable> _mainProgress;
    engine::Ref<engine::IntVariable> _subProgress;
    std::vector<engine::Ref<UnlockCheck>> _mainUnlocks;
    std::vector<engine::Ref<UnlockCheck>> _subUnlocks;
};

}  // namespace hospital
