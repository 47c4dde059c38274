/*
 * Fills the panel from the level manager's selected map level each time it is enabled, so the
 * selection must be made before the panel is shown. Without a manager or a selection, the panel
 * keeps its earlier content and button action.
 */
#include "game/map/DisplayLevelInfo.h"

#include "game/managers/LevelManager.h"

namespace hospital {

void DisplayLevelInfo::Reflect(engine::TypeBuilder<DisplayLevelInfo>& t) {
    t.Field("_hospitalName", &DisplayLevelInfo::_hospitalName)
        .Field("_goToLevelButton", &DisplayLevelInfo::_goToLevelButton)
        .Field("_hospitalImage", &DisplayLevelInfo::_hospitalImage);
}

void DisplayLevelInfo::OnEnable() {
    auto* lm = LevelManager::Instance();
    auto* data = lm ? lm->MapLevelData() : nullptr;
    if (!data) return;
    if (auto* text = _hospitalName.Get()) text->SetText(data->LevelName);
    if (auto* image = _hospitalImage.Get()) image->SetSprite(data->LevelImage.Get());
    if (auto* button = _goToLevelButton.Get()) {
        // Clearing first keeps repeated showings from stacking actions, which would open a level
        // several times on one press.
        button->onClick.RemoveAllListeners();
        // The index is copied, so the button opens the hospital shown here even if the selection
        // changes later.
        const int level = data->LevelIndex;
        button->onClick.AddListener(engine::Delegate<void()>::Owned(this, [level] {
            if (auto* m = LevelManager::Instance()) m->OpenLevel(level);
        }));
    }
}

}  // namespace hospital
