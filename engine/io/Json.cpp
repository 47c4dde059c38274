#include "engine/io/Json.h"

#include "engine/io/JsonReader.h"

namespace engine {
namespace {

// nlohmann stops at a NUL byte as if the text ended there, so "5\0junk" would read as 5.
bool RefuseNul(std::string_view text, std::string* error) {
    const std::size_t at = text.find('\0');
    if (at == std::string_view::npos) return false;
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    if (error)
        *error = "parse error at line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1) +
                 ": a NUL byte is not JSON text";
    return true;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    if (auto fast = JsonReader::Read(text)) return fast;
    // Anything the fast reader turns down goes to nlohmann, which reads it after all (very deep
    // nesting) or gives the message with its line and column.
    try {
        Json doc = Json::parse(text.begin(), text.end());
        if (RefuseNul(text, error)) return std::nullopt;
        return doc;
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
