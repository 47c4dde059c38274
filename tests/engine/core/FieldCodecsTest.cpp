/*
 * Checks that typed field readers refuse JSON values their target type cannot hold, and that a
 * refusal says where it happened. The first test runs a table of texts through one helper
 * template, whose instances share a signature and so fit in one list. Each row gets its own
 * ReadContext, which carries the file, object and field names in and the error messages out. The
 * second test looks at the target value after a refusal.
 */
#include "engine/core/FieldCodecs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fieldtest {
// The gap between 1 and 5 gives the tests numbers such as 2 and 3 that lie inside the range but
// match no member.
enum class Size { Small = 1, Large = 5 };
}
ENGINE_ENUM_NAMES(fieldtest::Size, {fieldtest::Size::Small, "Small"}, {fieldtest::Size::Large, "Large"})

namespace engine::test {
namespace {

// Reads `text` into a fresh value of T; true when it was taken, with the context's errors.
template <class T>
bool ReadInto(const std::string& text, ReadContext& ctx) {
    T value{};
    return FieldCodec<T>::Read(value, Json::parse(text), ctx);
}

TEST(FieldCodecsTest, NumbersThatDoNotFitTheirFieldAreRefusedWithTheirPlace) {
    struct Case {
        const char* what;
        const char* text;
        std::function<bool(const std::string&, ReadContext&)> read;
        bool taken;
    };
    // Rows sit on both sides of a limit: 2147483647 is the largest 32-bit int and is taken, and
    // 1e39 exceeds float's maximum of about 3.4e38 but fits a double. A whole number written as
    // 2.0 counts as an int, while 2.5 is refused rather than cut to 2.
    const std::vector<Case> cases = {
        {"int 3000000000", "3000000000", ReadInto<int>, false},
        {"int -3000000000", "-3000000000", ReadInto<int>, false},
        {"int 2147483647", "2147483647", ReadInto<int>, true},
        {"int 1e30", "1e30", ReadInto<int>, false},
        {"int -1e30", "-1e30", ReadInto<int>, false},
        {"int 2.0", "2.0", ReadInto<int>, true},
        {"int 2.5", "2.5", ReadInto<int>, false},
        {"long long 1e19", "1e19", ReadInto<long long>, false},
        {"unsigned char 256", "256", ReadInto<unsigned char>, false},
        {"unsigned -1", "-1", ReadInto<unsigned>, false},
        {"uint64 18446744073709551615", "18446744073709551615", ReadInto<std::uint64_t>, true},
        {"int64 18446744073709551615", "18446744073709551615", ReadInto<std::int64_t>, false},
        {"float 1e39", "1e39", ReadInto<float>, false},
        {"float -1e39", "-1e39", ReadInto<float>, false},
        {"float 3e38", "3e38", ReadInto<float>, true},
        {"double 1e39", "1e39", ReadInto<double>, true},
        {"position 1e39", "[0, 1e39, 0]", ReadInto<glm::vec3>, false},
        {"position in range", "[0, 1e30, -2]", ReadInto<glm::vec3>, true},
        {"colour 1e39", "[1e39, 0, 0]", ReadInto<Color>, false},
        {"enum member number", "5", ReadInto<fieldtest::Size>, true},
        {"enum other number", "2", ReadInto<fieldtest::Size>, false},
        {"enum huge number", "3000000000", ReadInto<fieldtest::Size>, false},
        {"enum member name", "\"Large\"", ReadInto<fieldtest::Size>, true},
    };
    for (const Case& c : cases) {
        ReadContext ctx;
        ctx.file = "scenes/Ward.json";
        ctx.object = "Bed";
        ctx.field = "amount";
        EXPECT_EQ(c.read(c.text, ctx), c.taken) << c.what;
        if (c.taken) {
            EXPECT_TRUE(ctx.errors.empty()) << c.what;
        } else {
            // A wrong count has to end the test here, because the next line indexes the first
            // error.
            ASSERT_EQ(ctx.errors.size(), 1u) << c.what;
            const std::string& e = ctx.errors[0];
            EXPECT_NE(e.find("scenes/Ward.json"), std::string::npos) << c.what << ": " << e;
            EXPECT_NE(e.find("Bed"), std::string::npos) << c.what << ": " << e;
            EXPECT_NE(e.find("amount"), std::string::npos) << c.what << ": " << e;
        }
    }
}

TEST(FieldCodecsTest, ARefusedNumberLeavesTheFieldAsItWas) {
    ReadContext ctx;
    // Starting from 7 exposes both a reset to zero and a wrapped 3000000000, which would be
    // -1294967296 in 32 bits.
    int value = 7;
    EXPECT_FALSE(FieldCodec<int>::Read(value, Json::parse("3000000000"), ctx));
    EXPECT_EQ(value, 7);
    fieldtest::Size size = fieldtest::Size::Small;
    EXPECT_FALSE(FieldCodec<fieldtest::Size>::Read(size, Json::parse("3"), ctx));
    EXPECT_EQ(size, fieldtest::Size::Small);
}

}  // namespace
}  // namespace engine::test
