/*
 * Checks the text helpers: digests, Base64, small string edits, dates, and copying between JSON
 * and a reflected struct. The struct tests go through the field list in Sample::Reflect, so a
 * field's type decides how its text is read and whether it is read at all. The fields start with
 * unusual values, which lets a test see what a decode left alone. Refused input is seen through a
 * fixed result, such as an empty string or the minimum date, and sometimes through a log entry as
 * well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonText.h"
#include "engine/testing/WorldFixture.h"
#include "sdk/foundation/util/StringExtensions.h"

namespace {

using Halvern::Util::StringExtensions;
using SE = StringExtensions;

// The values are single bits, so names can be combined: Calm and Wild together make 5, which has
// no name of its own.
enum class Mood { None = 0, Calm = 1, Loud = 2, Wild = 4 };

struct Sample {
    static constexpr const char* kTypeName = "tests.Sample";
    template <class B>
    static void Reflect(B& b) {
        // The order of these calls is the order of the fields in the encoded and described output.
        b.Field("flag", &Sample::flag)
            .Field("count", &Sample::count)
            .Field("big", &Sample::big)
            .Field("ratio", &Sample::ratio)
            .Field("exact", &Sample::exact)
            .Field("name", &Sample::name)
            .Field("mood", &Sample::mood)
            .Field("list", &Sample::list);
    }
    bool flag = false;
    int count = -1;
    std::int64_t big = -1;
    float ratio = -1;
    double exact = -1;  // not read from tables
    std::string name = "unset";
    Mood mood = Mood::None;
    std::vector<int> list{9};  // neither read nor written
};

}  // namespace

ENGINE_ENUM_NAMES(Mood, {Mood::None, "None"}, {Mood::Calm, "Calm"}, {Mood::Loud, "Loud"}, {Mood::Wild, "Wild"})

namespace {

class StringExtensionsTest : public engine::testing::World {};

TEST_F(StringExtensionsTest, DigestsMatchKnownVectors) {
    EXPECT_EQ(SE::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(SE::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // This digest comes back as Base64, while the MD5 one is lower-case hex.
    EXPECT_EQ(SE::ToSha256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    EXPECT_EQ(SE::ToSha256(""), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
}

TEST_F(StringExtensionsTest, Base64OfUtf16RoundTrips) {
    // The text is encoded as UTF-16 with the low byte first: "A" becomes the bytes 41 00, hence
    // "QQA=".
    EXPECT_EQ(SE::EncodeToBase64("A"), "QQA=");
    EXPECT_EQ(SE::EncodeToBase64("가"), "AKw=");
    for (std::string s : {"", "hello", "병원 🏥 hospital"}) EXPECT_EQ(SE::DecodeFromBase64(SE::EncodeToBase64(s)), s);
    EXPECT_EQ(SE::DecodeFromBase64("not base64!"), "");
    // The bad input accounts for the one warning, so the round trips above, including the empty
    // string, must have logged none.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 1);
}

TEST_F(StringExtensionsTest, TextHelpers) {
    EXPECT_EQ(SE::ConvertClassString("user_name_id"), "UserNameId");
    EXPECT_EQ(SE::ConvertClassString(""), "");
    EXPECT_EQ(SE::Short("abcdefghij"), "abcdefg...");
    // The default limit is 7 characters. Text of exactly that length stays whole, and the dots
    // come on top of the limit.
    EXPECT_EQ(SE::Short("abcdefg"), "abcdefg");
    // The limit counts characters, not bytes: each of these syllables takes three bytes in UTF-8.
    EXPECT_EQ(SE::Short("가나다라마바사아", 2), "가나...");
    EXPECT_EQ(SE::Join({}), "");
    EXPECT_EQ(SE::Join({"a", "b", "c"}, "; "), "a; b; c");
    // The line break and the non-ASCII characters are escaped as UTF-16 units, so the emoji needs
    // two of them.
    EXPECT_EQ(SE::UTF8("a\n가😀"), "a\\u000a\\uac00\\ud83d\\ude00");
    EXPECT_EQ(SE::Unicode("병원"), "병원");
    EXPECT_EQ(SE::ReplaceChar("a-b-c", [](char32_t c) -> std::optional<char32_t> {
                  // Returning no value removes the character, so the dashes vanish and are not
                  // replaced.
                  if (c == '-') return std::nullopt;
                  return c == 'b' ? U'가' : c;
              }),
              "a가c");
    EXPECT_EQ(SE::ReplaceChar("abc", nullptr), "abc");
}

TEST_F(StringExtensionsTest, DatesInTheDefaultAndOtherFormats) {
    auto t = SE::ToDateTime("2024/02/29 23:59:07");
    EXPECT_EQ(SE::DateTimeToString(t), "2024/02/29 23:59:07");
    // The PM marker moves 1:05 to 13:05 when the date is written in the 24-hour default form.
    EXPECT_EQ(SE::DateTimeToString(SE::ToDateTime("07-03-2025 1:05 PM", "dd-MM-yyyy h:mm tt")), "2025/03/07 13:05:00");
    // In turn: a day that 2023 lacks, a one-digit month, hour 24, a missing time and plain junk.
    // All give the minimum date, so callers can test for that one value.
    for (const char* bad : {"2023/02/29 00:00:00", "2024/2/29 00:00:00", "2024/02/29 24:00:00", "2024/02/29", "x"})
        EXPECT_EQ(SE::ToDateTime(bad), SE::MinDateTime()) << bad;
    EXPECT_EQ(SE::DateTimeToString(SE::MinDateTime()), "0001/01/01 00:00:00");
}

TEST_F(StringExtensionsTest, DecodeToReadsEachFieldTypeFromItsText) {
    auto node = engine::JsonText::Parse(
        R"({"flag":"1","count":" 12 ","big":"9000000000","ratio":"2.5","exact":"3.5","name":30.0,"mood":"Calm, Wild","list":[1]})");
    Sample s;
    ASSERT_TRUE(SE::DecodeTo(&*node, s));
    EXPECT_TRUE(s.flag);
    EXPECT_EQ(s.count, 12);
    EXPECT_EQ(s.big, 9000000000LL);
    EXPECT_EQ(s.ratio, 2.5f);
    // Doubles are not read from tables, so the starting -1 survives although the JSON has a value.
    EXPECT_EQ(s.exact, -1);
    EXPECT_EQ(s.name, "30.0");
    // Names separated by commas are combined: Calm 1 and Wild 4 give 5.
    EXPECT_EQ(s.mood, static_cast<Mood>(5));
    EXPECT_EQ(s.list, std::vector<int>{9});

    // Enum names must match in case, so "calm" falls back to None, while a number works with or
    // without quotes.
    struct Case {
        const char* json;
        bool flag;
        Mood mood;
    } cases[] = {
        {R"({"flag":"TRUE ","mood":"Loud"})", true, Mood::Loud},
        {R"({"flag":true,"mood":4})", true, Mood::Wild},
        {R"({"flag":"0","mood":"calm"})", false, Mood::None},
        {R"({"flag":"no","mood":"2"})", false, Mood::Loud},
        {R"({"flag":"false"})", false, Mood::None},
        {R"({})", false, Mood::None},
    };
    for (const auto& c : cases) {
        Sample x;
        auto parsed = engine::JsonText::Parse(c.json);
        ASSERT_TRUE(parsed);
        ASSERT_TRUE(SE::DecodeTo(&*parsed, x));
        EXPECT_EQ(x.flag, c.flag) << c.json;
        EXPECT_EQ(x.mood, c.mood) << c.json;
        // A name absent from the JSON ends up empty; it does not keep its starting "unset".
        EXPECT_EQ(x.name.empty(), std::string(c.json).find("name") == std::string::npos) << c.json;
    }
}

TEST_F(StringExtensionsTest, DecodeToRefusesWhatIsNotAnObject) {
    Sample s;
    // The cast gives the null pointer a definite type for the call.
    EXPECT_FALSE(SE::DecodeTo(static_cast<const engine::JsonNode*>(nullptr), s));
    auto array = engine::JsonText::Parse("[1]");
    EXPECT_FALSE(SE::DecodeTo(&*array, s));
    EXPECT_EQ(log().Count(engine::LogType::Log, "Not JsonClass!!!"), 2);
    // A refused decode must leave the target as it was.
    EXPECT_EQ(s.count, -1);
}

TEST_F(StringExtensionsTest, EncodeAndDescribe) {
    Sample s;
    s.flag = true;
    s.count = 3;
    s.ratio = 0.5f;
    s.exact = 0.25;
    // The text "null" counts as no name, so the encoder leaves the field out; with "n" it is
    // written.
    s.name = "null";
    EXPECT_EQ(SE::EncodeToJsonClass(s).dump(), R"({"flag":true,"count":3,"ratio":0.5,"exact":0.25})");
    s.name = "n";
    EXPECT_EQ(SE::EncodeToJsonClass(s)["name"], "n");
    // The description lists every field, including big and mood, which the JSON above omits. The
    // list gets its label but no contents.
    EXPECT_EQ(SE::Obj2String(s), "tests.Sample\nflag:True\ncount:3\nbig:-1\nratio:0.5\nexact:0.25\nname:n\nmood:None\nlist:\n");
}

}  // namespace
