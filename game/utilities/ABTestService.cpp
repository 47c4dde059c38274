/*
 * Turns a custom event into one call log entry, copying both views into strings for the JSON.
 */
#include "game/utilities/ABTestService.h"

#include <string>

#include "engine/services/CallLog.h"

namespace hospital {

void ABTestService::CustomEvent(std::string_view name, std::string_view value) {
    engine::services::CallLog::Append(kService, "CustomEvent",
                                      nlohmann::ordered_json{{"name", std::string(name)}, {"value", std::string(value)}});
}

}  // namespace hospital
