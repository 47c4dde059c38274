/*
 * Writes text to a component of unknown type, by direct setter or reflected field, and remembers
 * which route fits the current target.
 */
#include "corelib/widgets/TextProperty.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"

namespace nx::corelib {

bool TextProperty::Set(engine::Component* target, const std::string& text) {
    if (!target) return false;
    if (!_tried || _for.Get() != target) {
        _tried = true;
        _for.Reset(target);
        _isUiText = dynamic_cast<engine::ui::Text*>(target) != nullptr;
        // Clear the previous target's field; if none is found, it stays null and later calls
        // return false without searching.
        _field = nullptr;
        if (!_isUiText)
            if (const engine::TypeInfo* type = target->Type())
                for (const auto& f : type->fields)
                    if (f.name == "text") _field = &f;
    }
    if (_isUiText) {
        static_cast<engine::ui::Text*>(target)->SetText(text);
        return true;
    }
    if (!_field) return false;
    engine::ReadContext ctx;
    return _field->read(target, engine::Json(text), ctx);
}

}  // namespace nx::corelib
