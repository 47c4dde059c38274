#pragma once
// A value with a changed flag, for code that applies a value only when it changed. Setting an
// equal value keeps the flag as it is; Confirm clears it. A new one counts as changed.
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/core/Format.h"

namespace Halvern {

template <class T>
struct BufferedValue {
    explicit BufferedValue(T v) : value(std::move(v)) {}

    const T& Value() const { return value; }
    void SetValue(const T& v) {
        if (v == value) return;
        value = v;
        _changed = true;
    }
    bool IsChanged() const { return _changed; }
    T Confirm() {
        _changed = false;
        return value;
    }

    // "value, True" or "value, False".
    std::string ToString() const {
        std::string text;
        if constexpr (std::is_same_v<T, float>) text = engine::Format::Float(value);
        else if constexpr (std::is_same_v<T, double>) text = engine::Format::Double(value);
        else if constexpr (std::is_same_v<T, bool>) text = value ? "True" : "False";
        else if constexpr (std::is_integral_v<T>) text = std::to_string(value);
        else {
            std::ostringstream out;
            out << value;
            text = out.str();
        }
        return text + ", " + (_changed ? "True" : "False");
    }

    T value;

private:
    bool _changed = true;
};

}  // namespace Halvern
