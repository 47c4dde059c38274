/*
 * Parses JSON into one flat array of nodes in text order instead of a tree of allocated values.
 * Each node's next is the index just past its whole subtree, so a reader can step over a value
 * without visiting its contents. Plain strings and numbers are kept as offset and length in the
 * text, while strings with escapes go decoded into one shared string. JsonTape::Read runs the
 * builder, and the Value methods then interpret nodes by their kind.
 */
#include "engine/io/JsonTape.h"

#include <cstring>
#include <limits>

#include "engine/io/JsonReader.h"
#include "engine/io/JsonScan.h"

namespace engine {

// Appends nodes while it descends: a container's node is pushed before its children and closed
// after them. {"a":[1,2]} gives 0 object (length 1, next 5), 1 string "a" (next 2), 2 array
// (length 2, next 5), 3 number 1 (next 4) and 4 number 2 (next 5).
class JsonTapeBuilder {
public:
    JsonTapeBuilder(JsonTape& tape, std::string_view text)
        : _tape(tape), _begin(text.data()), _p(text.data()), _end(text.data() + text.size()) {}

    bool Document() {
        // Offsets are 32 bits; the document's own size bounds every count.
        if (static_cast<std::size_t>(_end - _p) >= std::numeric_limits<std::uint32_t>::max()) return false;
        if (std::memchr(_p, '\0', static_cast<std::size_t>(_end - _p))) return false;
        // Scene text runs about six bytes a value; pages reserved beyond that are never touched.
        _tape._nodes.reserve(static_cast<std::size_t>(_end - _p) / 4 + 16);
        if (_end - _p >= 3 && std::memcmp(_p, "\xEF\xBB\xBF", 3) == 0) _p += 3;
        SkipSpace();
        if (!Value(0)) return false;
        SkipSpace();
        return _p == _end;
    }

private:
    JsonTape& _tape;
    const char* _begin;
    const char* _p;
    const char* _end;
    std::string _buffer;

    void SkipSpace() {
        while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
    }

    bool Literal(const char* word, std::size_t n) {
        if (static_cast<std::size_t>(_end - _p) < n || std::memcmp(_p, word, n) != 0) return false;
        _p += n;
        return true;
    }

    // Returns an index rather than a reference, since a later push may move the nodes.
    std::uint32_t Push(JsonTape::Kind kind) {
        JsonTape::Node n{};
        n.kind = kind;
        _tape._nodes.push_back(n);
        return static_cast<std::uint32_t>(_tape._nodes.size() - 1);
    }
    JsonTape::Node& At(std::uint32_t i) { return _tape._nodes[i]; }
    // Must come after the last push of the subtree, because the current node count becomes next.
    // For a scalar that is its own index plus one.
    void Close(std::uint32_t i) { At(i).next = static_cast<std::uint32_t>(_tape._nodes.size()); }

    bool Value(int depth) {
        if (_p == _end) return false;
        switch (*_p) {
        case '{': return Object(depth + 1);
        case '[': return Array(depth + 1);
        case '"': return String();
        case 't': return Bool("true", 4, true);
        case 'f': return Bool("false", 5, false);
        case 'n': {
            if (!Literal("null", 4)) return false;
            Close(Push(JsonTape::Kind::Null));
            return true;
        }
        default: return Number();
        }
    }

    bool Bool(const char* word, std::size_t n, bool value) {
        if (!Literal(word, n)) return false;
        const std::uint32_t i = Push(JsonTape::Kind::Bool);
        At(i).b = value;
        Close(i);
        return true;
    }

