#pragma once
// A shared variable of one value type: its value, a value-changed notice and, for saved
// variables, save and load through the preferences under the asset id. Ints, floats, bools
// (as 1 or 0) and strings are stored as such; any other value (a reflected record) as its JSON
// text. SetValue raises the notice only when the value changes (records without an equality
// test always raise it).
//
// Subclass for a new value type:
//   class ScriptableListInt : public engine::ScriptableVariable<ListInt> {
//       ENGINE_TYPE(ScriptableListInt, engine::ScriptableVariable<ListInt>, "hospital.ScriptableListInt")
//   };
// In content: {"type": "hospital.ScriptableListInt", "fields": {"guid": "...", "saved": true, "value": {...}}}.
#include <concepts>
#include <string>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/data/ScriptableVariableBase.h"
#include "engine/io/Prefs.h"

namespace engine {

template <class T>
class ScriptableVariable : public ScriptableVariableBase {
public:
    using Base = ScriptableVariableBase;
    using ValueType = T;
    static constexpr const char* kTypeName = "engine.data.ScriptableVariable";
    const TypeInfo* Type() const override { return TypeOf<ScriptableVariable>(); }
    static void Reflect(TypeBuilder<ScriptableVariable>& t) { t.Field("value", &ScriptableVariable::_value); }

    const T& Value() const { return _value; }
    void SetValue(const T& v) {
        if constexpr (std::equality_comparable<T>) {
            if (v == _value) return;
        }
        _value = v;
        if (_saved && !_loading) Save();
        OnValueChanged.Invoke(_value);
    }

    // Raised with the new value after every change.
    Event<T> OnValueChanged;

    void Save() override {
        if (!CheckGuid("save")) return;
        if constexpr (std::is_same_v<T, bool>) Prefs::SetInt(_guid, _value ? 1 : 0);
        else if constexpr (std::is_integral_v<T>) Prefs::SetInt(_guid, static_cast<int>(_value));
        else if constexpr (std::is_floating_point_v<T>) Prefs::SetFloat(_guid, static_cast<float>(_value));
        else if constexpr (std::is_same_v<T, std::string>) Prefs::SetString(_guid, _value);
        else Prefs::SetString(_guid, ToJson(_value));
    }

    void Load() override {
        if (!CheckGuid("load")) return;
        if (!Prefs::HasKey(_guid)) return;
        T loaded = _value;
        if constexpr (std::is_same_v<T, bool>) loaded = Prefs::GetInt(_guid, _value ? 1 : 0) != 0;
        else if constexpr (std::is_integral_v<T>) loaded = static_cast<T>(Prefs::GetInt(_guid, static_cast<int>(_value)));
        else if constexpr (std::is_floating_point_v<T>) loaded = static_cast<T>(Prefs::GetFloat(_guid, static_cast<float>(_value)));
        else if constexpr (std::is_same_v<T, std::string>) loaded = Prefs::GetString(_guid, _value);
        else {
            std::string error;
            if (!FromJson(Prefs::GetString(_guid), loaded, &error)) {
                Log::Warning("shared variable '" + _guid + "': the saved value does not read (" + error + "); kept the asset's value");
                return;
            }
        }
        _loading = true;
        SetValue(loaded);
        _loading = false;
    }

protected:
    T _value{};

private:
    bool _loading = false;
};

}  // namespace engine
