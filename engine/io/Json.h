#pragma once
// JSON through nlohmann/json with objects that keep their member order. Parsing never throws:
// bad text gives nullopt and, when asked, a message with the line and column.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
// indented: two spaces per level and a line per member; otherwise compact. Invalid UTF-8 in
// strings is replaced rather than thrown about.
std::string DumpJson(const Json& value, bool indented);

}  // namespace engine
