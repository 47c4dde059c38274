#pragma once
// A panel that shows the hospital selected on the map; its go button carries exactly one action,
// however often the panel is shown.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hospital {

class DisplayLevelInfo : public engine::Behaviour {
    ENGINE_TYPE(DisplayLevelInfo, engine::Behaviour, "hospital.DisplayLevelInfo")
public:
    static void Reflect(engine::TypeBuilder<DisplayLevelInfo>& t);

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::ui::Text> _hospitalName;
    engine::Ref<engine::ui::Button> _goToLevelButton;
    engine::Ref<engine::ui::Image> _hospitalImage;
};

}  // namespace hospital
