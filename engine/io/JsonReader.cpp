#include "engine/io/JsonReader.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

constexpr std::uint64_t HasZeroByte(std::uint64_t v) { return (v - kOnes) & ~v & kHighs; }

// True for the bytes that end the plain run of a string: '"', '\\', controls and non-ASCII.
constexpr bool Special(unsigned char c) { return c == '"' || c == '\\' || c < 0x20 || c >= 0x80; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendUtf8(std::string& s, std::uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

class Reader {
public:
    Reader(const char* begin, const char* end) : _p(begin), _end(end) {}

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
        std::vector<std::pair<std::string, Json>> members;
        std::vector<Json> items;
    };

    const char* _p;
    const char* _end;
    std::vector<Level> _levels;

    void SkipSpace() {
        while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
    }

    bool Literal(const char* word, std::size_t n) {
        if (static_cast<std::size_t>(_end - _p) < n || std::memcmp(_p, word, n) != 0) return false;
        _p += n;
        return true;
    }

    bool Value(Json& out, int depth) {
        if (_p == _end) return false;
        switch (*_p) {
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
        auto& map = out.get_ref<Json::object_t&>();
        map.reserve(members.size() - first);
        for (std::size_t i = first; i < members.size(); ++i)
            map.Container::emplace_back(std::move(members[i].first), std::move(members[i].second));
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

    // Skips the plain bytes of a string and stops at the first special one (or the end).
    const char* ScanPlain(const char* q) const {
        while (_end - q >= 8) {
            std::uint64_t v;
            std::memcpy(&v, q, 8);
            const std::uint64_t stop = (v & kHighs) | HasZeroByte(v ^ (kOnes * '"')) | HasZeroByte(v ^ (kOnes * '\\')) |
                                       ((v - kOnes * 0x20) & ~v & kHighs);
            if (stop) break;
            q += 8;
        }
        while (q != _end && !Special(static_cast<unsigned char>(*q))) ++q;
        return q;
    }

    // One well-formed UTF-8 sequence at q (the byte ranges nlohmann accepts); its length or 0.
    std::size_t Utf8Length(const char* q) const {
        const auto at = [&](std::size_t i) { return static_cast<unsigned char>(q[i]); };
        const auto in = [](unsigned char c, unsigned char lo, unsigned char hi) { return c >= lo && c <= hi; };
        const std::size_t left = static_cast<std::size_t>(_end - q);
        const unsigned char c = at(0);
        if (in(c, 0xC2, 0xDF)) return left >= 2 && in(at(1), 0x80, 0xBF) ? 2 : 0;
        if (c >= 0xE0 && c <= 0xEF) {
            if (left < 3) return 0;
            const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80;
            const unsigned char hi = c == 0xED ? 0x9F : 0xBF;
            return in(at(1), lo, hi) && in(at(2), 0x80, 0xBF) ? 3 : 0;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            if (left < 4) return 0;
            const unsigned char lo = c == 0xF0 ? 0x90 : 0x80;
            const unsigned char hi = c == 0xF4 ? 0x8F : 0xBF;
            return in(at(1), lo, hi) && in(at(2), 0x80, 0xBF) && in(at(3), 0x80, 0xBF) ? 4 : 0;
        }
        return 0;
    }

    bool Hex4(const char* q, std::uint32_t& out) const {
        if (_end - q < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = HexDigit(q[i]);
            if (d < 0) return false;
            out = out << 4 | static_cast<std::uint32_t>(d);
        }
        return true;
    }

    bool String(std::string& s) {
        ++_p;  // '"'
        const char* run = _p;
        const char* q = _p;
        for (;;) {
            q = ScanPlain(q);
            if (q == _end) return false;
            const auto c = static_cast<unsigned char>(*q);
            if (c == '"') {
                s.append(run, q);
                _p = q + 1;
                return true;
            }
            if (c >= 0x80) {
                const std::size_t n = Utf8Length(q);
                if (!n) return false;
                q += n;
                continue;
            }
            if (c != '\\') return false;  // a control character
            s.append(run, q);
            if (_end - q < 2) return false;
            switch (q[1]) {
            case '"': s += '"'; break;
            case '\\': s += '\\'; break;
            case '/': s += '/'; break;
            case 'b': s += '\b'; break;
            case 'f': s += '\f'; break;
            case 'n': s += '\n'; break;
            case 'r': s += '\r'; break;
            case 't': s += '\t'; break;
            case 'u': {
                std::uint32_t cp;
                if (!Hex4(q + 2, cp)) return false;
                q += 4;
                if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    std::uint32_t low;
                    if (_end - q < 4 || q[2] != '\\' || q[3] != 'u' || !Hex4(q + 4, low)) return false;
                    if (low < 0xDC00 || low > 0xDFFF) return false;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    q += 6;
                }
                AppendUtf8(s, cp);
                break;
            }
            default: return false;
            }
            q += 2;
            run = q;
        }
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    bool Number(Json& out) {
        const char* start = _p;
        const char* q = _p;
        if (q != _end && *q == '-') ++q;
        if (q == _end || !IsDigit(*q)) return false;
        if (*q == '0') {
            ++q;
        } else {
            while (q != _end && IsDigit(*q)) ++q;
        }
        bool integral = true;
        if (q != _end && *q == '.') {
            ++q;
            if (q == _end || !IsDigit(*q)) return false;
            while (q != _end && IsDigit(*q)) ++q;
            integral = false;
        }
        if (q != _end && (*q == 'e' || *q == 'E')) {
            ++q;
            if (q != _end && (*q == '+' || *q == '-')) ++q;
            if (q == _end || !IsDigit(*q)) return false;
            while (q != _end && IsDigit(*q)) ++q;
            integral = false;
        }
        _p = q;
        if (integral) {
            if (*start == '-') {
                std::int64_t v = 0;
                if (std::from_chars(start, q, v).ec == std::errc()) {
                    out = v;
                    return true;
                }
            } else {
                std::uint64_t v = 0;
                if (std::from_chars(start, q, v).ec == std::errc()) {
                    out = v;
                    return true;
                }
            }
        }
        double d = 0;
        const auto r = std::from_chars(start, q, d);
        if (r.ec == std::errc::result_out_of_range) {
            if (!SlowDouble(start, q, d)) return false;
        } else if (r.ec != std::errc() || r.ptr != q) {
            return false;
        }
        out = d;
        return true;
    }

    // Numbers out of a double's range: strtod decides as it does for nlohmann (tiny ones round
    // to zero or a subnormal); infinite ones are a mistake.
    static bool SlowDouble(const char* start, const char* end, double& d) {
        std::string text(start, end);
        const char point = *std::localeconv()->decimal_point;
        for (char& c : text)
            if (c == '.') c = point;
        char* stop = nullptr;
        d = std::strtod(text.c_str(), &stop);
        return stop == text.c_str() + text.size() && std::isfinite(d);
    }
};

}  // namespace

std::optional<Json> JsonReader::Read(std::string_view text) {
    Json out;
    Reader reader(text.data(), text.data() + text.size());
    if (!reader.Document(out)) return std::nullopt;
    return out;
}

}  // namespace engine
