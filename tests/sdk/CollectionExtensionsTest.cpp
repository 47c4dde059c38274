/*
 * Checks how collection helpers turn loose text into typed values, and what they do with missing
 * containers, bad indexes and shuffles. Each scalar reader takes text and an optional fallback, so
 * getting the fallback back is how a test sees that the text was refused. List readers split on a
 * separator and convert piece by piece, while the container helpers work on the caller's own list
 * or map. The shuffle tests also watch the engine's global random state, which the helpers must
 * leave as they found it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/WorldFixture.h"
#include "sdk/foundation/util/CollectionExtensions.h"

namespace {

using Halvern::Util::CollectionExtensions;
using CE = CollectionExtensions;

class CollectionExtensionsTest : public engine::testing::World {};

// The fallback 5 differs from every readable number in the table, so a refusal can't pass for a
// parsed value. "2147483648" is one above the int maximum and must give 5, not wrap to a negative
// number. "12a" shows that a valid start is not enough: the whole text has to be a number.
TEST_F(CollectionExtensionsTest, IntReadersAcceptSignedDecimalsWithBlanks) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {" 42 ", 42}, {"\t-7\n", -7}, {"+3", 3}, {"30", 30}, {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()}, {"2147483648", 5}, {"4.2", 5}, {"30.0", 5},
        {"1e2", 5}, {"", 5}, {"null", 5}, {"- 1", 5}, {"0x10", 5}, {"1,000", 5}, {"12a", 5},
    };
    for (const auto& c : cases) EXPECT_EQ(CE::IntValue(c.text, 5), c.expected) << "'" << c.text << "'";
    EXPECT_EQ(CE::LongValue("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    // One past the 64-bit maximum gives the fallback, not a clamped maximum.
    EXPECT_EQ(CE::LongValue("9223372036854775808", -1), -1);
    EXPECT_EQ(CE::SbyteValue("-128"), -128);
    EXPECT_EQ(CE::SbyteValue("128", 1), 1);
    EXPECT_EQ(CE::ByteValue("255"), 255);
    // A negative number for an unsigned type is refused; wrapping would have given 255.
    EXPECT_EQ(CE::ByteValue("-1", 9), 9);
    // 65536 is one past the 16-bit maximum and would wrap to 0, so the fallback 2 shows that the
    // range is checked.
    EXPECT_EQ(CE::UshortValue("65536", 2), 2);
    EXPECT_EQ(CE::UlongValue("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
}

TEST_F(CollectionExtensionsTest, FloatReadersUseTheInvariantFormWhateverTheLocale) {
    // A decimal-comma locale must not change what is read.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The text is copied because a later setlocale call may overwrite the string it returned.
    std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    struct Case {
        const char* text;
        float expected;
    } cases[] = {
        {"4.2", 4.2f}, {" 2.5 ", 2.5f}, {"1e2", 100.f}, {"-.5", -0.5f}, {"+3.", 3.f}, {"30", 30.f},
        {"4,2", 7.f}, {"1,000.5", 7.f}, {"", 7.f}, {"abc", 7.f}, {"NaN", 7.f}, {"1e", 7.f}, {".", 7.f},
    };
    // With the fallback 7, "4,2" must come back as 7: neither 4.2 by the German rule nor 4 by
    // stopping at the comma.
    for (const auto& c : cases) EXPECT_EQ(CE::FloatValue(c.text, 7.f), c.expected) << "'" << c.text << "'";
    EXPECT_DOUBLE_EQ(CE::DoubleValue("0.1"), 0.1);
    // 1e400 is beyond the largest double, so the fallback is returned, not infinity.
    EXPECT_EQ(CE::DoubleValue("1e400", 3.0), 3.0);
    // The locale belongs to the whole process, so leaving it changed would leak into later tests.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST_F(CollectionExtensionsTest, BoolReaderTakesOnlyTrueAndFalse) {
    EXPECT_TRUE(CE::BoolValue(" TRUE "));
    EXPECT_FALSE(CE::BoolValue("False", true));
    // "1" is neither word, so the fallback decides: true here, and false on the next line where
    // none is given.
    EXPECT_TRUE(CE::BoolValue("1", true));
    EXPECT_FALSE(CE::BoolValue("1"));
    EXPECT_FALSE(CE::BoolValue("yes"));
}

TEST_F(CollectionExtensionsTest, ListReaders) {
    // Four pieces give three numbers: of the two unreadable middle pieces one is dropped and the
    // other becomes 0. Positions in the result therefore need not match positions in the text.
    EXPECT_EQ(CE::ToIntList("1,,x,3"), (std::vector<int>{1, 0, 3}));
    // Unlike the number lists, a string list keeps empty pieces, including the one after a
    // trailing separator.
    EXPECT_EQ(CE::ToStringList("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(CE::ToStringList("a,"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(CE::ToStringList("null").empty());
    EXPECT_TRUE(CE::ToStringList("").empty());
    EXPECT_TRUE(CE::ToStringList("a,b", '\0').empty());
    EXPECT_EQ(CE::ToIntList("60;3", ';'), (std::vector<int>{60, 3}));
    EXPECT_EQ(CE::ToFloatList("1.5,null,2"), (std::vector<float>{1.5f, 2.f}));
    EXPECT_EQ(CE::ToBoolList("true,no,FALSE"), (std::vector<bool>{true, false, false}));
    // The element type follows from what the converter returns, here the length of each piece.
    EXPECT_EQ(CE::ToList("a,bb", [](std::string_view s) { return s.size(); }), (std::vector<std::size_t>{1, 2}));
}

TEST_F(CollectionExtensionsTest, ChecksAndContainers) {
    // The word "null" counts as empty only in lower case.
    EXPECT_TRUE(CE::IsNullOrEmpty("null"));
    EXPECT_TRUE(CE::IsNullOrEmpty(""));
    EXPECT_FALSE(CE::IsNullOrEmpty("Null"));
    std::vector<int> list{1, 2, 3};
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(CE::IsNullOrEmpty(none));
    EXPECT_FALSE(CE::IsNullOrEmpty(&list));
    EXPECT_TRUE(CE::IsWithinRange(&list, 2));
    EXPECT_FALSE(CE::IsWithinRange(&list, 3));
    // A missing list is neither within range nor, two lines below, out of range, so one check
    // can't be replaced by negating the other.
    EXPECT_FALSE(CE::IsWithinRange(none, 0));
    EXPECT_TRUE(CE::IsOutOfRange(&list, -1));
    EXPECT_FALSE(CE::IsOutOfRange(none, 5));
    int v = 9;
    EXPECT_TRUE(CE::TryGetValue(&list, 1, v));
    EXPECT_EQ(v, 2);
    // A failed lookup still writes to the output: v goes from 2 to 0, so callers can't keep a
    // default in it.
    EXPECT_FALSE(CE::TryGetValue(&list, 7, v));
    EXPECT_EQ(v, 0);

    std::map<std::string, std::vector<int>> m;
    CE::GetOrNew(m, "a").push_back(1);
    // The second call must return the stored vector by reference; a copy or a fresh one would lose
    // an item.
    CE::GetOrNew(m, "a").push_back(2);
    EXPECT_EQ(m["a"], (std::vector<int>{1, 2}));
    EXPECT_EQ(CE::GetOrNewArray(m, "b", 4).size(), 4u);
    // The size applies only to a new entry: "a" already holds two items and stays at two although
    // 9 is asked for.
    EXPECT_EQ(CE::GetOrNewArray(m, "a", 9).size(), 2u);
}

TEST_F(CollectionExtensionsTest, ShufflesAreSeededAndLeaveTheGlobalGeneratorAlone) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    // Puts the global generator in a known state, so that any draw a shuffle leaves behind shows
    // up in the comparison.
    engine::Random::InitState(99);
    auto before = engine::Random::GetState();
    CE::Shuffle(a, 7);
    EXPECT_EQ(engine::Random::GetState(), before);
    CE::Shuffle(b, 7);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    std::vector<int> c{1, 2, 3, 4, 5, 6, 7, 8};
    CE::FisherYatesShuffle(c);  // seeded from the clock
    EXPECT_EQ(engine::Random::GetState(), before);
    // The clock seed makes the order unpredictable, so only the contents are checked: after
    // sorting, no item may be lost or doubled.
    std::sort(c.begin(), c.end());
    EXPECT_EQ(c, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// A biased shuffle leaves some orders out or favours others; every order of three items must come
// up about equally often over many seeds.
TEST_F(CollectionExtensionsTest, ShufflesAreUniform) {
    // The unary plus turns each lambda into a plain function pointer, giving both the same type so
    // that they fit in one list.
    for (auto shuffle : {+[](std::vector<int>& v, int s) { CE::Shuffle(v, s); },
                         +[](std::vector<int>& v, int s) { CE::FisherYatesShuffle(v, s); }}) {
        std::map<std::vector<int>, int> counts;
        // 6000 seeds over 6 orders should give about 1000 each, and the limits below allow 15
        // percent either way. The seeds are fixed, so the counts are the same on each run.
        for (int seed = 0; seed < 6000; ++seed) {
            std::vector<int> v{0, 1, 2};
            shuffle(v, seed);
            ++counts[v];
        }
        // An order that never came up has no entry and would escape the loop below, so the number
        // of orders is checked first.
        ASSERT_EQ(counts.size(), 6u);
        for (const auto& [order, n] : counts) {
            EXPECT_GT(n, 850);
            EXPECT_LT(n, 1150);
        }
        // The last item may stay where it is.
        EXPECT_GT(counts[std::vector<int>({1, 0, 2})], 0);
    }
}

}  // namespace
