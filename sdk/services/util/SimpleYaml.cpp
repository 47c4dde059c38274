/*
 * Turns text into a tree of named nodes. TryParse cuts the text into lines, takes the version and
 * tag from the head, and hands the lines after the document start to ReadBlock, which works
 * through nested blocks by calling itself with a longer prefix. The lines are views into the
 * caller's text, so that text must outlive the parse, while the nodes hold copies of their own.
 */
#include "sdk/services/util/SimpleYaml.h"

#include "engine/core/Log.h"

namespace Halvern {

namespace {

// The token must not be empty: pos moves on by its length, so an empty one would loop forever.
std::string RemoveAll(std::string_view line, std::string_view token) {
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t at = line.find(token, pos);
        if (at == std::string_view::npos) break;
        out.append(line.substr(pos, at - pos));
        pos = at + token.size();
    }
    out.append(line.substr(pos));
    return out;
}

SimpleYaml Leaf(const std::string& name, std::vector<std::string> values) {
    SimpleYaml node;
    node.Name = name;
    node.Values = std::move(values);
    return node;
}

}  // namespace

std::optional<SimpleYaml> SimpleYaml::TryParseYaml(std::string_view text) {
    if (text.empty()) {
        engine::Log::Error("[Halvern.SimpleYaml.TryParseYaml] token 이 null 입니다.");
        return std::nullopt;
    }
    SimpleYaml root;
    if (!root.TryParse(text)) return std::nullopt;
    return root;
}

bool SimpleYaml::TryParse(std::string_view text) {
    if (text.empty()) return false;
    Lines lines;
    // Text that ends in a line feed yields one last empty line, and there is always a lines[0] to
    // look at.
    for (std::size_t pos = 0;;) {
        const std::size_t lf = text.find('\n', pos);
        lines.push_back(text.substr(pos, lf == std::string_view::npos ? std::string_view::npos : lf - pos));
        if (lf == std::string_view::npos) break;
        pos = lf + 1;
    }
    if (!lines[0].starts_with(TOKEN_YAMLVERSION)) {
        engine::Log::Info("[SimpleYaml.TryParse] 버전 정보를 찾을 수 없습니다.");
        return false;
    }
    YamlVersion = RemoveAll(lines[0], TOKEN_YAMLVERSION);
    std::size_t i = 1;
    bool begun = false;
    for (; i < lines.size(); ++i) {
        if (lines[i].starts_with(TOKEN_TAG)) {
            Tag = RemoveAll(lines[i], TOKEN_TAG);
        } else if (lines[i].starts_with(TOKEN_BEGIN_LINE)) {
            begun = true;
            // The block starts on the next line; text behind the marker is not read.
            ++i;
            break;
        }
    }
    // Without a start line the parse still succeeds, with no children.
    if (begun) ReadBlock(lines, i, "");
    return true;
}

std::size_t SimpleYaml::ReadBlock(const Lines& lines, std::size_t first, const std::string& prefix) {
    const std::string itemToken = prefix + std::string(TOKEN_VALUE_LINE);
    const std::string deeper = prefix + std::string(TOKEN_DEPTH);
    std::size_t i = first;
    while (i < lines.size()) {
        const std::string_view line = lines[i];
        if (!line.starts_with(prefix)) return i;
        // The first colon splits the line, so "a: b:c" gives the name a and the value b:c.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon < prefix.size()) {
            ++i;
            continue;
        }
        const std::string name(line.substr(prefix.size(), colon - prefix.size()));
        std::string_view value = line.substr(colon + 1);
        if (value.starts_with(' ')) value.remove_prefix(1);
        if (!value.empty()) {
            _childs.insert_or_assign(name, Leaf(name, {std::string(value)}));
            ++i;
            continue;
        }
        std::vector<std::string> items;
        std::size_t next = i + 1;
        while (next < lines.size() && lines[next].find(itemToken) != std::string_view::npos)
            items.push_back(RemoveAll(lines[next++], itemToken));
        if (!items.empty()) {
            _childs.insert_or_assign(name, Leaf(name, std::move(items)));
            i = next;
        } else if (i + 1 < lines.size() && lines[i + 1].starts_with(deeper)) {
            SimpleYaml child;
            child.Name = name;
            i = child.ReadBlock(lines, i + 1, deeper);
            _childs.insert_or_assign(name, std::move(child));
        } else {
            ++i;
        }
    }
    return i;
}

const SimpleYaml& SimpleYaml::operator[](const std::string& name) const {
    // One shared node for every miss, so root["x"]["y"] can be chained even when x is absent.
    static const SimpleYaml empty;
    auto it = _childs.find(name);
    return it == _childs.end() ? empty : it->second;
}

}  // namespace Halvern
