/*
 * Gives a view its controls as arrays addressed by position instead of one named field per
 * element. Reflect registers the arrays by name, and a derived view reads them by index and
 * overrides the handlers it needs. Nothing here connects a control to a handler, so that wiring
 * has to come from elsewhere.
 */
#pragma once
// The older view base: element arrays bound in the template, empty notice handlers, and the
// delegate types of view events with do-nothing defaults.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Halvern::UI {

class UIMono : public engine::Behaviour {
    ENGINE_TYPE(UIMono, engine::Behaviour, "Halvern.UI.UIMono")
public:
    using Event_UIVisible = engine::Delegate<void()>;
    using Event_UISetWithInt = engine::Delegate<void(int)>;
    using Event_UISetWithInt2 = engine::Delegate<void(int, int)>;
    using Event_UISetWithBool = engine::Delegate<void(bool)>;
    using Event_ButtonClick = engine::Delegate<void()>;
    using Event_ButtonClickWithBool = engine::Delegate<void(bool)>;
    using Event_ButtonClickWithInt = engine::Delegate<void(int)>;
    using Event_ButtonClickWithInt2 = engine::Delegate<void(int, int)>;
    using Event_ButtonClickWithIB = engine::Delegate<void(int, bool)>;
    using Event_ButtonClickWithString = engine::Delegate<void(std::string)>;
    using Event_ButtonClickWithString2 = engine::Delegate<void(std::string, std::string)>;

    // Only the strings are registered, not the C++ identifiers. Changing a string changes the name
    // its array is found under, while renaming a member alone does not.
    static void Reflect(engine::TypeBuilder<UIMono>& t) {
        t.Field("m_Txt", &UIMono::m_Txt)
            .Field("m_TMP", &UIMono::m_TMP)
            .Field("m_Img", &UIMono::m_Img)
            .Field("m_Btn", &UIMono::m_Btn)
            .Field("m_Rt", &UIMono::m_Rt)
            .Field("m_If", &UIMono::m_If)
            .Field("m_Go", &UIMono::m_Go)
            .Field("m_Transform", &UIMono::m_Transform);
    }

    // Receives a number rather than the control, so an override can switch on it; the two handlers
    // below get the control itself.
    virtual void OnButtonEvent(int /*buttonId*/) {}
    virtual void OnInputFieldEnd(engine::ui::InputField* /*inputField*/) {}
    virtual void OnToggleEvent(engine::ui::Toggle* /*toggle*/) {}

    // Each signature matches the Event_ alias of the same suffix, so a delegate pointed at one can
    // be invoked without a test for an empty target.
    void NULL_Event_UIVisible() {}
    void NULL_Event_UISetWithInt(int /*v*/) {}
    void NULL_Event_UISetWithInt2(int /*v1*/, int /*v2*/) {}
    void NULL_Event_ButtonClickWithIB(int /*type*/, bool /*bFlag*/) {}
    void NULL_Event_UISetWithBool(bool /*v*/) {}
    void NULL_Event_ButtonClickWithString(std::string /*str*/) {}

    std::vector<engine::Ref<engine::ui::Text>> m_Txt;
    // Holds the same element type as m_Txt but is a separate array, so an index into one says
    // nothing about the other.
    std::vector<engine::Ref<engine::ui::Text>> m_TMP;
    std::vector<engine::Ref<engine::ui::Image>> m_Img;
    std::vector<engine::Ref<engine::ui::Button>> m_Btn;
    std::vector<engine::Ref<engine::ui::RectTransform>> m_Rt;
    std::vector<engine::Ref<engine::ui::InputField>> m_If;
    std::vector<engine::Ref<engine::Object>> m_Go;
    engine::Ref<engine::ui::RectTransform> m_Transform;
};

}  // namespace Halvern::UI