    bool String() {
        std::string_view s;
        if (!json_scan::ReadString(_p, _end, s, _buffer)) return false;
        const std::uint32_t i = Push(JsonTape::Kind::String);
        JsonTape::Node& n = At(i);
        // Only a string with escapes is in _buffer, and each escape yields at least one byte, so
        // such a string is never empty there.
        if (s.data() == _buffer.data() && !_buffer.empty()) {
            n.unescaped = true;
            // Decoded strings lie end to end in _unescaped, and offset counts from its start. An
            // escape never decodes to more bytes than it was written with, so these offsets fit 32
            // bits like those into the text.
            n.offset = static_cast<std::uint32_t>(_tape._unescaped.size());
            _tape._unescaped.append(s);
        } else {
            // Counted from _begin, which still includes a byte order mark, so it fits the text as
            // it was passed in.
            n.offset = static_cast<std::uint32_t>(s.data() - _begin);
        }
        n.length = static_cast<std::uint32_t>(s.size());
        Close(i);
        return true;
    }

    bool Number() {
        const char* start = _p;
        json_scan::Number v;
        if (!json_scan::ReadNumber(_p, _end, v)) return false;
        JsonTape::Kind kind = JsonTape::Kind::Float;
        if (v.kind == json_scan::Number::Kind::Unsigned) kind = JsonTape::Kind::Unsigned;
        else if (v.kind == json_scan::Number::Kind::Signed) kind = JsonTape::Kind::Signed;
        const std::uint32_t i = Push(kind);
        JsonTape::Node& n = At(i);
        if (kind == JsonTape::Kind::Unsigned) n.u = v.u;
        else if (kind == JsonTape::Kind::Signed) n.i = v.i;
        else n.d = v.d;
        // The written form is kept beside the value, so OtherText can give back "1.50" or "1e5"
        // unchanged.
        n.offset = static_cast<std::uint32_t>(start - _begin);
        n.length = static_cast<std::uint32_t>(_p - start);
        Close(i);
        return true;
    }

    bool Object(int depth) {
        if (depth > JsonReader::kMaxDepth) return false;
        ++_p;  // '{'
        const std::uint32_t self = Push(JsonTape::Kind::Object);
        std::uint32_t count = 0;
        SkipSpace();
        if (_p != _end && *_p == '}') {
            ++_p;
            Close(self);
            return true;
        }
        for (;;) {
            if (_p == _end || *_p != '"') return false;
            // The key becomes a String node directly before its value's nodes. It is not counted:
            // length is the number of members, repeated ones included.
            if (!String()) return false;
            SkipSpace();
            if (_p == _end || *_p != ':') return false;
            ++_p;
            SkipSpace();
            if (!Value(depth)) return false;
            ++count;
            SkipSpace();
            if (_p == _end) return false;
            if (*_p == ',') {
                ++_p;
                SkipSpace();
                continue;
            }
            if (*_p != '}') return false;
            ++_p;
            break;
        }
        // Looked up again by index, as the children's pushes may have moved the node. For
        // containers length is a count, for strings and numbers a number of bytes.
        At(self).length = count;
        Close(self);
        return true;
    }

    bool Array(int depth) {
        if (depth > JsonReader::kMaxDepth) return false;
        ++_p;  // '['
        const std::uint32_t self = Push(JsonTape::Kind::Array);
        std::uint32_t count = 0;
        SkipSpace();
        if (_p != _end && *_p == ']') {
            ++_p;
            Close(self);
            return true;
        }
        for (;;) {
            // In [1,] the ']' after the comma reaches Number and fails, so a trailing comma is
            // refused.
            if (!Value(depth)) return false;
            ++count;
            SkipSpace();
            if (_p == _end) return false;
            if (*_p == ',') {
                ++_p;
                SkipSpace();
                continue;
            }
            if (*_p != ']') return false;
            ++_p;
            break;
        }
        At(self).length = count;
        Close(self);
        return true;
    }
};

// Offsets in the nodes count from the start of this same text. A failed parse drops the
// half-filled tape whole.
std::optional<JsonTape> JsonTape::Read(std::string_view text) {
    JsonTape tape;
    tape._text = text;
    JsonTapeBuilder builder(tape, text);
    if (!builder.Document()) return std::nullopt;
    return tape;
}

long long JsonTape::Value::Integer() const {
    const Node& n = node();
    switch (n.kind) {
    case Kind::Unsigned:
        // Unsigned values above the signed range are held at its top: 9223372036854775808 gives
        // 9223372036854775807 instead of turning negative.
        return n.u > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()) ? std::numeric_limits<long long>::max()
                                                                                     : static_cast<long long>(n.u);
    case Kind::Signed: return n.i;
    case Kind::Float: return static_cast<long long>(n.d);
    default: return 0;
    }
}

