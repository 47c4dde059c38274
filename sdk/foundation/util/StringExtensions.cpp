/*
 * Converts text between UTF-8, UTF-16, base64 and ASCII escapes, hashes it, and reads and prints
 * dates. Methods that work by character first turn the bytes into code points with Decode, which
 * replaces malformed input, and write UTF-8 back through Encode. Base64 and FromBase64 handle raw
 * bytes through OpenSSL; EncodeToBase64 and DecodeFromBase64 add the UTF-16 step around them. No
 * state is kept between calls, and bad input shows up as U+FFFD, empty text or MinDateTime().
 */
#include "sdk/foundation/util/StringExtensions.h"

#include <openssl/evp.h>

#include <cstdio>

namespace Halvern::Util {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// UTF-8 to code points; a malformed sequence becomes U+FFFD.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the number of continuation bytes: 110xxxxx has 1, 1110xxxx
        // has 2, 11110xxx has 3. A stray continuation byte, or 0xF8 and above, gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shifted mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3
        // continuation bytes.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        // Smallest code point that needs each sequence length; a lower value is an overlong form.
        // C0 80 yields 0, below 0x80, so it is refused, as are surrogates and values above
        // 0x10FFFF.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so C0 80 gives two U+FFFD, and a valid character
            // right after a cut sequence is still read.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Appends one code point as 1 to 4 bytes without checking it, so callers pass valid code points.
// U+20AC takes the three-byte branch and becomes E2 82 AC.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Encode(const std::u32string& cps) {
    std::string out;
    for (char32_t cp : cps) Encode(cp, out);
    return out;
}

// Code points from 0x10000 up become a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper
// bits give D83D and lower ten bits DE00. Decode lets no surrogate through, so the units pushed
// singly are whole characters.
std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    for (char32_t cp : Decode(s)) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string FromUtf16(const std::u16string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t u = s[i];
        // A high surrogate counts only with a low one right behind it, and the pair uses up two
        // units. An unpaired half becomes U+FFFD, since UTF-8 cannot carry it.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            u = 0x10000 + ((u - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            u = 0xFFFD;
        }
        Encode(u, out);
    }
    return out;
}

// The caller's buffer must hold EVP_MAX_MD_SIZE bytes. The result is raw bytes, 16 for MD5 and 32
// for SHA-256, not printable text.
std::string Digest(const EVP_MD* md, std::string_view data, unsigned int& length, unsigned char* out) {
    EVP_Digest(data.data(), data.size(), out, &length, md, nullptr);
    return std::string(reinterpret_cast<const char*>(out), length);
}

