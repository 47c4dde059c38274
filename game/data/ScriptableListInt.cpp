/*
 * Stores the list as JSON in the preferences and reads it back, and finds the step of the list
 * that a number falls on. Save and Load share the asset's guid as key, and both give up when
 * CheckGuid fails.
 */
#include "game/data/ScriptableListInt.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace hospital {

void ScriptableListInt::Save() {
    if (!CheckGuid("save")) return;
    engine::Prefs::SetString(_guid, engine::ToJson(_value));
    engine::Prefs::Save();
}

void ScriptableListInt::Load() {
    if (!CheckGuid("load")) return;
    std::string text = engine::Prefs::GetString(_guid, "");
    if (text.empty()) return;
    ListInt loaded;
    std::string error;
    if (!engine::FromJson(text, loaded, &error)) {
        engine::Log::Warning("ScriptableListInt '" + _guid + "': the saved list does not read (" + error +
                             "); kept the designers' values");
        return;
    }
    // SetValue would save again; the stored text is already this value.
    bool saved = _saved;
    _saved = false;
    SetValue(loaded);
    _saved = saved;
}

int ScriptableListInt::GetClosestSmallerElementIndex(int value) const {
    const auto& l = _value.list;
    for (std::size_t i = 0; i < l.size(); ++i) {
        // Testing for the last entry first keeps l[i + 1] below inside the list. With {0, 10, 20},
        // 15 gives 1, while 25 and -5 both give 2.
        if (i + 1 == l.size()) return static_cast<int>(i);
        if (l[i] <= value && value < l[i + 1]) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace hospital
