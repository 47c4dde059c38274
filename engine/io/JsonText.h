#pragma once
// A JSON reader that keeps what was written: objects keep their member order (duplicates too) and
// every scalar keeps its exact text, so 30, "30" and 30.0 stay apart and a number is never
// reformatted. Use it where the written form matters; use engine::Json for everything else.
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/JsonNode.h"

namespace engine {

class JsonText {
public:
    // The tree, or nullopt with a message naming the line and column of the first mistake.
    static std::optional<JsonNode> Parse(std::string_view text, std::string* error = nullptr);

    JsonText() = delete;
};

}  // namespace engine
