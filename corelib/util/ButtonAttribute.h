#pragma once
// Marks a method that editor tooling shows as an inspector button. No effect at run time.
#include <optional>
#include <string>

#include "corelib/util/ButtonTypes.h"

namespace nx::corelib {

struct ButtonAttribute {
    ButtonAttribute() = default;
    explicit ButtonAttribute(std::string n) : name(std::move(n)) {}
    explicit ButtonAttribute(ButtonMode m) : mode(m) {}
    explicit ButtonAttribute(ButtonSpacing s) : spacing(s) {}
    ButtonAttribute(std::string n, ButtonMode m) : name(std::move(n)), mode(m) {}
    ButtonAttribute(std::string n, ButtonSpacing s) : name(std::move(n)), spacing(s) {}
    ButtonAttribute(std::string n, ButtonMode m, ButtonSpacing s) : name(std::move(n)), mode(m), spacing(s) {}

    std::optional<std::string> name;  // none: the method's own name is shown
    ButtonMode mode = ButtonMode::AlwaysEnabled;
    ButtonSpacing spacing = ButtonSpacing::None;
};

}  // namespace nx::corelib
