/*
 * Handles the settings that shared assets have in common: reflection fills the id and the saved
 * switch, and OnLoaded then reads the stored value through the virtual Load.
 */
#include "engine/data/ScriptableVariableBase.h"

#include "engine/core/Log.h"

namespace engine {

void ScriptableVariableBase::Reflect(TypeBuilder<ScriptableVariableBase>& t) {
    t.Field("guid", &ScriptableVariableBase::_guid).Field("saved", &ScriptableVariableBase::_saved);
}

void ScriptableVariableBase::OnLoaded() {
    if (_saved) Load();
}

bool ScriptableVariableBase::CheckGuid(const char* action) const {
    if (!_guid.empty()) return true;
    // Names the asset by resource path, else by name, else by a fixed phrase.
    std::string who = !resourcePath().empty() ? resourcePath() : (!name().empty() ? name() : std::string("a shared variable"));
    Log::Warning(std::string("shared variable '") + who + "' has no asset id (guid); cannot " + action + " its value");
    return false;
}

}  // namespace engine
