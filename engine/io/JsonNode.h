#pragma once
// One value of a JSON text as it was written: objects keep their member order (duplicates too) and
// every scalar keeps its exact text, so 30, "30" and 30.0 stay apart. Built by JsonText::Parse.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class JsonKind { Null, Bool, Number, String, Array, Object };

class JsonNode {
public:
    JsonKind Kind() const { return _kind; }
    bool IsNull() const { return _kind == JsonKind::Null; }
    bool IsBool() const { return _kind == JsonKind::Bool; }
    bool IsNumber() const { return _kind == JsonKind::Number; }
    bool IsString() const { return _kind == JsonKind::String; }
    bool IsArray() const { return _kind == JsonKind::Array; }
    bool IsObject() const { return _kind == JsonKind::Object; }

    // Scalars: the number exactly as written ("-0", "1e5", "30.0"), the string unescaped, or
    // "true", "false", "null". Empty for arrays and objects.
    const std::string& Text() const { return _text; }

    // Array items in order; empty for anything else.
    const std::vector<JsonNode>& Items() const { return _items; }
    // Object members in written order; empty for anything else.
    const std::vector<std::pair<std::string, JsonNode>>& Members() const { return _members; }
    // Number of items or members; 0 for scalars.
    std::size_t Size() const { return _kind == JsonKind::Object ? _members.size() : _items.size(); }

    // The member with that name (the last one if written twice), or nullptr (also for non-objects).
    const JsonNode* Find(std::string_view name) const;
    // The item at that index, or nullptr.
    const JsonNode* At(std::size_t index) const;

private:
    friend class JsonTextBuilder;
    JsonKind _kind = JsonKind::Null;
    std::string _text;
    std::vector<JsonNode> _items;
    std::vector<std::pair<std::string, JsonNode>> _members;
};

}  // namespace engine
