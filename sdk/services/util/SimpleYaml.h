#pragma once
// A reader for a small subset of YAML: a "%YAML " version line, optional "%TAG " lines, a "--- "
// document start line, then "name: value" lines, lists of "- item" lines under an empty value, and
// blocks nested by two blanks. Each node has a name, a list of values and children by name.
//
// Lines are split at line feeds only: a carriage return stays at the end of its line (and so in
// the value, or in a list item). A later child of the same name replaces an earlier one. Tokens
// include their trailing blank: "---" alone does not start a document.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

class SimpleYaml {
public:
    static constexpr std::string_view TOKEN_YAMLVERSION = "%YAML ";
    static constexpr std::string_view TOKEN_TAG = "%TAG ";
    static constexpr std::string_view TOKEN_BEGIN_LINE = "--- ";
    static constexpr std::string_view TOKEN_VALUE_LINE = "- ";
    static constexpr std::string_view TOKEN_DEPTH = "  ";
    static constexpr int INDEX_OF_NAME = 0;
    static constexpr int INDEX_OF_VALUE = 1;

    std::string YamlVersion;
    std::string Tag;
    std::string Name;
    std::vector<std::string> Values;

    // Empty text: an error line and none; otherwise the parsed root, or none when it has no
    // version line.
    static std::optional<SimpleYaml> TryParseYaml(std::string_view text);
    bool TryParse(std::string_view text);

    // The first value, or "" when there is none.
    std::string Value() const { return Values.empty() ? std::string() : Values.front(); }
    bool HasChild() const { return !_childs.empty(); }
    int CountOfChild() const { return static_cast<int>(_childs.size()); }
    // The child of that name, or an empty node (not stored) when there is none.
    const SimpleYaml& operator[](const std::string& name) const;

private:
    using Lines = std::vector<std::string_view>;
    // Reads lines from first into this node; returns the index of the first line it did not take.
    std::size_t ReadBlock(const Lines& lines, std::size_t first, const std::string& prefix);

    std::map<std::string, SimpleYaml> _childs;
};

}  // namespace Halvern
