/*
 * Holds the engine's JSON readers to nlohmann's behaviour, with nlohmann's own parse as the
 * reference. Valid text must give the same tree from the fast reader, the tape and ParseJson;
 * invalid text must be refused, with ParseJson giving nlohmann's message. Fixed lists cover known
 * edge cases, and seeded random documents, intact and damaged, cover combinations of them. A NUL
 * byte after a value is tested separately, with a message of its own.
 */
#include "engine/io/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>

#include "engine/core/Reflect.h"
#include "engine/io/JsonReader.h"
#include "engine/io/JsonTape.h"
#include "engine/io/JsonText.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

// == treats 5, 5u and 5.0 as equal and -0.0 as 0.0; this does not.
::testing::AssertionResult SameTree(const Json& a, const Json& b, const std::string& path = "$") {
    // Checking the type first is what separates 5 from 5.0; after it, the branches below can
    // assume both sides are alike.
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << path << ": " << a.type_name() << " vs " << b.type_name() << " ("
                                             << a.dump() << " vs " << b.dump() << ")";
    switch (a.type()) {
    case Json::value_t::object: {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << path << ": object sizes differ";
        // The second iterator has no end check of its own; the equal sizes guarantee that it
        // cannot run out first.
        auto ib = b.begin();
        for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib) {
            // Members are compared by position instead of being looked up, so a different member
            // order fails too.
            if (ia.key() != ib.key())
                return ::testing::AssertionFailure() << path << ": key '" << ia.key() << "' vs '" << ib.key() << "'";
            if (auto r = SameTree(*ia, *ib, path + "." + ia.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    case Json::value_t::array:
        if (a.size() != b.size()) return ::testing::AssertionFailure() << path << ": array sizes differ";
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto r = SameTree(a[i], b[i], path + "[" + std::to_string(i) + "]"); !r) return r;
        return ::testing::AssertionSuccess();
    case Json::value_t::number_float:
        // Comparing bits tells 0.0 from -0.0, which differ in the sign bit alone, and allows no
        // rounding difference.
        if (std::bit_cast<std::uint64_t>(a.get<double>()) != std::bit_cast<std::uint64_t>(b.get<double>()))
            return ::testing::AssertionFailure() << path << ": " << a.dump() << " vs " << b.dump();
        return ::testing::AssertionSuccess();
    default:
        if (a != b) return ::testing::AssertionFailure() << path << ": " << a.dump() << " vs " << b.dump();
        return ::testing::AssertionSuccess();
    }
}

// The tape read in place, value by value, against the tree nlohmann builds.
::testing::AssertionResult TapeMatches(const JsonTape::Value& v, const Json& j, const std::string& path = "$") {
    if (std::string(v.KindName()) != JsonKindName(j))
        return ::testing::AssertionFailure() << path << ": " << v.KindName() << " vs " << JsonKindName(j);
    if (j.is_object()) {
        // Only fewer members is an error: the tape may still hold repeated keys that the tree has
        // merged. For {"a":1,"a":2} the tree has one member.
        if (v.Size() < j.size()) return ::testing::AssertionFailure() << path << ": fewer members";
        for (auto it = j.begin(); it != j.end(); ++it) {
            // With repeated keys Find must give the last value, as the tree does: 3 for "a" in
            // {"a":1,"b":2,"a":3}.
            const JsonTape::Value m = v.Find(it.key());
            if (!m) return ::testing::AssertionFailure() << path << ": no member '" << it.key() << "'";
            if (auto r = TapeMatches(m, *it, path + "." + it.key()); !r) return r;
        }
    } else if (j.is_array()) {
        if (v.Size() != j.size()) return ::testing::AssertionFailure() << path << ": array sizes differ";
        std::size_t i = 0;
        ::testing::AssertionResult all = ::testing::AssertionSuccess();
        v.ForEachItem([&](const JsonTape::Value& item) {
            // The visitor has no way to stop the loop, so later items are skipped once one has
            // failed, which keeps the first message. The index advances regardless, to stay in
            // step with the items.
            if (all) all = TapeMatches(item, j[i], path + "[" + std::to_string(i) + "]");
            ++i;
        });
        return all;
    } else if (j.is_string()) {
        if (v.Text() != j.get<std::string>()) return ::testing::AssertionFailure() << path << ": string differs";
    } else if (j.is_number()) {
        // Numbers are compared as doubles here, so this does not tell integer types apart; the
        // ToJson comparison in ExpectReadLikeNlohmann does.
        if (std::bit_cast<std::uint64_t>(v.Number()) != std::bit_cast<std::uint64_t>(j.get<double>()))
            return ::testing::AssertionFailure() << path << ": " << v.Number() << " vs " << j.dump();
    } else if (j.is_boolean() && v.Bool() != j.get<bool>()) {
        return ::testing::AssertionFailure() << path << ": boolean differs";
    }
    return ::testing::AssertionSuccess();
}

// The fast reader must take the text itself (not lean on the fallback) and agree with nlohmann;
// so must the tape, both read in place and turned into a tree.
void ExpectReadLikeNlohmann(const std::string& text) {
    SCOPED_TRACE(text.size() < 300 ? text : text.substr(0, 300) + "...");
    // This parse throws on invalid text, so callers must pass only text that nlohmann accepts.
    const Json expected = Json::parse(text);
    auto fast = JsonReader::Read(text);
    // ParseJson alone could hide a refusal by falling back to nlohmann, so the fast reader is
    // called directly first.
    ASSERT_TRUE(fast) << "the fast reader turned down valid JSON";
    EXPECT_TRUE(SameTree(*fast, expected));
    EXPECT_TRUE(*fast == expected);
    // Equal dumps also cover member order and the way numbers are printed.
    EXPECT_EQ(fast->dump(), expected.dump());
    auto viaParse = ParseJson(text);
    ASSERT_TRUE(viaParse);
    EXPECT_TRUE(SameTree(*viaParse, expected));
    auto tape = JsonTape::Read(text);
    ASSERT_TRUE(tape) << "the tape turned down valid JSON";
    EXPECT_TRUE(SameTree(tape->Root().ToJson(), expected));
    EXPECT_TRUE(TapeMatches(tape->Root(), expected));
}

// An empty result means nlohmann accepted the text; callers use that as the test for validity.
std::string NlohmannError(const std::string& text) {
    try {
        const Json parsed = Json::parse(text);
        (void)parsed;
    } catch (const Json::exception& e) {
        return e.what();
    }
    return {};
}

TEST(Json, ReadsTrickyDocumentsExactlyAsNlohmann) {
    // The long integers sit on both sides of the 64-bit limits: 9223372036854775807 is the largest
    // signed value and 18446744073709551615 the largest unsigned one. Past them a number becomes a
    // double. 2.4e-324 is less than half the smallest double, about 4.9e-324, so it reads as zero.
    const std::string cases[] = {
        // scalars at the root and their number types
        "0", "-0", "7", "-7", "0.0", "-0.0", "1.5", "-1.5e-3", "1E5", "1e+5", "2.5E-300", "123456789012345678",
        "9223372036854775807", "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
        "18446744073709551615", "18446744073709551616", "123456789012345678901234567890", "1e308", "1.7976931348623157e308",
        "4.9e-324", "2.4e-324", "1e-400", "-1e-400", "0.1", "0.30000000000000004", "3.141592653589793238462643383279",
        "true", "false", "null", R"("")",
        // strings: escapes, \u, surrogate pairs, raw UTF-8 of each length
        R"("a\"b\\c\/d\be\ff\ng\rh\ti")", R"("\u0000x")", R"("\u00e9\u00E9\u20AC\uFFFF")", R"("\ud83d\ude00 \uD834\uDD1E")",
        "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xED\x9F\xBF \xEE\x80\x80 \xF4\x8F\xBF\xBF\"",
        R"("a long string with no escapes at all, long enough to cross several eight-byte words")",
        R"("escape at the very end of a long run of plain text \n")", R"("\\\\\\")", R"("\"")",
        // containers
        "[]", "{}", "[[]]", "[{}]", R"({"a":{}})", R"([1,[2,[3,[4,[]]]]])", R"({"a":[{"b":{"c":[null,true,false]}}]})",
        R"({"z":1,"a":2,"m":3})", R"({"":0,"\u0000":1})",
        // duplicate keys: first position, last value, also when the types differ
        R"({"a":1,"b":2,"a":3})", R"({"a":{"x":1},"b":0,"a":[1,2]})", R"({"k":1,"k":2,"k":"three"})",
        R"([{"a":1,"a":2},{"a":3}])",
        // whitespace
        " \t\r\n[ 1 ,\n\t2 ]\r\n ", "{ \"a\" : 1 , \"b\" :[ ] }", "\n\n\n{}\n",
        // a byte order mark at the start
        "\xEF\xBB\xBF{\"a\":1}", "\xEF\xBB\xBF 5",
    };
    for (const std::string& text : cases) ExpectReadLikeNlohmann(text);
}

