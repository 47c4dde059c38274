/*
 * Looks up object members from the back, so a repeated name gives its last value, and
 * bounds-checks array items.
 */
#include "engine/io/JsonNode.h"

namespace engine {

const JsonNode* JsonNode::Find(std::string_view name) const {
    for (auto it = _members.rbegin(); it != _members.rend(); ++it) {
        if (it->first == name) return &it->second;
    }
    return nullptr;
}

const JsonNode* JsonNode::At(std::size_t index) const { return index < _items.size() ? &_items[index] : nullptr; }

}  // namespace engine
