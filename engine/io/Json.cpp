#include "engine/io/Json.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // nlohmann's message already names the line and column.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string DumpJson(const Json& value, bool indented) {
    return value.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
