#pragma once
// The text of a component found at run time: a UI text, or any component whose reflected fields
// include "text". Looked up once per component; a failed lookup is not retried.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace nx::corelib {

class TextProperty {
public:
    // False when the target has no text.
    bool Set(engine::Component* target, const std::string& text);

private:
    engine::Ref<engine::Component> _for;
    const engine::FieldInfo* _field = nullptr;  // the reflected "text" field
    bool _isUiText = false;
    bool _tried = false;
};

}  // namespace nx::corelib
