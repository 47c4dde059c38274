/*
 * Checks that numbers and ISO dates are written and parsed the same way whatever the process
 * locale is. The fixture switches the C locale before each test and puts the old one back
 * afterwards, so no test leaks its locale into the next. Most tests walk a table of texts and
 * values. Others feed written text back into the parser and demand the same value. Parsers get an
 * output variable preset to something else, so the tables also pin down what a refused text leaves
 * behind.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"

namespace engine::test {
namespace {

using namespace std::chrono;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Runs each test twice: in the "C" locale and in one that writes decimal commas, where available.
class FormatTest : public ::testing::TestWithParam<const char*> {
protected:
    // The "C" run keeps the current locale, while the other run takes the first name in the list
    // that the system accepts. C.UTF-8 comes last, as a fallback that still uses a decimal point.
    // With none installed the test body is skipped, but TearDown still runs, so the saved locale
    // must be set before that point.
    void SetUp() override {
        Statics::ResetAll();
        // A null locale only queries the current name. The returned buffer may be overwritten by a
        // later setlocale, so the name is copied into a string.
        _saved = std::setlocale(LC_ALL, nullptr);
        if (std::strcmp(GetParam(), "C") == 0) return;
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C.UTF-8"}) {
            if (std::setlocale(LC_ALL, name)) {
                RecordProperty("locale", name);
                return;
            }
        }
        GTEST_SKIP() << "no other locale is installed";
    }
    void TearDown() override {
        std::setlocale(LC_ALL, _saved.c_str());
        Statics::ResetAll();
    }

private:
    std::string _saved;
};

TEST_P(FormatTest, FloatsAreShortestAndReadBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Shortest means the fewest digits that still identify the float: one third needs eight,
    // 0.33333334, while 0.1f needs one. Negative zero keeps its sign.
    const Case cases[] = {{0.1f, "0.1"},         {1.0f / 3.0f, "0.33333334"}, {100.0f, "100"}, {-2.5f, "-2.5"},
                          {1e20f, "1e+20"},      {1.5e-7f, "1.5e-07"},        {-0.0f, "-0"},   {kNaN, "NaN"},
                          {kInf, "Infinity"},    {-kInf, "-Infinity"}};
    for (const auto& c : cases) EXPECT_EQ(Format::Float(c.value), c.text);
    EXPECT_EQ(Format::Double(0.1), "0.1");
    EXPECT_EQ(Format::Double(1.0 / 3.0), "0.3333333333333333");
    // This is -(2^53 + 1), which a double cannot hold. Formatting by way of a double would end in
    // 992 instead of 993.
    EXPECT_EQ(Format::Int(-9007199254740993), "-9007199254740993");

    // Every text reads back to the very same bits.
    Random::InitState(7);
    // Random bit patterns, unlike random values from a range, reach tiny, huge, negative and
    // subnormal floats alike.
    for (int i = 0; i < 2000; ++i) {
        std::uint32_t bits = Random::NextUInt();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaNs are left out here. A NaN has many bit patterns but one text, so its
        // bits could not be recovered.
        if (!std::isfinite(value)) continue;
        float back = 0;
        ASSERT_TRUE(Format::TryParseFloat(Format::Float(value), back)) << Format::Float(value);
        // Comparing bytes tells -0 from 0, which == would treat as equal.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << Format::Float(value);
    }
}

TEST_P(FormatTest, FixedAndGroupedNumbers) {
    struct Case {
        double value;
        int decimals;
        const char* fixed;   // "F<decimals>"
        const char* number;  // "N<decimals>"
    };
    // 0.125 and 2.5 are exact in binary, so they are true ties; rounding half to even would give
    // 0.12 and 2 instead of 0.13 and 3.
    const Case cases[] = {
        {1234.5, 2, "1234.50", "1,234.50"},
        {-1234567.0, 0, "-1234567", "-1,234,567"},
        {1234567.891, 2, "1234567.89", "1,234,567.89"},
        {0.125, 2, "0.13", "0.13"},        // an exact half rounds away from zero
        {-0.125, 2, "-0.13", "-0.13"},
        {2.5, 0, "3", "3"},
        {999.5, 0, "1000", "1,000"},      // the carry opens a new group
        {2.675, 2, "2.67", "2.67"},        // stored as 2.67499999...
        {123.0, 0, "123", "123"},
        {100000.0, 1, "100000.0", "100,000.0"},
        {0.0, 3, "0.000", "0.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format::Fixed(c.value, c.decimals), c.fixed) << c.value;
        EXPECT_EQ(Format::Number(c.value, c.decimals), c.number) << c.value;
    }
}

TEST_P(FormatTest, ParsesWholeInvariantNumbersOnly) {
    struct IntCase {
        const char* text;
        bool ok;
        int value;
    };
    // The two limits are not symmetric: -2147483648 fits although 2147483648 does not, so a parser
    // cannot read the digits into an int first and negate them later.
    const IntCase ints[] = {
        {"0", true, 0},           {"+5", true, 5},      {"-17", true, -17},      {"007", true, 7},
        {"2147483647", true, 2147483647},               {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0}, {"", false, 0},       {"+", false, 0},         {"-", false, 0},
        {"+-1", false, 0},        {" 1", false, 0},     {"1 ", false, 0},        {"1.0", false, 0},
        {"0x10", false, 0},       {"1,000", false, 0},
    };
    for (const auto& c : ints) {
        // Refused rows expect 0, so the preset 99 proves that a failed parse clears its output
        // instead of leaving it alone.
        int value = 99;
        EXPECT_EQ(Format::TryParseInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }

    struct RealCase {
        const char* text;
        bool ok;
        double value;
    };
    // Each row is run for both double and float, so it may only hold texts on which the two agree.
    // 1e999 is too large for either.
    const RealCase reals[] = {
        {"1.5", true, 1.5},  {"-.5", true, -0.5}, {".5", true, 0.5},   {"+2", true, 2.0},   {"5.", true, 5.0},
        {"1e5", true, 1e5},  {"2.5E-3", true, 2.5e-3},                 {"-0", true, -0.0},
        {"1,5", false, 0},   {"1.5.2", false, 0}, {"", false, 0},      {" 1", false, 0},    {"1 ", false, 0},
        {"+-1", false, 0},   {"1e", false, 0},    {"0x1p3", false, 0}, {"1e999", false, 0},
    };
    for (const auto& c : reals) {
        double d = 99;
        EXPECT_EQ(Format::TryParseDouble(c.text, d), c.ok) << c.text;
        EXPECT_EQ(d, c.value) << c.text;
        float f = 99;
        EXPECT_EQ(Format::TryParseFloat(c.text, f), c.ok) << c.text;
        EXPECT_EQ(f, static_cast<float>(c.value)) << c.text;
    }
    // 1e39 fits a double but not a float, so it cannot go in the shared table.
    float f = 0;
    EXPECT_FALSE(Format::TryParseFloat("1e39", f)) << "beyond float range";
    EXPECT_TRUE(Format::TryParseFloat("NaN", f) && std::isnan(f));
    EXPECT_TRUE(Format::TryParseFloat("-Infinity", f) && f == -kInf);
}

TEST_P(FormatTest, IsoDatesWriteAndReadBack) {
    // The moment has nanoseconds, but the text has seven decimals, one per 100 ns tick. The last
    // two digits are cut, so 123456789 ns is written as .1234567.
    const auto moment = sys_days{2026y / 12 / 27} + 13h + 4min + 23s + 123456789ns;
    EXPECT_EQ(Format::IsoUtc(moment), "2026-12-27T13:04:23Z");
    EXPECT_EQ(Format::IsoRoundTrip(moment), "2026-12-27T13:04:23.1234567Z");
    // One tick before the epoch has a count of -1. Splitting it into seconds must round down,
    // because rounding toward zero would print 1970-01-01T00:00:00.
    const auto beforeEpoch = sys_days{1970y / 1 / 1} - 100ns;
    EXPECT_EQ(Format::IsoRoundTrip(beforeEpoch), "1969-12-31T23:59:59.9999999Z");
    EXPECT_EQ(Format::IsoUtc(beforeEpoch), "1969-12-31T23:59:59Z");

    struct Case {
        const char* text;
        bool ok;
        Format::TimePoint value;
    };
    const Format::TimePoint zero{};
    const auto base = sys_days{2026y / 12 / 27} + 13h + 4min + 23s;
    // An offset is subtracted to reach UTC: 14:34:23 at +01:30 is 13:04:23. A text without a zone
    // is read as UTC, missing seconds count as 0, and decimals past the seventh are cut. Hour 24
    // is refused, as is February 29 in 2023, which is not a leap year.
    const Case cases[] = {
        {"2026-12-27T13:04:23Z", true, base},
        {"2026-12-27T13:04:23.1234567Z", true, base + Format::Ticks{1234567}},
        {"2026-12-27T13:04:23.5Z", true, base + 500ms},
        {"2026-12-27T13:04:23.123456789Z", true, base + Format::Ticks{1234567}},
        {"2026-12-27T14:34:23+01:30", true, base},
        {"2026-12-27T08:04:23-05:00", true, base},
        {"2026-12-27T13:04:23", true, base},
        {"2026-12-27T13:04Z", true, base - 23s},
        {"2026-12-27", true, sys_days{2026y / 12 / 27}},
        {"2024-02-29T00:00:00Z", true, sys_days{2024y / 2 / 29}},
        {"2023-02-29T00:00:00Z", false, zero},
        {"2026-13-01T00:00:00Z", false, zero},
        {"2026-12-27T24:00:00Z", false, zero},
        {"2026-12-27T13:60:00Z", false, zero},
        {"2026-12-27 13:04:23Z", false, zero},
        {"2026-12-27T13:04:23.Z", false, zero},
        {"2026-12-27T13:04:23ZZ", false, zero},
        {"26-12-27", false, zero},
        {"", false, zero},
    };
    for (const auto& c : cases) {
        // The preset is a valid date, so a refused text has to reset it to the epoch to match the
        // table.
        Format::TimePoint parsed = base;
        EXPECT_EQ(Format::TryParseIsoDate(c.text, parsed), c.ok) << c.text;
        EXPECT_EQ(parsed, c.value) << c.text;
    }

    Format::TimePoint back;
    ASSERT_TRUE(Format::TryParseIsoDate(Format::IsoRoundTrip(beforeEpoch), back));
    EXPECT_EQ(back, beforeEpoch);
}

TEST_P(FormatTest, IsoDatesCoverTheWholeRangeOfTicks) {
    // The nanosecond clock ends in 1677 and 2262; the 100 ns ticks of a record reach far beyond.
    const auto at = [](year_month_day d, Format::Ticks inDay = {}) {
        return Format::TimePoint{time_point_cast<Format::Ticks>(sys_days{d})} + inDay;
    };
    struct Case {
        const char* text;
        Format::TimePoint value;
        const char* written;
    };
    // The tick counts are the time of day in 100 ns units: 00:12:43.1452241 is 763.1452241
    // seconds, or 7631452241 ticks. The row at +01:00 lands exactly on the first moment of year 1
    // once its offset is taken off.
    const Case cases[] = {
        {"0001-01-01T00:00:00Z", at(1y / 1 / 1), "0001-01-01T00:00:00.0000000Z"},
        {"0001-01-01T00:00:00.0000001Z", at(1y / 1 / 1, Format::Ticks{1}), "0001-01-01T00:00:00.0000001Z"},
        {"0001-01-01", at(1y / 1 / 1), "0001-01-01T00:00:00.0000000Z"},
        {"0001-01-01T01:00:00+01:00", at(1y / 1 / 1), "0001-01-01T00:00:00.0000000Z"},
        {"1600-02-29T12:00:00Z", at(1600y / 2 / 29, 12h), "1600-02-29T12:00:00.0000000Z"},
        {"1677-09-21T00:12:43.1452241Z", at(1677y / 9 / 21, Format::Ticks{7631452241}), "1677-09-21T00:12:43.1452241Z"},
        {"2262-04-11T23:47:16.8547759Z", at(2262y / 4 / 11, Format::Ticks{856368547759}), "2262-04-11T23:47:16.8547759Z"},
        {"9999-12-31T23:59:59.9999999Z", at(9999y / 12 / 31, Format::Ticks{863999999999}), "9999-12-31T23:59:59.9999999Z"},
        {"9999-12-31T23:59:59.9999999+00:00", at(9999y / 12 / 31, Format::Ticks{863999999999}), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Format::TimePoint parsed;
        ASSERT_TRUE(Format::TryParseIsoDate(c.text, parsed));
        EXPECT_EQ(parsed.time_since_epoch().count(), c.value.time_since_epoch().count());
        EXPECT_EQ(Format::IsoRoundTrip(parsed), c.written);
        // The first 19 characters run up to the seconds, so the shorter form must be the long one
        // with its fraction cut, not rounded. For the last row, rounding up would leave year 9999.
        EXPECT_EQ(Format::IsoUtc(parsed), std::string(c.written).substr(0, 19) + "Z");
    }
    Format::TimePoint parsed = at(2026y / 1 / 1);
    EXPECT_FALSE(Format::TryParseIsoDate("0000-12-31T00:00:00Z", parsed)) << "there is no year 0";
    EXPECT_EQ(parsed, Format::TimePoint{});
}

// SetUp compares the parameter only with "C", so "Other" is a label, not a locale name. It also
// becomes the test name suffix, which allows no characters such as dots or dashes.
INSTANTIATE_TEST_SUITE_P(Locales, FormatTest, ::testing::Values("C", "Other"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace engine::test