std::string Base64(const std::string& bytes) {
    // Four characters for each started group of three bytes: 32 bytes give 4 * 11 = 44.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // Length and alphabet are checked first because EVP_DecodeBlock tolerates white space around
    // the text, which would upset the padding arithmetic below.
    if (text.size() % 4 != 0) return std::nullopt;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '='))
            return std::nullopt;
    std::string out(3 * (text.size() / 4), '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // DecodeBlock counts padding as zero bytes.
    std::size_t pad = 0;
    if (!text.empty() && text.back() == '=') ++pad;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
    // "QQA=" decodes to 3 bytes with one '=', leaving the 2 real bytes 41 00.
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

std::string Two(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

StringExtensions::DateTime StringExtensions::MinDateTime() {
    // The tick count is negative, 719162 days before 1970. Ticks of 100 ns reach that far in 64
    // bits, which nanoseconds would not.
    return std::chrono::time_point_cast<Ticks>(sys_days(std::chrono::year(1) / 1 / 1));
}

std::string StringExtensions::Md5Sum(std::string_view strToEncrypt) {
    unsigned char buf[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    std::string raw = Digest(EVP_md5(), strToEncrypt, len, buf);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : raw) {
        hex += kHex[c >> 4];
        hex += kHex[c & 0xF];
    }
    return hex;
}

std::string StringExtensions::ToSha256(std::string_view strOrg) {
    unsigned char buf[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    return Base64(Digest(EVP_sha256(), strOrg, len, buf));
}

std::string StringExtensions::ConvertClassString(std::string_view inValue) {
    std::string out;
    // Starts true so that the first letter is raised too. Any kept character clears it, even a
    // digit: "a__b1_2c" becomes "AB12c".
    bool upper = true;
    for (char c : inValue) {
        if (c == '_') {
            upper = true;
            continue;
        }
        out += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        upper = false;
    }
    return out;
}

std::string StringExtensions::Short(std::string_view o, std::size_t length) {
    std::u32string cps = Decode(o);
    // Text that fits is returned byte for byte; only cut text is re-encoded. The dots come on top
    // of the length, so "HelloWorld" at 7 gives "HelloWo...".
    if (cps.size() <= length) return std::string(o);
    return Encode(cps.substr(0, length)) + "...";
}

std::string StringExtensions::EncodeToBase64(std::string_view txt) {
    std::u16string units = ToUtf16(txt);
    std::string bytes;
    for (char16_t u : units) {
        // Low byte first, whatever the machine's byte order: "A" becomes 41 00 and then "QQA=".
        // DecodeFromBase64 relies on the same order.
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    return Base64(bytes);
}

std::string StringExtensions::DecodeFromBase64(std::string_view base64) {
    auto bytes = FromBase64(base64);
    if (!bytes || bytes->size() % 2 != 0) {
        engine::Log::Warning("[StringExtensions.DecodeFromBase64] not base64 of UTF-16 text");
        return {};
    }
    std::u16string units;
    // The even size checked above keeps i + 1 in range. The casts to unsigned char stop sign
    // extension: AC 20 must give 0x20AC, not a unit with its high bits set.
    for (std::size_t i = 0; i < bytes->size(); i += 2)
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>((*bytes)[i]) |
                                              (static_cast<unsigned char>((*bytes)[i + 1]) << 8)));
    return FromUtf16(units);
}

std::string StringExtensions::Unicode(std::string_view o) { return FromUtf16(ToUtf16(o)); }

std::string StringExtensions::UTF8(std::string_view str) {
    std::string out;
    static constexpr char kHex[] = "0123456789abcdef";
    for (char16_t u : ToUtf16(str)) {
        if (u >= 32 && u <= 126) {
            out += static_cast<char>(u);
            continue;
        }
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 0xF];
    }
    return out;
}

std::string StringExtensions::Join(const std::vector<std::string>& list, std::string_view delemiter) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += delemiter;
        out += list[i];
    }
    return out;
}

std::string StringExtensions::ReplaceChar(std::string_view value,
                                          const std::function<std::optional<char32_t>(char32_t)>& callback) {
    // Without a callback or text the bytes come back untouched, malformed ones included; otherwise
    // Decode replaces those.
    if (!callback || value.empty()) return std::string(value);
    std::u32string cps = Decode(value);
    std::u32string kept;
    // The callback sees the last character first, which matters if it keeps state. Results collect
    // in reverse and are turned round at the end: dropping 'b' from "abc" collects "ca" and
    // returns "ac".
    for (std::size_t i = cps.size(); i-- > 0;)
        if (auto c = callback(cps[i])) kept.push_back(*c);
    return Encode(std::u32string(kept.rbegin(), kept.rend()));
}

