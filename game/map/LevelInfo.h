#pragma once
// The map's panel for one hospital: its name and the button that travels there.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/LevelData.h"

namespace hospital {

class LevelInfo : public engine::Behaviour {
    ENGINE_TYPE(LevelInfo, engine::Behaviour, "hospital.LevelInfo")
public:
    static void Reflect(engine::TypeBuilder<LevelInfo>& t);
    void SetInfo(LevelData* levelData);
    engine::ui::Button* GoToLevelButton() const { return _goToLevelButton.Get(); }

private:
    engine::Ref<engine::ui::Text> _hospitalName;
    engine::Ref<engine::ui::Button> _goToLevelButton;
};

}  // namespace hospital
