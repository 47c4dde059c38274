/*
 * Reads JSON strings and numbers straight from the text, moving the caller's pointer past them.
 * ReadString jumps over plain bytes eight at a time, checks each UTF-8 sequence and copies into
 * the buffer only once an escape turns up. ReadNumber checks the JSON grammar first, then converts
 * to the narrowest fitting kind: integer if possible, else double, with strtod for values outside
 * a double's range. After a false the pointer may or may not have moved, so callers must give up.
 */
#include "engine/io/JsonScan.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine::json_scan {
namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// Non-zero exactly when some byte of v is 0: 0x00 - 0x01 borrows to 0xFF and keeps its top bit,
// while 0x41 gives 0x40 and loses it. A borrow may also mark a byte above a real zero, so the
// result says whether there is one, not where.
constexpr std::uint64_t HasZeroByte(std::uint64_t v) { return (v - kOnes) & ~v & kHighs; }

// True for the bytes that end the plain run of a string: '"', '\\', controls and non-ASCII.
constexpr bool Special(unsigned char c) { return c == '"' || c == '\\' || c < 0x20 || c >= 0x80; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// 0xE9 becomes C3 A9 and 0x20AC becomes E2 82 AC. Surrogates must be joined before the call, as
// they are not checked here.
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

// Skips the plain bytes of a string and stops at the first special one (or the end).
const char* ScanPlain(const char* q, const char* end) {
    while (end - q >= 8) {
        std::uint64_t v;
        std::memcpy(&v, q, 8);
        // XOR with a repeated character turns its matches into zero bytes; the last term finds
        // bytes below 0x20. The word only tells that a special byte is among the eight, so the
        // byte loop below finds its place, whatever the byte order of the machine.
        const std::uint64_t stop = (v & kHighs) | HasZeroByte(v ^ (kOnes * '"')) | HasZeroByte(v ^ (kOnes * '\\')) |
                                   ((v - kOnes * 0x20) & ~v & kHighs);
        if (stop) break;
        q += 8;
    }
    while (q != end && !Special(static_cast<unsigned char>(*q))) ++q;
    return q;
}


// One well-formed UTF-8 sequence at q (the byte ranges nlohmann accepts); its length or 0.
std::size_t Utf8Length(const char* q, const char* end) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(q[i]); };
    const auto in = [](unsigned char c, unsigned char lo, unsigned char hi) { return c >= lo && c <= hi; };
    const std::size_t left = static_cast<std::size_t>(end - q);
    const unsigned char c = at(0);
    // C0 and C1 are left out, as they could only start an overlong form of an ASCII character.
    if (in(c, 0xC2, 0xDF)) return left >= 2 && in(at(1), 0x80, 0xBF) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3) return 0;
        // After E0 a lower second byte would be an overlong form; after ED a higher one would
        // encode a surrogate (D800 to DFFF).
        const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = c == 0xED ? 0x9F : 0xBF;
        return in(at(1), lo, hi) && in(at(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4) return 0;
        // After F0 a lower second byte would be overlong; after F4 a higher one would pass 10FFFF,
        // the last code point.
        const unsigned char lo = c == 0xF0 ? 0x90 : 0x80;
        const unsigned char hi = c == 0xF4 ? 0x8F : 0xBF;
        return in(at(1), lo, hi) && in(at(2), 0x80, 0xBF) && in(at(3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}


bool Hex4(const char* q, const char* end, std::uint32_t& out) {
    if (end - q < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
        const int d = HexDigit(q[i]);
        if (d < 0) return false;
        out = out << 4 | static_cast<std::uint32_t>(d);
    }
    return true;
}


bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool SlowDouble(const char* start, const char* end, double& d);

}  // namespace

bool ReadString(const char*& p, const char* end, std::string_view& out, std::string& s) {
    s.clear();
    bool escaped = false;
    ++p;  // '"'
    // run marks the start of the bytes not yet copied to s; p stays at the first content byte
    // until the string ends.
    const char* run = p;
    const char* q = p;
    for (;;) {
        q = ScanPlain(q, end);
        if (q == end) return false;
        const auto c = static_cast<unsigned char>(*q);
        if (c == '"') {
            // Without escapes nothing was copied and out views the text itself. With them s holds
            // all but the last run, and out is valid only until the buffer changes.
            if (escaped) {
                s.append(run, q);
                out = s;
            } else {
                out = std::string_view(p, static_cast<std::size_t>(q - p));
            }
            p = q + 1;
            return true;
        }
        if (c >= 0x80) {
            const std::size_t n = Utf8Length(q, end);
            if (!n) return false;
            // The sequence stays part of the current run, so run does not move.
            q += n;
            continue;
        }
        if (c != '\\') return false;  // a control character
        escaped = true;
        s.append(run, q);
        if (end - q < 2) return false;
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
            if (!Hex4(q + 2, end, cp)) return false;
            q += 4;
            // A low surrogate with no high one before it stands for no character.
            if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                std::uint32_t low;
                // q has moved on by 4, so q[2] and q[3] are the two bytes after the first four
                // digits, where the second escape must start.
                if (end - q < 4 || q[2] != '\\' || q[3] != 'u' || !Hex4(q + 4, end, low)) return false;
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

bool ReadNumber(const char*& p, const char* end, Number& out) {
    const char* start = p;
    const char* q = p;
    if (q != end && *q == '-') ++q;
    if (q == end || !IsDigit(*q)) return false;
    // A leading zero stands alone: "01" ends after the 0, and the caller then fails on the 1.
    if (*q == '0') {
        ++q;
    } else {
        while (q != end && IsDigit(*q)) ++q;
    }
    bool integral = true;
    if (q != end && *q == '.') {
        ++q;
        if (q == end || !IsDigit(*q)) return false;
        while (q != end && IsDigit(*q)) ++q;
        integral = false;
    }
    if (q != end && (*q == 'e' || *q == 'E')) {
        ++q;
        if (q != end && (*q == '+' || *q == '-')) ++q;
        if (q == end || !IsDigit(*q)) return false;
        while (q != end && IsDigit(*q)) ++q;
        integral = false;
    }
    p = q;
    // An integer that does not fit falls through to double: 18446744073709551615 stays unsigned,
    // 18446744073709551616 becomes a double.
    if (integral) {
        if (*start == '-') {
            std::int64_t v = 0;
            if (std::from_chars(start, q, v).ec == std::errc()) {
                out.kind = Number::Kind::Signed;
                out.i = v;
                return true;
            }
        } else {
            std::uint64_t v = 0;
            if (std::from_chars(start, q, v).ec == std::errc()) {
                out.kind = Number::Kind::Unsigned;
                out.u = v;
                return true;
            }
        }
    }
    double d = 0;
    const auto r = std::from_chars(start, q, d);
    // from_chars reports too large and too small alike and leaves d unset, so strtod has to tell
    // them apart: 1e-400 gives 0 and is kept, 1e400 gives infinity and is refused.
    if (r.ec == std::errc::result_out_of_range) {
        if (!SlowDouble(start, q, d)) return false;
    } else if (r.ec != std::errc() || r.ptr != q) {
        return false;
    }
    out.kind = Number::Kind::Float;
    out.d = d;
    return true;
}

namespace {

// Numbers out of a double's range: strtod decides as it does for nlohmann (tiny ones round
// to zero or a subnormal); infinite ones are a mistake.
bool SlowDouble(const char* start, const char* end, double& d) {
    std::string text(start, end);
    // strtod expects the decimal point of the current C locale, which may be a comma, while JSON
    // text has '.'.
    const char point = *std::localeconv()->decimal_point;
    for (char& c : text)
        if (c == '.') c = point;
    char* stop = nullptr;
    d = std::strtod(text.c_str(), &stop);
    return stop == text.c_str() + text.size() && std::isfinite(d);
}

}  // namespace
}  // namespace engine::json_scan
