#pragma once
// A button that fires on press instead of on release, at most once per half second of real
// time; the first press always fires.
#include <optional>

#include "engine/ui/Button.h"

namespace Halvern::UI {

class FastButton : public engine::ui::Button {
    ENGINE_TYPE(FastButton, engine::ui::Button, "Halvern.UI.FastButton")
public:
    static void Reflect(engine::TypeBuilder<FastButton>&) {}

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    // The release-click of a plain button does not fire here.
    void OnPointerClick(engine::ui::PointerEventData&) override {}

private:
    std::optional<double> sec;  // real time of the last fired press
};

}  // namespace Halvern::UI