TEST(Json, RejectsWhatNlohmannRejectsWithTheSameMessage) {
    // The sized string keeps its NUL inside the quotes. Several UTF-8 cases are well-formed in
    // shape yet forbidden: overlong forms, encoded surrogates and values above U+10FFFF.
    const std::string cases[] = {
        "", " ", "[1,]", R"({"a":1,})", "[,1]", "{,}", "// c\n1", "/* c */ 1", "[1 2]", R"({"a" 1})", R"({"a":})",
        R"({1:2})", "{'a':1}", "[1]x", "1 2", "{}}", "[", "{", "[1", R"({"a":1)", "01", "-01", "00", "1.", ".5", "-",
        "1e", "1e+", "+1", "-a", "0x10", "1.5.2", "NaN", "Infinity", "-Infinity", "tru", "nul", "True", "nulll",
        "1e400", "-1e400", "[1e309]", "\"abc", "\"a\nb\"", "\"a\tb\"", "\"\x01\"", std::string("\"a\0b\"", 5),
        R"("\x")", R"("\u12")", R"("\u12G4")", R"("\ud800")", R"("\ud800x")", R"("\ud800\u0041")", R"("\udc00")",
        R"("\ud83d\ud83d")", R"("\)", "\"\xC3\"", "\"\xC3(\"", "\"\x80\"", "\"\xC0\xAF\"", "\"\xE0\x80\xAF\"",
        "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\xFF\"", "\xEF\xBB{}", " \xEF\xBB\xBF{}",
        "\xC3\xA9", "[1,\n  2,\n  ]",
        // the same faults deep inside long runs of plain text, which are scanned a word at a time
        "\"0123456789abcdef\x1f" "0123456789abcdef\"", "\"0123456789abcdef\n0123\"", "\"0123456789abcdef\xC0\xAF" "456789\"",
        "\"0123456789abcdef\xED\xBF\xBF" "456789\"", "\"0123456789abcdef\\q0123456789\"",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const std::string expected = NlohmannError(text);
        // Guards the list itself: a text that nlohmann accepts does not belong here.
        ASSERT_FALSE(expected.empty()) << "nlohmann takes this text";
        EXPECT_FALSE(JsonReader::Read(text));
        EXPECT_FALSE(JsonTape::Read(text));
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error));
        EXPECT_EQ(error, expected);
    }
    std::string error;
    ASSERT_FALSE(ParseJson("{\n  \"a\": 1,\n  \"b\": [1,]\n}", &error));
    // The trailing comma is in the third line, after two line breaks, so the message must count
    // lines from 1.
    EXPECT_THAT(error, HasSubstr("line 3, column"));
}

