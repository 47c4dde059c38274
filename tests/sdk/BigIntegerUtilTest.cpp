/*
 * Checks the conversion between big integers and short texts with letter units, and the random
 * choice of enum members. Numbers go to text and back through BigIntegerUtil while the log is
 * watched: good texts leave it empty, bad ones give 0 and one warning. The enum part draws from
 * Ward, whose names are registered halfway down.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/WorldFixture.h"
#include "sdk/foundation/util/BigIntegerUtil.h"
#include "sdk/foundation/util/EnumUtil.h"

namespace {

using Halvern::Util::BigIntegerUtil;

class BigIntegerUtilTest : public engine::testing::World {};

// 10^78 is far beyond a 64-bit integer, so the power is computed by GMP.
mpz_class Pow10(unsigned n) {
    mpz_class v;
    mpz_ui_pow_ui(v.get_mpz_t(), 10, n);
    return v;
}

// Each further unit is a factor of 1000: A is 10^3, B is 10^6, Z is 10^78, and AA goes on with
// 10^81. Only three digits survive, so 12345 becomes 12.3A and reads back as 12300; a value under
// 1000 has no unit and comes back exactly.
TEST_F(BigIntegerUtilTest, UnitStringsBothWays) {
    struct Case {
        mpz_class value;
        std::string text;
        mpz_class parsed;  // what the text reads back as
    } cases[] = {
        {0, "0", 0},
        {999, "999", 999},
        {1000, "1.00A", 1000},
        {1234, "1.23A", 1230},
        {12345, "12.3A", 12300},
        {123456, "123A", 123000},
        {1000000, "1.00B", 1000000},
        {1234567, "1.23B", 1230000},
        {Pow10(78), "1.00Z", Pow10(78)},
        {Pow10(81), "1.00AA", Pow10(81)},
        {Pow10(84) * 28, "28.0AB", Pow10(84) * 28},
        {-999, "-999", -999},
        {-1234, "-1.23A", -1230},
        {-Pow10(81) * 5, "-5.00AA", -Pow10(81) * 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BigIntegerUtil::ToUnitString(c.value), c.text);
        EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(c.text), c.parsed) << c.text;
    }
    EXPECT_EQ(log().Entries().size(), 0u);
}

TEST_F(BigIntegerUtilTest, PlainNumbersAndBadTexts) {
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(""), 0);
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("999"), 999);
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("1.23"), 123) << "the digits without the point";
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(".5"), 5);
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("-42"), -42);
    EXPECT_EQ(log().Entries().size(), 0u);
    // A fourth digit is not a unit string, with or without a unit.
    for (const char* bad : {"1234", "1.234", "-1234", "A", "-A", "1234A", "1.234A", "1.2.3A", "1xA", "1.2a", "1.2A5",
                            "-", "12 3"}) {
        // Cleared for each text, so that the count of 1 belongs to this text alone.
        log().Clear();
        EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(bad), 0) << bad;
        EXPECT_EQ(log().Count(engine::LogType::Warning, "[ParseFromDigitString] Is Not Unit String!\n\nValue: " + std::string(bad)), 1) << bad;
    }
    log().Clear();
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("."), 0) << "no digits to read";
    EXPECT_EQ(log().Count(engine::LogType::Warning, "[ParseFromDigitString] Failed to Parse!\n\nValue: ."), 1);
}

// Ward begins at 1, so Ward{} with its value 0 is no member and can be told from a real draw.
enum class Ward { A = 1, B = 2, C = 3 };
// Has a member but no registered names, and the draw from it below reports an enum without values.
enum class Nothing { Zero = 0 };

}  // namespace

ENGINE_ENUM_NAMES(Ward, {Ward::A, "A"}, {Ward::B, "B"}, {Ward::C, "C"})

namespace {

using Halvern::Util::EnumUtil;

TEST_F(BigIntegerUtilTest, EnumDrawsCoverTheMembersAndHonourIgnores) {
    std::set<Ward> seen;
    // If the draws are even, 200 of them miss one of the three members with a chance of about 3 *
    // (2/3)^200, which is practically nil.
    for (int i = 0; i < 200; ++i) seen.insert(EnumUtil::GetRandomValue<Ward>());
    EXPECT_EQ(seen.size(), 3u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_NE(EnumUtil::GetRandomValueWithIgnoreValue(Ward::B), Ward::B);
        EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Ward>({Ward::A, Ward::B}), Ward::C);
    }
    // Has to be checked before the two draws that fail, since they write the errors counted below.
    EXPECT_EQ(log().Entries().size(), 0u);
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Ward>({Ward::A, Ward::B, Ward::C}), Ward{});
    EXPECT_EQ(EnumUtil::GetRandomValue<Nothing>(), Nothing::Zero);
    auto errors = log().Messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: Ward");
    EXPECT_EQ(errors[1], "[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: Nothing");
}

}  // namespace
