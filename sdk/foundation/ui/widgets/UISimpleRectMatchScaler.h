#pragma once
// Scales an element once, when it starts, to fit its parent by width, by height, or by the
// tighter side (Expand). Without a parent, a parent rect or a rect of its own it writes an error
// line with the object's name and scales nothing; an empty rect is left unscaled as well.
#include "engine/core/Behaviour.h"
#include "sdk/foundation/ui/widgets/WidgetTypes.h"

namespace Halvern::UI {

class UISimpleRectMatchScaler : public engine::Behaviour {
    ENGINE_TYPE(UISimpleRectMatchScaler, engine::Behaviour, "Halvern.UI.UISimpleRectMatchScaler")
public:
    static void Reflect(engine::TypeBuilder<UISimpleRectMatchScaler>& t) { t.Field("_matchMode", &UISimpleRectMatchScaler::_matchMode); }
    void Start() override;

    EMatchMode _matchMode = EMatchMode::Expand;
};

}  // namespace Halvern::UI
