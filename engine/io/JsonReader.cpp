/*
 * Builds a Json value from text in one recursive descent, without exceptions for bad input. Read
 * sets a Reader on the text; Document asks Value for one value, and Value picks the method by the
 * first byte, coming back through Object and Array for nested ones. The methods share the cursor
 * _p, which only moves forward, and a false from any of them ends the whole read. Children collect
 * in per-depth scratch vectors and move into their container when it closes.
 */
#include "engine/io/JsonReader.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/JsonScan.h"

namespace engine {
namespace {

class Reader {
public:
    Reader(const char* begin, const char* end) : _p(begin), _end(end) {}

    // After the one value only white space may remain, so "1 2" is refused here.
    bool Document(Json& out) {
        if (_end - _p >= 3 && std::memcmp(_p, "\xEF\xBB\xBF", 3) == 0) _p += 3;
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return _p == _end;
    }

private:
    // Members and items of the containers open at each depth, reused from one container to the
    // next so the finished containers are allocated once at their exact size.
    struct Level {
        // A vector at one depth keeps its capacity after its container closes, so the next
        // container at that depth can fill it without allocating again.
        std::vector<std::pair<std::string, Json>> members;
        std::vector<Json> items;
    };

    const char* _p;
    const char* _end;
    std::vector<Level> _levels;
    std::string _buffer;  // unescaped string bytes

    void SkipSpace() {
        while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
    }

    // The length is tested first, so memcmp stays inside the text. "truex" passes here and fails
    // in the caller, which finds an 'x' where a separator or the end must be.
    bool Literal(const char* word, std::size_t n) {
        if (static_cast<std::size_t>(_end - _p) < n || std::memcmp(_p, word, n) != 0) return false;
        _p += n;
        return true;
    }

    bool Value(Json& out, int depth) {
        if (_p == _end) return false;
        switch (*_p) {
        // The outermost container gets depth 1, so 256 nested ones are read and the 257th is
        // refused. This also bounds the recursion.
        case '{': return Object(out, depth + 1);
        case '[': return Array(out, depth + 1);
        case '"': {
            std::string s;
            if (!String(s)) return false;
            out = std::move(s);
            return true;
        }
        case 't':
            if (!Literal("true", 4)) return false;
            out = true;
            return true;
        case 'f':
            if (!Literal("false", 5)) return false;
            out = false;
            return true;
        case 'n':
            if (!Literal("null", 4)) return false;
            out = nullptr;
            return true;
        default: return Number(out);
        }
    }

    Level& At(int depth) {
        // Growing moves the levels, so a reference into _levels must not be kept across a call to
        // Value.
        if (_levels.size() <= static_cast<std::size_t>(depth)) _levels.resize(static_cast<std::size_t>(depth) + 1);
        return _levels[static_cast<std::size_t>(depth)];
    }

    bool Object(Json& out, int depth) {
        if (depth > JsonReader::kMaxDepth) return false;
        ++_p;  // '{'
        const std::size_t first = At(depth).members.size();
        SkipSpace();
        if (_p != _end && *_p == '}') {
            ++_p;
            out = Json::object();
            return true;
        }
        for (;;) {
            // This also refuses a trailing comma: in {"a":1,} the loop comes back here and finds
            // '}'.
            if (_p == _end || *_p != '"') return false;
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (_p == _end || *_p != ':') return false;
            ++_p;
            SkipSpace();
            Json value;
            if (!Value(value, depth)) return false;
            // Levels may have grown during Value: look the level up again.
            auto& members = _levels[static_cast<std::size_t>(depth)].members;
            bool repeated = false;
            // {"a":1,"b":2,"a":3} becomes a = 3, b = 2. The search starts at first, so it sees
            // only this object's members.
            for (std::size_t i = first; i < members.size(); ++i)
                if (members[i].first == key) {
                    members[i].second = std::move(value);  // nlohmann keeps the first position, the last value
                    repeated = true;
                    break;
                }
            if (!repeated) members.emplace_back(std::move(key), std::move(value));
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
        auto& members = _levels[static_cast<std::size_t>(depth)].members;
        out = Json::object();
        // Appending to the underlying vector skips the key search that the map's own insertion
        // makes; the loop above has already made the names unique.
        auto& map = out.get_ref<Json::object_t&>();
        map.reserve(members.size() - first);
        for (std::size_t i = first; i < members.size(); ++i)
            map.Container::emplace_back(std::move(members[i].first), std::move(members[i].second));
        // Drops the moved-from entries but keeps the capacity for the next object at this depth.
        members.resize(first);
        return true;
    }

    bool Array(Json& out, int depth) {
        if (depth > JsonReader::kMaxDepth) return false;
        ++_p;  // '['
        const std::size_t first = At(depth).items.size();
        SkipSpace();
        if (_p != _end && *_p == ']') {
            ++_p;
            out = Json::array();
            return true;
        }
        for (;;) {
            Json value;
            // An empty item, as in [1,] or [,1], reaches Number with ']' or ',' and fails there.
            if (!Value(value, depth)) return false;
            _levels[static_cast<std::size_t>(depth)].items.push_back(std::move(value));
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
        auto& items = _levels[static_cast<std::size_t>(depth)].items;
        out = Json::array();
        auto& array = out.get_ref<Json::array_t&>();
        array.reserve(items.size() - first);
        for (std::size_t i = first; i < items.size(); ++i) array.push_back(std::move(items[i]));
        items.resize(first);
        return true;
    }

    // The view may point into _buffer, which the next string overwrites, so the bytes are copied
    // out at once.
    bool String(std::string& s) {
        std::string_view view;
        if (!json_scan::ReadString(_p, _end, view, _buffer)) return false;
        s.assign(view);
        return true;
    }

    // The assigned C++ type sets nlohmann's number type, so 5 is stored unsigned, -5 signed and
    // 5.0 as a double.
    bool Number(Json& out) {
        json_scan::Number n;
        if (!json_scan::ReadNumber(_p, _end, n)) return false;
        switch (n.kind) {
        case json_scan::Number::Kind::Unsigned: out = n.u; break;
        case json_scan::Number::Kind::Signed: out = n.i; break;
        case json_scan::Number::Kind::Float: out = n.d; break;
        }
        return true;
    }
};

}  // namespace

// Each call has its own Reader, so scratch values left by a failed read go away with it. Empty
// text gives nullopt.
std::optional<Json> JsonReader::Read(std::string_view text) {
    Json out;
    Reader reader(text.data(), text.data() + text.size());
    if (!reader.Document(out)) return std::nullopt;
    return out;
}

}  // namespace engine