// Integers beyond 2^53 may be rounded. A value that is no number gives 0, so only its kind tells
// it from a written 0.
double JsonTape::Value::Number() const {
    const Node& n = node();
    switch (n.kind) {
    case Kind::Unsigned: return static_cast<double>(n.u);
    case Kind::Signed: return static_cast<double>(n.i);
    case Kind::Float: return n.d;
    default: return 0;
    }
}

std::string_view JsonTape::Value::OtherText() const {
    const Node& n = node();
    switch (n.kind) {
    // Reads _unescaped without testing the flag, so it holds only for strings with unescaped set;
    // a plain string's offset counts from the text instead.
    case Kind::String: return std::string_view(_tape->_unescaped).substr(n.offset, n.length);
    case Kind::Unsigned:
    case Kind::Signed:
    case Kind::Float: return _tape->_text.substr(n.offset, n.length);
    case Kind::Bool: return n.b ? "true" : "false";
    case Kind::Null: return "null";
    // Arrays and objects have no text of their own and give an empty view.
    default: return {};
    }
}

// Goes through all members without stopping at a match, so the last of a repeated key wins, as in
// ToJson. With no match the result is a default Value.
JsonTape::Value JsonTape::Value::Find(std::string_view key) const {
    JsonTape::Value found;
    ForEachMember([&](std::string_view k, const JsonTape::Value& v) {
        if (k == key) found = v;
    });
    return found;
}

const char* JsonTape::Value::KindName() const {
    switch (kind()) {
    case Kind::Null: return "null";
    case Kind::Bool: return "a boolean";
    case Kind::Unsigned:
    case Kind::Signed: return "a whole number";
    case Kind::Float: return "a number";
    case Kind::String: return "a string";
    case Kind::Array: return "an array";
    case Kind::Object: return "an object";
    }
    return "an unreadable value";
}

// Copies the subtree into a Json of its own, calling itself for each child; kMaxDepth, applied
// while parsing, bounds that recursion.
Json JsonTape::Value::ToJson() const {
    const Node& n = node();
    switch (n.kind) {
    case Kind::Null: return nullptr;
    case Kind::Bool: return n.b;
    case Kind::Unsigned: return n.u;
    case Kind::Signed: return n.i;
    case Kind::Float: return n.d;
    case Kind::String: return std::string(Text());
    case Kind::Array: {
        Json a = Json::array();
        auto& items = a.get_ref<Json::array_t&>();
        items.reserve(n.length);
        ForEachItem([&](const JsonTape::Value& v) { items.push_back(v.ToJson()); });
        return a;
    }
    case Kind::Object: {
        Json o = Json::object();
        auto& map = o.get_ref<Json::object_t&>();
        // length counts repeated keys too, so this is enough room even if fewer members remain.
        map.reserve(n.length);
        ForEachMember([&](std::string_view k, const JsonTape::Value& v) {
            // A repeated key keeps its first place and its last value, as nlohmann reads it.
            for (auto& [key, value] : map)
                if (key == k) {
                    value = v.ToJson();
                    // Leaves only the callback for this member, and the walk goes on with the next
                    // one.
                    return;
                }
            // The search above found no such key, so appending straight to the vector spares the
            // map's own search.
            map.Container::emplace_back(std::string(k), v.ToJson());
        });
        return o;
    }
    }
    return nullptr;
}

}  // namespace engine
