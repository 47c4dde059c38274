/*
 * Checks how dates, time spans and strings are turned into the texts that records store, and back
 * again. Most tests walk a table of values with their exact texts, then feed lists of malformed
 * texts that must be refused. Local times depend on the TZ variable, so a ScopedTimeZone has to be
 * in place before a time is converted or parsed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/io/ManualClock.h"
#include "sdk/services/records/ExtensionMethod.h"
#include "sdk/services/records/LocalDateTime.h"
#include "sdk/services/records/TimeSpanText.h"
#include "tests/sdk/services/ServiceFixture.h"

namespace {

using Halvern::Core::ExtensionMethod;
using Halvern::Core::LocalDateTime;
using Halvern::Core::TimeSpanText;
using sdk_testing::ScopedTimeZone;
using sdk_testing::Utc;

TEST(LocalDateTimeTest, WritesLocalTimeInTheZoneOfTheCLibrary) {
    struct Case {
        const char* tz;
        engine::Clock::TimePoint utc;
        const char* roundTrip;
        const char* general;
        const char* date;
    };
    // 123456700 nanoseconds are 1234567 ticks of 100 nanoseconds. The seven decimals therefore
    // hold the fraction exactly, and the value read back can equal the first.
    const auto fraction = std::chrono::nanoseconds(123456700);
    // The zones cover both signs and a half-hour offset. In EST5, 03:30 on 1 January less five
    // hours falls on 31 December of the year before. The UTC0 and IST rows are midnight and noon,
    // which the 12-hour form writes as 12 AM and 12 PM.
    const Case cases[] = {
        {"KST-9", Utc(2024, 3, 5, 5, 7, 9) + fraction, "2024-03-05T14:07:09.1234567+09:00", "3/5/2024 2:07:09 PM", "2024-03-05"},
        {"UTC0", Utc(2024, 3, 5, 0, 0, 0), "2024-03-05T00:00:00.0000000+00:00", "3/5/2024 12:00:00 AM", "2024-03-05"},
        {"EST5", Utc(2024, 1, 1, 3, 30, 0), "2023-12-31T22:30:00.0000000-05:00", "12/31/2023 10:30:00 PM", "2023-12-31"},
        {"IST-5:30", Utc(2024, 7, 1, 6, 30, 5), "2024-07-01T12:00:05.0000000+05:30", "7/1/2024 12:00:05 PM", "2024-07-01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tz);
        ScopedTimeZone tz(c.tz);
        const LocalDateTime t = LocalDateTime::FromUtc(c.utc);
        EXPECT_EQ(t.ToRoundTrip(), c.roundTrip);
        EXPECT_EQ(t.ToGeneralEnUs(), c.general);
        EXPECT_EQ(t.ToDateText(), c.date);
        LocalDateTime back;
        ASSERT_TRUE(LocalDateTime::TryParseRoundTrip(c.roundTrip, back));
        EXPECT_EQ(back, t);
    }
}

TEST(LocalDateTimeTest, ReadsZonesAndRefusesOtherTexts) {
    // A zone other than UTC shows which texts use the local offset: one ending in Z must ignore
    // it.
    ScopedTimeZone tz("KST-9");
    LocalDateTime t;
    ASSERT_TRUE(LocalDateTime::TryParseRoundTrip("2024-03-05T14:07:09.1234567Z", t));
    EXPECT_EQ(t.OffsetSeconds(), 0);
    // The zone letter is not kept. Offset zero is written as +00:00.
    EXPECT_EQ(t.ToRoundTrip(), "2024-03-05T14:07:09.1234567+00:00");
    // Without a zone the text is local time.
    ASSERT_TRUE(LocalDateTime::TryParseRoundTrip("2024-03-05T14:07:09", t));
    EXPECT_EQ(t.OffsetSeconds(), 9 * 3600);
    // 14:07:09 less nine hours is 05:07:09 in UTC. The floor brings the expected time to the tick
    // unit that Utc() counts in.
    EXPECT_EQ(t.Utc(), std::chrono::floor<LocalDateTime::Ticks>(Utc(2024, 3, 5, 5, 7, 9)));
    // In order: empty, no time part, no date at all, month 13, an offset cut short, and a
    // character too many at the end.
    for (const char* bad : {"", "2024-03-05", "garbage", "2024-13-05T00:00:00Z", "2024-03-05T00:00:00+9", "2024-03-05T00:00:00+09:00x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(LocalDateTime::TryParseRoundTrip(bad, t));
        // A refused text also resets the output to the minimum value, so the time parsed before
        // does not linger.
        EXPECT_TRUE(t.IsMinValue());
    }
    std::chrono::sys_days day;
    // 29 February exists in 2024 but not in 2023, and a month of one digit is refused even in a
    // leap year.
    EXPECT_TRUE(LocalDateTime::TryParseDate("2024-02-29", day));
    EXPECT_FALSE(LocalDateTime::TryParseDate("2023-02-29", day));
    EXPECT_FALSE(LocalDateTime::TryParseDate("2024-2-29", day));
}

TEST(LocalDateTimeTest, TheWholeRangeReadsAndWritesBack) {
    using namespace std::chrono;
    // The date is converted to 100-nanosecond ticks before the time of day is added. A 64-bit
    // count of nanoseconds from 1970 ends in 2262 and could not hold the year 9999.
    const auto at = [](year_month_day d, LocalDateTime::Ticks inDay = {}) {
        return LocalDateTime::TimePoint{time_point_cast<LocalDateTime::Ticks>(sys_days{d})} + inDay;
    };
    struct Case {
        const char* tz;
        const char* text;
        LocalDateTime::TimePoint utc;
        const char* roundTrip;
        const char* general;
        const char* date;
    };
    // The rows are the first moment of year 1, one tick after it seen from another zone, a leap
    // day in a century year, a time just past the end of a 64-bit nanosecond count, and the last
    // tick of 9999. For the fourth, 18:47:16.8547759 plus five hours is 23:47:16.8547759 UTC, or
    // 856368547759 ticks into the day.
    const Case cases[] = {
        {"UTC0", "0001-01-01T00:00:00.0000000+00:00", at(1y / 1 / 1), "0001-01-01T00:00:00.0000000+00:00",
         "1/1/0001 12:00:00 AM", "0001-01-01"},
        {"KST-9", "0001-01-01T09:00:00.0000001+09:00", at(1y / 1 / 1, LocalDateTime::Ticks{1}),
         "0001-01-01T09:00:00.0000001+09:00", "1/1/0001 9:00:00 AM", "0001-01-01"},
        {"UTC0", "1600-02-29T12:00:00Z", at(1600y / 2 / 29, 12h), "1600-02-29T12:00:00.0000000+00:00",
         "2/29/1600 12:00:00 PM", "1600-02-29"},
        {"EST5", "2262-04-11T18:47:16.8547759-05:00", at(2262y / 4 / 11, LocalDateTime::Ticks{856368547759}),
         "2262-04-11T18:47:16.8547759-05:00", "4/11/2262 6:47:16 PM", "2262-04-11"},
        {"UTC0", "9999-12-31T23:59:59.9999999Z", at(9999y / 12 / 31, LocalDateTime::Ticks{863999999999}),
         "9999-12-31T23:59:59.9999999+00:00", "12/31/9999 11:59:59 PM", "9999-12-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tz) + " " + c.text);
        ScopedTimeZone tz(c.tz);
        LocalDateTime t;
        ASSERT_TRUE(LocalDateTime::TryParseRoundTrip(c.text, t));
        EXPECT_EQ(t.Utc().time_since_epoch().count(), c.utc.time_since_epoch().count());
        EXPECT_EQ(t.ToRoundTrip(), c.roundTrip);
        EXPECT_EQ(t.ToGeneralEnUs(), c.general);
        EXPECT_EQ(t.ToDateText(), c.date);
        LocalDateTime back;
        // Parses the text just written, which can differ from the input: a Z comes back as +00:00.
        ASSERT_TRUE(LocalDateTime::TryParseRoundTrip(t.ToRoundTrip(), back));
        EXPECT_EQ(back, t);
    }
    // The "unknown" date is the default value, and stays it through its text.
    LocalDateTime unknown;
    ASSERT_TRUE(LocalDateTime::TryParseRoundTrip(LocalDateTime::MinValue().ToRoundTrip(), unknown));
    EXPECT_TRUE(unknown.IsMinValue());
}

TEST(TimeSpanTextTest, ConstantFormBothWays) {
    using Ticks = TimeSpanText::Ticks;
    struct Case {
        Ticks span;
        const char* text;
    };
    // Days appear only when there are any, so 25 hours become "1.01:00:00". A negative span has
    // one sign in front of the whole text, and a fraction is written with seven digits or left out
    // when zero.
    const Case cases[] = {
        {Ticks::zero(), "00:00:00"},
        {std::chrono::seconds(1), "00:00:01"},
        {std::chrono::hours(25), "1.01:00:00"},
        {std::chrono::hours(26) + std::chrono::minutes(3) + std::chrono::seconds(4), "1.02:03:04"},
        {-std::chrono::seconds(61), "-00:01:01"},
        {std::chrono::milliseconds(1500), "00:00:01.5000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeSpanText::Format(c.span), c.text);
        Ticks back;
        ASSERT_TRUE(TimeSpanText::TryParse(c.text, back));
        EXPECT_EQ(back, c.span);
    }
    Ticks t;
    // Hours stop at 23 and minutes and seconds at 59, so a full day has to be written as a day.
    // Eight decimals are finer than a tick and are refused, as are missing parts.
    for (const char* bad : {"", "24:00:00", "00:60:00", "00:00:60", "1:2", "abc", "00:00:01.12345678", "1.:00:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TimeSpanText::TryParse(bad, t));
    }
}

TEST(ExtensionMethodTest, Base64OfUtf16LittleEndian) {
    struct Case {
        const char* text;
        const char* base64;
    };
    // Each UTF-16 unit is two bytes with the low one first: "abc" is 61 00 62 00 63 00, six bytes
    // and so eight characters without padding. "UserData" has 16 bytes, one more than a multiple
    // of three, and ends in "==".
    const Case cases[] = {
        {"abc", "YQBiAGMA"},
        {"UserData", "VQBzAGUAcgBEAGEAdABhAA=="},
        {"UserData_BigCoin", "VQBzAGUAcgBEAGEAdABhAF8AQgBpAGcAQwBvAGkAbgA="},
        {"", ""},
        {"\xED\x95\x9C", "XNU="},                  // U+D55C
        {"\xF0\x9F\x98\x80", "PdgA3g=="},          // U+1F600 as a surrogate pair
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base64);
        EXPECT_EQ(ExtensionMethod::EncodeToBase64(c.text), c.base64);
        std::string back;
        ASSERT_TRUE(ExtensionMethod::TryDecodeFromBase64(c.base64, back));
        EXPECT_EQ(back, c.text);
    }
    std::string out;
    // "YQ==" is valid Base64 but holds a single byte, half a UTF-16 unit. The others fail by
    // length, by a character outside the alphabet, by misplaced padding or by a space.
    for (const char* bad : {"abc", "YQ==", "Y$AA", "=YQA", "YQ=A", "YQBi AGMA"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ExtensionMethod::TryDecodeFromBase64(bad, out));
        EXPECT_EQ(out, "");
    }
}

}  // namespace