TEST(Json, NestingPastTheCapGoesToNlohmannWhichStillReadsIt) {
    // A depth of 2 gives "[[1]]".
    const auto nested = [](int depth) { return std::string(static_cast<std::size_t>(depth), '[') + "1" + std::string(static_cast<std::size_t>(depth), ']'); };
    // The cap itself is still within reach of both fast readers; one level more is refused by both
    // and left to ParseJson's fallback.
    ExpectReadLikeNlohmann(nested(JsonReader::kMaxDepth));
    const std::string deep = nested(JsonReader::kMaxDepth + 1);
    EXPECT_FALSE(JsonReader::Read(deep));
    EXPECT_FALSE(JsonTape::Read(deep)) << "the tape has the same cap, and its callers the same fallback";
    auto doc = ParseJson(deep);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(SameTree(*doc, Json::parse(deep)));
    std::string error;
    // Dropping the first bracket leaves 4999 openers for 5000 closers, so the fault comes at the
    // very end, far past the cap.
    EXPECT_FALSE(ParseJson(nested(5000).substr(1), &error));
    EXPECT_EQ(error, NlohmannError(nested(5000).substr(1)));
}

// Writes JSON text directly, with the variety of forms a hand-written file can have.
class Generator {
public:
    // A fixed seed repeats the same documents on each run with the same standard library, so a
    // failure can be reproduced.
    explicit Generator(std::uint32_t seed) : _rng(seed) {}

    std::string Document() {
        std::string s;
        Space(s);
        Value(s, 0);
        Space(s);
        return s;
    }

private:
    std::mt19937 _rng;

    // Gives 0 to n - 1, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }

    void Space(std::string& s) {
        static const char kSpace[] = {' ', '\t', '\n', '\r'};
        // Two times in three nothing is written; otherwise one to three whitespace characters.
        if (Pick(3)) return;
        for (int n = Pick(3) + 1; n > 0; --n) s += kSpace[Pick(4)];
    }

    void Digits(std::string& s, int n, bool leadingNonZero) {
        // JSON forbids a leading zero in a longer integer, so the first digit can be limited to 1
        // to 9.
        for (int i = 0; i < n; ++i) s += static_cast<char>('0' + (i == 0 && leadingNonZero ? 1 + Pick(9) : Pick(10)));
    }

    void Number(std::string& s) {
        if (Pick(2)) s += '-';
        switch (Pick(6)) {
        case 0: s += '0'; break;
        case 1: Digits(s, 19 + Pick(3), true); break;  // near and past the 64-bit limits
        default: Digits(s, 1 + Pick(8), true); break;
        }
        if (Pick(3) == 0) {
            s += '.';
            // At least one digit, because a point with nothing after it is invalid.
            Digits(s, 1 + Pick(18), false);
        }
        if (Pick(4) == 0) {
            s += Pick(2) ? 'e' : 'E';
            // 0 writes no sign, 1 a plus and 2 a minus.
            if (int sign = Pick(3); sign) s += sign == 1 ? '+' : '-';
            // up to 299 keeps even 99999999e+299 finite; from 300 down to -399 tests tiny ones
            s += std::to_string(Pick(3) == 0 ? Pick(400) : Pick(30));
        }
    }

    void Char(std::string& s) {
        switch (Pick(12)) {
        case 0: {
            static const char* const kEscapes[] = {"\\\"", "\\\\", "\\/", "\\b", "\\f", "\\n", "\\r", "\\t"};
            s += kEscapes[Pick(8)];
            break;
        }
        case 1: {
            char buf[8];
            // Mostly ASCII, control characters included, which are allowed when escaped. The wider
            // range stops below 0xD800, so no lone surrogate is written.
            const int cp = Pick(3) ? Pick(0x80) : Pick(0xD800);
            std::snprintf(buf, sizeof buf, Pick(2) ? "\\u%04x" : "\\u%04X", cp);
            s += buf;
            break;
        }
        case 2: {
            char buf[16];
            // A high half from D800 to DBFF must be followed by a low half from DC00 to DFFF. The
            // pair takes 12 characters plus the terminator, within the 16 bytes.
            std::snprintf(buf, sizeof buf, "\\u%04x\\u%04x", 0xD800 + Pick(0x400), 0xDC00 + Pick(0x400));
            s += buf;
            break;
        }
        case 3: {
            static const char* const kUtf8[] = {"\xC3\xA9", "\xD0\x96", "\xE2\x82\xAC", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80",
                                                "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "\xEF\xBF\xBD"};
            s += kUtf8[Pick(8)];
            break;
        }
        default: {
            // Covers the printable characters from space to '~'. A raw quote or backslash would
            // break the string, so one is swapped for a letter and the other is escaped.
            const char c = static_cast<char>(' ' + Pick(95));
            if (c == '"') s += 'q';
            else if (c == '\\') s += "\\\\";
            else s += c;
        }
        }
    }

    // The length counts calls to Char, not bytes: one call can add up to 12, as a surrogate pair
    // does.
    void String(std::string& s, int length) {
        s += '"';
        for (int i = 0; i < length; ++i) Char(s);
        s += '"';
    }

    void Value(std::string& s, int depth) {
        // From depth 6 on the choice is 2 to 6, which leaves out objects and arrays, so the
        // recursion ends.
        const int kind = depth >= 6 ? 2 + Pick(5) : Pick(7);
        switch (kind) {
        case 0: {
            s += '{';
            Space(s);
            const int n = Pick(6);
            for (int i = 0; i < n; ++i) {
                // The comma operator puts both steps under the if. Writing the separator before
                // every member but the first avoids a trailing comma.
                if (i) s += ',', Space(s);
                if (Pick(3)) s += "\"k" + std::to_string(Pick(4)) + "\"";  // a small pool: repeats happen
                else String(s, Pick(6));
                Space(s);
                s += ':';
                Space(s);
                Value(s, depth + 1);
                Space(s);
            }
            s += '}';
            break;
        }
        case 1: {
            s += '[';
            Space(s);
            const int n = Pick(6);
            for (int i = 0; i < n; ++i) {
                if (i) s += ',', Space(s);
                Value(s, depth + 1);
                Space(s);
            }
            s += ']';
            break;
        }
        case 2: String(s, Pick(3) ? Pick(8) : Pick(40)); break;
        // Two of the seven kinds lead here, so numbers come up twice as often as strings.
        case 3:
        case 4: Number(s); break;
        default: {
            static const char* const kWords[] = {"true", "false", "null"};
            s += kWords[Pick(3)];
        }
        }
    }
};

TEST(Json, RandomDocumentsReadExactlyAsNlohmann) {
    Generator gen(20240611u);
    int checked = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = gen.Document();
        // The generator may write a number too big for a double; nlohmann rejects those.
        if (!NlohmannError(text).empty()) {
            EXPECT_FALSE(JsonReader::Read(text)) << text;
            EXPECT_FALSE(JsonTape::Read(text)) << text;
            continue;
        }
        ExpectReadLikeNlohmann(text);
        // Stops at the first bad document, so the log is not flooded by thousands of similar
        // failures.
        if (HasFailure()) return;
        ++checked;
    }
    // Keeps the test from passing emptily if the generator began to produce mostly numbers that
    // overflow.
    EXPECT_GT(checked, 2500);
}