StringExtensions::DateTime StringExtensions::ToDateTime(std::string_view s, std::string_view format) {
    // Parts the format does not name keep these defaults, so "09:30" read with "HH:mm" is
    // 0001-01-01 09:30:00.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    int hour12 = -1;
    int pm = -1;
    std::size_t p = 0;
    // Reads digits at p greedily up to maxDigits and fails below minDigits. With "M" both "7" and
    // "12" match; "MM" needs two digits.
    auto number = [&](std::size_t minDigits, std::size_t maxDigits, int& out) {
        std::size_t n = 0;
        int v = 0;
        while (n < maxDigits && p < s.size() && s[p] >= '0' && s[p] <= '9') v = v * 10 + (s[p++] - '0'), ++n;
        out = v;
        return n >= minDigits;
    };
    // i walks the format and p the text; each step handles one run of the same format character.
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        bool ok = true;
        switch (c) {
            case 'y':
                ok = run == 4 && number(4, 4, year);
                break;
            case 'M':
                ok = run <= 2 && number(run, 2, month);
                break;
            case 'd':
                ok = run <= 2 && number(run, 2, day);
                break;
            case 'H':
                ok = run <= 2 && number(run, 2, hour);
                break;
            case 'h':
                ok = run <= 2 && number(run, 2, hour12);
                break;
            case 'm':
                ok = run <= 2 && number(run, 2, minute);
                break;
            case 's':
                ok = run <= 2 && number(run, 2, second);
                break;
            case 'f': {
                int v = 0;
                ok = run <= 7 && number(run, run, v);
                std::int64_t scaled = v;
                // Scales the digits to 100 ns ticks: "123" under "fff" becomes 1230000, or 0.123
                // s.
                for (std::size_t k = run; k < 7; ++k) scaled *= 10;
                fraction = scaled;
                break;
            }
            case 't':
                if (run == 2 && p + 2 <= s.size() && (s.substr(p, 2) == "AM" || s.substr(p, 2) == "PM")) {
                    pm = s.substr(p, 2) == "PM";
                    p += 2;
                } else {
                    ok = false;
                }
                break;
            case '\'':
            case '"': {
                std::size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) return MinDateTime();
                std::string_view lit = format.substr(i + 1, end - i - 1);
                ok = s.substr(p, lit.size()) == lit;
                p += lit.size();
                // Jumps past the closing quote and skips the i += run below, since a run of quote
                // characters says nothing about the literal's length.
                i = end + 1;
                if (!ok) return MinDateTime();
                continue;
            }
            default:
                for (std::size_t k = 0; k < run && ok; ++k) ok = p < s.size() && s[p++] == c;
                break;
        }
        if (!ok) return MinDateTime();
        i += run;
    }
    // Text left over after the format is a mismatch.
    if (p != s.size()) return MinDateTime();
    if (hour12 >= 0) {
        if (hour12 < 1 || hour12 > 12) return MinDateTime();
        // The modulo maps 12 to 0 before the PM offset: 12 AM is 0, 12 PM is 12 and 3 PM is 15.
        // Without "tt" the hour counts as AM.
        hour = hour12 % 12 + (pm == 1 ? 12 : 0);
    }
    std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                    std::chrono::day(static_cast<unsigned>(day))};
    // Year 0 is valid to chrono, so it is refused separately; ok() catches dates such as February
    // 29 in a common year.
    if (year < 1 || !ymd.ok() || hour > 23 || minute > 59 || second > 59) return MinDateTime();
    return std::chrono::time_point_cast<Ticks>(sys_days(ymd)) + std::chrono::hours(hour) +
           std::chrono::minutes(minute) + std::chrono::seconds(second) + Ticks(fraction);
}

std::string StringExtensions::DateTimeToString(DateTime t) {
    // Rounds down rather than towards zero, so times before 1970 keep a positive time of day: one
    // tick before 1970 prints as 1969/12/31 23:59:59. Fractions of a second are dropped.
    auto dayPoint = std::chrono::floor<days>(t);
    std::chrono::year_month_day ymd{dayPoint};
    std::chrono::hh_mm_ss<Ticks> hms{t - dayPoint};
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04d", static_cast<int>(ymd.year()));
    return std::string(buf) + "/" + Two(static_cast<int>(static_cast<unsigned>(ymd.month()))) + "/" +
           Two(static_cast<int>(static_cast<unsigned>(ymd.day()))) + " " + Two(static_cast<int>(hms.hours().count())) +
           ":" + Two(static_cast<int>(hms.minutes().count())) + ":" + Two(static_cast<int>(hms.seconds().count()));
}

}  // namespace Halvern::Util
