#pragma once
// A fast reader for well-formed JSON that builds the same engine::Json value nlohmann's parse would:
// positive integers are unsigned, negative ones signed, those too big and everything with a
// fraction or exponent are doubles; a repeated key keeps its first position and its last value;
// a leading UTF-8 byte order mark is skipped. It gives no messages: anything it does not accept
// (any mistake, a number too big for a double, nesting deeper than kMaxDepth) gives nullopt, and
// the caller asks nlohmann, which either reads it after all or says exactly what is wrong.
#include <optional>
#include <string_view>

#include "engine/io/Json.h"

namespace engine {

class JsonReader {
public:
    static constexpr int kMaxDepth = 256;

    static std::optional<Json> Read(std::string_view text);

    JsonReader() = delete;
};

}  // namespace engine
