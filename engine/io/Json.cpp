#include "engine/io/Json.h"

#include "engine/io/JsonReader.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    if (auto fast = JsonReader::Read(text)) return fast;
    // Anything the fast reader turns down goes to nlohmann, which reads it after all (very deep
    // nesting) or gives the message with its line and column.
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
