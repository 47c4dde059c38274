/*
 * Checks how JSON tables become typed rows that can be looked up by id or by key. The first array
 * element is a header whose fields decide which lookups get filled, and the elements after it are
 * the rows. Parsing again merges into what is already there, and each row type keeps its own
 * table. The string readers sit on top of the key lookup and convert a row's stored text when
 * asked. The tests count on starting with empty tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/WorldFixture.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"
#include "sdk/foundation/statics/StringExtension.h"

namespace {

using Halvern::Statics::Data;
using Halvern::Statics::DataBase;
using Halvern::Statics::RemoteConfig;
using Halvern::Statics::StringExtension;
using TYPE_BY = DataBase::TYPE_BY;

// A row type with a flag and a hook, to see both run.
class Ward : public Data {
public:
    static constexpr const char* kTypeName = "tests.statics.Ward";
    template <class B>
    static void Reflect(B& b) {
        // Base fields are registered before the row's own. The counter below is not registered, so
        // table text can't set it and only the hook changes it.
        Data::Reflect(b);
        b.Field("open", &Ward::open).Field("beds", &Ward::beds);
    }
    // Counts its calls, so a test can tell a hook that ran once from one skipped or run twice.
    void ParseJson() override { ++parsed; }
    bool open = false;
    int beds = 0;
    int parsed = 0;
};

class DataBaseTest : public engine::testing::World {};

// Flattens rows to "key=value", so one comparison covers both the order and which version of a row
// an index holds. Each pointer is dereferenced and must not be null.
std::vector<std::string> KeysOf(const std::vector<RemoteConfig*>& rows) {
    std::vector<std::string> out;
    for (auto* r : rows) out.push_back(r->key + "=" + r->value);
    return out;
}

TEST_F(DataBaseTest, KeyOnlyHeaderFilesRowsByKeyAndKeepsTheWrittenText) {
    DataBase::Parse<RemoteConfig>(
        R"([{"key":""}, {"key":"IS_ON","value":"1"}, {"key":"A","value":30}, {"key":"B","value":"30"},
            {"key":"C","value":30.0}, {"key":"D","value":" 2.5 "}, {"key":"E","value":"4,2"}, {"key":"F","value":"1e2"},
            {"key":"G","value":null}, {"key":"H"}])");
    EXPECT_EQ(StringExtension::RemoteConfigToInt("IS_ON"), 1);
    // The header names only "key", so nothing is filed by id: the count, the id list and the
    // lookup by id stay empty although the rows loaded.
    EXPECT_EQ(DataBase::GetCount<RemoteConfig>(), 0);
    EXPECT_TRUE(DataBase::GetIds<RemoteConfig>().empty());
    EXPECT_EQ(DataBase::Get<RemoteConfig>(1), nullptr);

    // The value keeps its text exactly as written in the JSON. An unquoted 30.0 is stored as
    // "30.0", which reads as 30 for a float but as 0 for an int, because the integer reader takes
    // no decimal point.
    struct Case {
        const char* key;
        const char* text;
        int asInt;
        float asFloat;
    } cases[] = {
        {"A", "30", 30, 30.f}, {"B", "30", 30, 30.f}, {"C", "30.0", 0, 30.f}, {"D", " 2.5 ", 0, 2.5f},
        {"E", "4,2", 0, 0.f},  {"F", "1e2", 0, 100.f}, {"G", "", 0, 0.f},     {"H", "", 0, 0.f},
        {"missing", "", 0, 0.f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtension::RemoteConfigToString(c.key), c.text) << c.key;
        EXPECT_EQ(StringExtension::RemoteConfigToInt(c.key), c.asInt) << c.key;
        EXPECT_EQ(StringExtension::RemoteConfigToLong(c.key), c.asInt) << c.key;
        EXPECT_EQ(StringExtension::RemoteConfigToFloat(c.key), c.asFloat) << c.key;
        // Widening the expected float is exact here, since 30, 2.5, 100 and 0 have exact binary
        // forms.
        EXPECT_EQ(StringExtension::RemoteConfigToDouble(c.key), static_cast<double>(c.asFloat)) << c.key;
    }
    // "H" has a row without a value and "missing" has no row, yet the readers answer the same for
    // both. Only this check tells them apart.
    EXPECT_TRUE(DataBase::ContainsKey<RemoteConfig>("H"));
    EXPECT_FALSE(DataBase::ContainsKey<RemoteConfig>("missing"));
    EXPECT_EQ(DataBase::Get<RemoteConfig>("missing"), nullptr);
    // Unreadable values and unknown keys are ordinary answers and must not write to the log.
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(DataBaseTest, LaterRowsReplaceByIdAndKeyAndListingKeepsFirstOrder) {
    DataBase::Parse<RemoteConfig>(R"([{"id":0,"key":""},
        {"id":1,"key":"X","value":"x1"}, {"id":2,"key":"Y","value":"y"}, {"id":3,"key":"X","value":"x2"},
        {"id":"0","key":"Z","value":"z"}, {"id":"-3","value":"neg"}, {"id":"x","value":"nan"}, 5, [1], {"id":4,"key":"W","value":"w"}])");
    // Ids that are zero, negative or not numbers are not filed, and the elements 5 and [1] are
    // skipped. "Z" has id 0, so it is missing here but still appears among the keys.
    EXPECT_EQ(DataBase::GetIds<RemoteConfig>(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(DataBase::GetKeys<RemoteConfig>(), (std::vector<std::string>{"X", "Y", "Z", "W"}));
    EXPECT_EQ(DataBase::Get<RemoteConfig>("X")->value, "x2");
    // The replaced row is still reachable by its id.
    EXPECT_EQ(DataBase::Get<RemoteConfig>(1)->value, "x1");
    // Both lookups must lead to the same object, not to equal copies.
    EXPECT_EQ(DataBase::Get<RemoteConfig>(3), DataBase::Get<RemoteConfig>("X"));
    // The second "X" row replaces the first but keeps its place at the front. By id both remain,
    // because 1 and 3 are different ids.
    EXPECT_EQ(KeysOf(DataBase::GetValues<RemoteConfig>(TYPE_BY::KEY)), (std::vector<std::string>{"X=x2", "Y=y", "Z=z", "W=w"}));
    EXPECT_EQ(KeysOf(DataBase::GetValuesToList<RemoteConfig>(TYPE_BY::ID)), (std::vector<std::string>{"X=x1", "Y=y", "X=x2", "W=w"}));

    // A second table adds and replaces, keeping the rest and the order.
    DataBase::Parse<RemoteConfig>(R"([{"key":""}, {"key":"Y","value":"y2"}, {"key":"V","value":"v"}])");
    EXPECT_EQ(KeysOf(DataBase::GetValues<RemoteConfig>(TYPE_BY::KEY)),
              (std::vector<std::string>{"X=x2", "Y=y2", "Z=z", "W=w", "V=v"}));
    // The second table's header has no id, so "Y" is replaced only in the key lookup and id 2
    // still leads to the old row.
    EXPECT_EQ(DataBase::Get<RemoteConfig>(2)->value, "y");
    // The count follows ids, so it stays at 4 while five keys are now listed.
    EXPECT_EQ(DataBase::GetCount<RemoteConfig>(), 4);

    // Rows are shared: a change is seen by every later reader.
    DataBase::Get<RemoteConfig>("V")->value = "changed";
    EXPECT_EQ(StringExtension::RemoteConfigToString("V"), "changed");
}

TEST_F(DataBaseTest, RowTypesHaveTheirOwnTablesAndFlagsReadStrictly) {
    DataBase::Parse<Ward>(R"([{"id":1},
        {"id":1,"open":"1","beds":"4"}, {"id":2,"open":" TRUE "}, {"id":3,"open":"0"}, {"id":4,"open":"no"},
        {"id":5,"open":"false"}, {"id":6}, {"id":7,"open":true}])");
    // Expected flag for ids 1 to 7, in order. "1", " TRUE " and a plain true set it; "0", "no",
    // "false" and a missing field leave it false.
    const bool expected[] = {true, true, false, false, false, false, true};
    for (int id = 1; id <= 7; ++id) {
        // Stops the test on a missing row, since the next lines dereference the pointer.
        ASSERT_NE(DataBase::Get<Ward>(id), nullptr);
        EXPECT_EQ(DataBase::Get<Ward>(id)->open, expected[id - 1]) << id;
        EXPECT_EQ(DataBase::Get<Ward>(id)->parsed, 1);
    }
    EXPECT_EQ(DataBase::Get<Ward>(1)->beds, 4);
    EXPECT_TRUE(DataBase::GetKeys<Ward>().empty());
    // Loading one row type must leave the table of another untouched.
    EXPECT_EQ(DataBase::GetCount<RemoteConfig>(), 0);
    EXPECT_TRUE(DataBase::GetValues<Ward>(TYPE_BY::KEY).empty());
}

TEST_F(DataBaseTest, EmptyOrBrokenTablesLogOneErrorAndChangeNothing) {
    // Loads a good table first, so the checks at the end can show that the failed parses neither
    // cleared nor changed it.
    DataBase::Parse<RemoteConfig>(R"([{"key":""}, {"key":"IS_ON","value":"1"}])");
    // Blank text, an array with nothing after the header, and valid JSON that is not an array all
    // count as empty.
    const char* empties[] = {"", "  ", "[]", R"([{"key":""}])", R"({"key":"IS_ON"})", "42"};
    for (const char* text : empties) {
        log().Clear();
        DataBase::Parse<RemoteConfig>(text);
        EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>{"Static - RemoteConfig이 비어있습니다."})
            << "'" << text << "'";
    }
    // A missing closing bracket, a missing comma and a trailing comma. The first two carry "0" for
    // IS_ON, so the final check for 1 proves that no row from broken text was applied.
    const char* broken[] = {R"([{"key":""}, {"key":"IS_ON","value":"0"})", R"([{"key":""}, {"key":"IS_ON" "value":"0"}])", "[1,]"};
    for (const char* text : broken) {
        log().Clear();
        DataBase::Parse<RemoteConfig>(text);
        auto errors = log().Messages(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << text;
        // Searching from position 0 makes this a prefix test, leaving the parser's own wording
        // after the colon free to change.
        EXPECT_EQ(errors[0].rfind("Static - RemoteConfig is not valid JSON: ", 0), 0u) << errors[0];
    }
    EXPECT_EQ(StringExtension::RemoteConfigToInt("IS_ON"), 1);
    EXPECT_EQ(DataBase::GetKeys<RemoteConfig>().size(), 1u);
}

// The first check holds only if a flag set by an earlier test in the same process does not
// survive.
TEST_F(DataBaseTest, InitializedIsSetOnceAndStartsClear) {
    EXPECT_FALSE(DataBase::Initialized());
    DataBase::SetInitialized();
    EXPECT_TRUE(DataBase::Initialized());
}

}  // namespace