// Damaged copies of valid documents: the fast reader takes exactly the ones nlohmann takes.
TEST(Json, DamagedDocumentsAreTakenOnlyWhenNlohmannTakesThem) {
    Generator gen(7u);
    // A second random source picks the damage, so changing how texts are damaged leaves the
    // generated documents as they were.
    std::mt19937 rng(99u);
    // Structural characters, pieces of numbers and escapes, a raw control byte, and UTF-8 bytes
    // that are invalid alone: \x80 is a continuation without a start, \xC3 a start without its
    // continuation.
    static const char kBytes[] = {',', ']', '}', '[', '{', '"', '\\', ':', '0', '-', '.', 'e', ' ', '\x01', '\x80', '\xC3', 'x'};
    int rejected = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = gen.Document();
        // size() - 1 would wrap around for an empty text.
        if (text.empty()) continue;
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng);
        switch (rng() % 3) {
        case 0: text.erase(at, 1); break;
        case 1: text.insert(at, 1, kBytes[rng() % sizeof kBytes]); break;
        default: text[at] = kBytes[rng() % sizeof kBytes]; break;
        }
        SCOPED_TRACE(text);
        const std::string error = NlohmannError(text);
        auto fast = JsonReader::Read(text);
        // Damage does not always make a text invalid: removing a space or changing a digit can
        // leave it well-formed. So nlohmann decides which branch applies.
        if (!error.empty()) {
            ++rejected;
            EXPECT_FALSE(fast);
            EXPECT_FALSE(JsonTape::Read(text));
            std::string mine;
            EXPECT_FALSE(ParseJson(text, &mine));
            EXPECT_EQ(mine, error);
        } else {
            ASSERT_TRUE(fast);
            EXPECT_TRUE(SameTree(*fast, Json::parse(text)));
            auto tape = JsonTape::Read(text);
            ASSERT_TRUE(tape);
            EXPECT_TRUE(SameTree(tape->Root().ToJson(), *fast));
        }
        if (HasFailure()) return;
    }
    // Makes sure a good share of the damage really produced invalid text.
    EXPECT_GT(rejected, 1000);
}

TEST(Json, ANulByteAnywhereIsRefusedByAllThreeReaders) {
    // nlohmann takes a NUL outside a string as the end of input and would read the first text as
    // 5, so it cannot serve as the reference here. The explicit lengths keep the NULs in the
    // texts.
    const std::string cases[] = {std::string("5\0", 2), std::string("{}\0", 3), std::string("[1]\0x", 5),
                                 std::string("\"a\"\0\0", 5), std::string("{\"a\": 1}\n\0", 10)};
    for (const std::string& text : cases) {
        // PrintToString makes the NUL visible in the trace.
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_FALSE(JsonReader::Read(text));
        EXPECT_FALSE(JsonTape::Read(text));
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error));
        EXPECT_THAT(error, HasSubstr("NUL byte"));
        std::string textError;
        EXPECT_FALSE(JsonText::Parse(text, &textError));
        EXPECT_THAT(textError, HasSubstr("NUL byte"));
    }
    std::string error;
    ParseJson(std::string("{\"a\": 1}\n\0", 10), &error);
    EXPECT_THAT(error, HasSubstr("line 2, column 1"));
}

}  // namespace
}  // namespace engine::test
