/*
 * Fills the panel for the hospital handed to SetInfo and arms its button for one journey.
 */
#include "game/map/LevelInfo.h"

#include "game/managers/LevelManager.h"
#include "game/managers/PlayerManager.h"

namespace hospital {

void LevelInfo::Reflect(engine::TypeBuilder<LevelInfo>& t) {
    t.Field("_hospitalName", &LevelInfo::_hospitalName).Field("_goToLevelButton", &LevelInfo::_goToLevelButton);
}

void LevelInfo::SetInfo(LevelData* levelData) {
    if (!levelData) return;
    if (auto* text = _hospitalName.Get()) text->SetText(levelData->LevelName);
    auto* button = _goToLevelButton.Get();
    // The name is already set at this point; without a level manager or a button, only the travel
    // action is left out.
    if (!LevelManager::Instance() || !button) return;
    button->onClick.RemoveAllListeners();
    const int level = levelData->LevelIndex;
    engine::Ref<engine::ui::Button> self(button);
    button->onClick.AddListener(engine::Delegate<void()>::Owned(this, [level, self] {
        if (auto* lm = LevelManager::Instance()) lm->OpenLevel(level);
        if (auto* pm = PlayerManager::Instance()) pm->GiveBackControl();
        // Disarms the button after its first press, so a second press does not open the level
        // again until SetInfo has run once more.
        if (self) self->onClick.RemoveAllListeners();
    }));
}

}  // namespace hospital
