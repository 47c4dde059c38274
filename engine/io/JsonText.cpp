#include "engine/io/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {

// nlohmann's SAX parser checks the grammar and unescapes strings, but hands integers over as values
// only ("-0" arrives as 0). So a second cursor walks the same text token by token, in step with the
// callbacks, and supplies the written text of each number and the place of each container.
class JsonTextBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    static constexpr std::size_t kMaxDepth = 512;

    explicit JsonTextBuilder(std::string_view text) : _text(text) {}

    bool null() override { return Scalar(JsonKind::Null, std::string(NextToken())); }
    bool boolean(bool) override { return Scalar(JsonKind::Bool, std::string(NextToken())); }
    bool number_integer(number_integer_t) override { return Scalar(JsonKind::Number, std::string(NextToken())); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(JsonKind::Number, std::string(NextToken())); }
    bool number_float(number_float_t, const string_t&) override {
        return Scalar(JsonKind::Number, std::string(NextToken()));
    }
    bool string(string_t& value) override {
        NextToken();
        return Scalar(JsonKind::String, std::move(value));
    }
    bool binary(binary_t&) override { return Fail(_pos, "binary values are not JSON text"); }

    bool start_object(std::size_t) override { return Open(JsonKind::Object); }
    bool key(string_t& name) override {
        NextToken();
        _key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonKind::Array); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        // "[json.exception.parse_error.101] parse error at line 1, column 5: ..." without the tag.
        std::string message = ex.what();
        auto tag = message.find("] ");
        _error = tag == std::string::npos ? message : message.substr(tag + 2);
        return false;
    }

    std::optional<JsonNode> Take(std::string* error) {
        if (!_error.empty() || !_done) {
            if (error) *error = _error.empty() ? "incomplete JSON text" : _error;
            return std::nullopt;
        }
        return std::move(_root);
    }

private:
    // The next token's text: skips white space and the separators the grammar already checked.
    std::string_view NextToken() {
        while (_pos < _text.size()) {
            char c = _text[_pos];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == ':') {
                ++_pos;
            } else if (_pos == 0 && _text.substr(0, 3) == "\xEF\xBB\xBF") {
                _pos += 3;  // a byte order mark, which nlohmann skips too
            } else {
                break;
            }
        }
        _tokenStart = _pos;
        if (_pos >= _text.size()) return {};
        char c = _text[_pos];
        if (c == '"') {
            ++_pos;
            while (_pos < _text.size() && _text[_pos] != '"') _pos += _text[_pos] == '\\' ? 2 : 1;
            ++_pos;
        } else if (c == '{' || c == '}' || c == '[' || c == ']') {
            ++_pos;
        } else {
            // Numbers and the literals true, false, null run until a delimiter.
            while (_pos < _text.size()) {
                char d = _text[_pos];
                if (d == ',' || d == ':' || d == ']' || d == '}' || d == ' ' || d == '\t' || d == '\n' || d == '\r')
                    break;
                ++_pos;
            }
        }
        if (_pos > _text.size()) _pos = _text.size();
        return _text.substr(_tokenStart, _pos - _tokenStart);
    }

    JsonNode* Place() {
        if (_stack.empty()) {
            _done = true;
            return &_root;
        }
        JsonNode* parent = _stack.back();
        if (parent->_kind == JsonKind::Array) {
            parent->_items.emplace_back();
            return &parent->_items.back();
        }
        parent->_members.emplace_back(std::move(_key), JsonNode{});
        _key.clear();
        return &parent->_members.back().second;
    }

    bool Scalar(JsonKind kind, std::string text) {
        JsonNode* node = Place();
        node->_kind = kind;
        node->_text = std::move(text);
        return true;
    }

    bool Open(JsonKind kind) {
        NextToken();
        // The tree is freed recursively; a bound keeps hostile input from exhausting the stack.
        if (_stack.size() >= kMaxDepth) {
            return Fail(_tokenStart, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        JsonNode* node = Place();
        node->_kind = kind;
        _stack.push_back(node);
        return true;
    }

    bool Close() {
        NextToken();
        _stack.pop_back();
        return true;
    }

public:
    bool ok() const { return _error.empty() && _done; }
    bool Fail(std::size_t offset, const std::string& what) {
        std::size_t line = 1, lineStart = 0;
        for (std::size_t i = 0; i < offset && i < _text.size(); ++i) {
            if (_text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        _error = "parse error at line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1) +
                 ": " + what;
        return false;
    }

private:
    std::string_view _text;
    std::size_t _pos = 0;
    std::size_t _tokenStart = 0;
    JsonNode _root;
    std::vector<JsonNode*> _stack;
    std::string _key;
    std::string _error;
    bool _done = false;
};

std::optional<JsonNode> JsonText::Parse(std::string_view text, std::string* error) {
    JsonTextBuilder builder(text);
    try {
        nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& e) {
        // sax_parse reports through parse_error; this is only a guard against other failures.
        if (error) *error = e.what();
        return std::nullopt;
    }
    // nlohmann stops at a NUL byte as if the text ended there; no JSON text holds one.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos && builder.ok())
        builder.Fail(nul, "a NUL byte is not JSON text");
    return builder.Take(error);
}

}  // namespace engine
