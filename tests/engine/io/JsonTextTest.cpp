/*
 * Checks two JSON readers against literal input. JsonText::Parse builds a tree whose scalars keep
 * the text they were written with, so the tests compare kind and text instead of converted values.
 * ParseJson gives a Json value that DumpJson writes back, and there the tests look at member order
 * and exact output. Both report bad input by returning an empty result and filling the error
 * string with a line and column counted from 1.
 */
#include "engine/io/JsonText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/Json.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

TEST(JsonText, KeepsEachScalarsWrittenTextAndMemberOrder) {
    const char* text = R"({
        "int": 30, "string": "30", "float": 30.0, "negZero": -0, "exp": 1e5, "mixed": -1.50E-3,
        "huge": 18446744073709551616, "escaped": "a\"b\\c\u00e9\n", "yes": true, "no": false, "none": null,
        "nested": {"z": 1, "a": [0.10, "x", [], {}], "m": {"k": 2}}
    })";
    std::string error;
    auto root = JsonText::Parse(text, &error);
    ASSERT_TRUE(root) << error;
    ASSERT_TRUE(root->IsObject());

    struct Expected {
        const char* name;
        JsonKind kind;
        const char* text;
    };
    const Expected members[] = {
        {"int", JsonKind::Number, "30"},        {"string", JsonKind::String, "30"},
        {"float", JsonKind::Number, "30.0"},    {"negZero", JsonKind::Number, "-0"},
        {"exp", JsonKind::Number, "1e5"},       {"mixed", JsonKind::Number, "-1.50E-3"},
        {"huge", JsonKind::Number, "18446744073709551616"},
        {"escaped", JsonKind::String, "a\"b\\c\xC3\xA9\n"},
        {"yes", JsonKind::Bool, "true"},        {"no", JsonKind::Bool, "false"},
        {"none", JsonKind::Null, "null"},       {"nested", JsonKind::Object, ""},
    };
    // Must stop the test on a mismatch, because the loop below indexes Members() by the length of
    // the expected table.
    ASSERT_EQ(root->Size(), std::size(members));
    for (std::size_t i = 0; i < std::size(members); ++i) {
        SCOPED_TRACE(members[i].name);
        EXPECT_EQ(root->Members()[i].first, members[i].name);
        EXPECT_EQ(root->Members()[i].second.Kind(), members[i].kind);
        EXPECT_EQ(root->Members()[i].second.Text(), members[i].text);
    }

    const JsonNode* nested = root->Find("nested");
    ASSERT_NE(nested, nullptr);
    ASSERT_EQ(nested->Size(), 3u);
    EXPECT_EQ(nested->Members()[0].first, "z");
    EXPECT_EQ(nested->Members()[1].first, "a");
    EXPECT_EQ(nested->Members()[2].first, "m");
    const JsonNode* items = nested->Find("a");
    ASSERT_TRUE(items && items->IsArray());
    ASSERT_EQ(items->Size(), 4u);
    EXPECT_EQ(items->At(0)->Text(), "0.10");
    EXPECT_TRUE(items->At(1)->IsString());
    EXPECT_TRUE(items->At(2)->IsArray() && items->At(2)->Size() == 0);
    EXPECT_TRUE(items->At(3)->IsObject() && items->At(3)->Size() == 0);
    // An index one past the end gives null, as does looking up an absent name, so callers can
    // probe without checking first.
    EXPECT_EQ(items->At(4), nullptr);
    EXPECT_EQ(nested->Find("m")->Find("k")->Text(), "2");
    EXPECT_EQ(root->Find("absent"), nullptr);
}

TEST(JsonText, ScalarRootsAndDuplicateMembers) {
    EXPECT_EQ(JsonText::Parse(" -12.50 ")->Text(), "-12.50");
    EXPECT_EQ(JsonText::Parse("\"\"")->Kind(), JsonKind::String);

    auto twice = JsonText::Parse(R"({"k": 1, "other": 0, "k": 2})");
    ASSERT_TRUE(twice);
    ASSERT_EQ(twice->Size(), 3u) << "both are kept, in order";
    EXPECT_EQ(twice->Members()[0].second.Text(), "1");
    EXPECT_EQ(twice->Find("k")->Text(), "2") << "the later one wins a lookup";
}

TEST(JsonText, MalformedInputNamesTheLineAndColumn) {
    struct Case {
        const char* name;
        std::string text;
        const char* where;
    };
    // Columns point at the character that could not be accepted. In {"a": 1,} that is the closing
    // brace at 9, and in "  tru]" it is the bracket at 6, where the "e" was due. Input that ends
    // too early is reported one past its last character, so ["abc gives 6. Of 600 opening brackets
    // the 513th is the one refused.
    const Case cases[] = {
        {"trailing comma", "{\"a\": 1,}", "line 1, column 9"},
        {"bad literal on line 2", "[1,\n  tru]", "line 2, column 6"},
        {"missing colon", "{\"a\" 1}", "line 1, column 6"},
        {"garbage after value", "[1] x", "line 1, column 5"},
        {"unterminated string", "[\"abc", "line 1, column 6"},
        {"empty", "", "line 1, column 1"},
        {"too deep", std::string(600, '['), "line 1, column 513"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto result = JsonText::Parse(c.text, &error);
        EXPECT_FALSE(result);
        EXPECT_THAT(error, HasSubstr(c.where));
    }
}

TEST(Json, ParseReportsPositionAndDumpKeepsOrder) {
    std::string error;
    // On the second line the bracket after the dangling comma is the 14th character, counting the
    // two spaces of indentation.
    EXPECT_FALSE(ParseJson("{\n  \"a\": [1, 2,]\n}", &error));
    EXPECT_THAT(error, HasSubstr("line 2, column 14"));

    auto value = ParseJson(R"({"zeta": 1, "alpha": {"b": [true, null]}})", &error);
    ASSERT_TRUE(value) << error;
    EXPECT_EQ(DumpJson(*value, false), R"({"zeta":1,"alpha":{"b":[true,null]}})");
    EXPECT_EQ(DumpJson(*value, true),
              "{\n  \"zeta\": 1,\n  \"alpha\": {\n    \"b\": [\n      true,\n      null\n    ]\n  }\n}");
    // Invalid UTF-8 is replaced, not thrown.
    EXPECT_EQ(DumpJson(Json("a\xFF"), false), "\"a\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace engine::test
