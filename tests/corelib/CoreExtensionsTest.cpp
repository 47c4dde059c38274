/*
 * Checks the helper functions and value pairs of the utility library against small tables of
 * inputs and expected results. Tests that draw random numbers repeat the draw often enough for a
 * missing outcome to be very unlikely, or compare the state of the shared generator before and
 * after. Tests of failing input look at the returned fallback, the thrown exception or the count
 * of logged exceptions. The fixture supplies a fresh world, which the transform test needs to
 * build a parent and a child.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/util/CoreExtensions.h"
#include "corelib/util/DuoDouble.h"
#include "corelib/util/DuoFloat.h"
#include "corelib/util/DuoInt.h"
#include "corelib/util/DuoVector3.h"
#include "engine/core/EnumName.h"
#include "engine/core/Random.h"

namespace test_enum {
enum class Kind { Bed, Chair };
}
// Gives each enumerator the text that ToEnum is tested against below. It stands outside the
// namespaces and therefore uses qualified names.
ENGINE_ENUM_NAMES(test_enum::Kind, {test_enum::Kind::Bed, "Bed"}, {test_enum::Kind::Chair, "Chair"})

namespace {

namespace CE = Vellmark::Utils::CoreExtensions;
using corelib_test::CorelibWorld;
using engine::Color;
using Vellmark::Utils::DuoFloat;
using Vellmark::Utils::DuoInt;

// Stands for a UI image: only its colour property matters here.
struct Graphic {
    Color color() const { return _color; }
    void SetColor(const Color& c) {
        _color = c;
        // The count lets a test tell a single colour assignment from several, which the final
        // colour alone would not show.
        ++writes;
    }
    Color _color;
    int writes = 0;
};

class CoreExtensionsTest : public CorelibWorld {};

TEST_F(CoreExtensionsTest, IsInRange) {
    const std::vector<int> three{10, 20, 30};
    // Three items make 0 to 2 valid, so 3, the size itself, is the first index past the end.
    const std::vector<std::pair<int, bool>> cases = {{-1, false}, {0, true}, {2, true}, {3, false}, {100, false}};
    for (auto [value, expected] : cases) EXPECT_EQ(CE::IsInRange(three, value), expected) << value;
    EXPECT_FALSE(CE::IsInRange(std::vector<int>{}, 0));
}

TEST_F(CoreExtensionsTest, GetRandomItemCoversEveryIndexAndNoOther) {
    std::vector<std::string> one{"only"};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CE::GetRandomItem(one), "only");

    const std::vector<int> items{0, 1, 2, 3};
    // Each item equals its own index, so counting the returned values counts the indices drawn.
    // With even odds, the chance that one of four values is missing after 400 draws is about 0.75
    // to the power 400, which is negligible.
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 400; ++i) ++seen[static_cast<std::size_t>(CE::GetRandomItem(items))];
    for (int i = 0; i < 4; ++i) EXPECT_GT(seen[static_cast<std::size_t>(i)], 0) << i;
    EXPECT_EQ(seen[4], 0);
    EXPECT_THROW(CE::GetRandomItem(std::vector<int>{}), std::out_of_range);
}

TEST_F(CoreExtensionsTest, GetByIndexOrRandomDrawsOnlyWhenOutOfRange) {
    const std::vector<int> items{5, 6, 7};
    // Comparing generator states shows whether a number was drawn at all. A valid index must leave
    // the state alone, or a lookup would shift the later draws of a seeded sequence.
    const auto before = engine::Random::GetState();
    EXPECT_EQ(CE::GetByIndexOrRandom(items, 1), 6);
    EXPECT_EQ(engine::Random::GetState(), before);
    const int drawn = CE::GetByIndexOrRandom(items, 3);
    EXPECT_NE(engine::Random::GetState(), before);
    EXPECT_TRUE(drawn >= 5 && drawn <= 7);
}

TEST_F(CoreExtensionsTest, SetAlphaOnAGraphic) {
    const std::vector<float> alphas{0.25f, 0.f, 1.f, -0.5f, 3.f};  // no clamping
    for (float a : alphas) {
        Graphic g;
        // Writing the field directly bypasses the counter, so the single write expected below
        // belongs to SetAlpha.
        g._color = {1.f, 0.5f, 0.f, 1.f};
        Graphic& back = CE::SetAlpha(g, a);
        EXPECT_EQ(&back, &g);
        EXPECT_EQ(g.color(), (Color{1.f, 0.5f, 0.f, a})) << a;
        EXPECT_EQ(g.writes, 1);
    }
}

TEST_F(CoreExtensionsTest, SetAlphaOnAColour) {
    const Color c{0.1f, 0.2f, 0.3f, 1.f};
    // Integer alphas are on a scale of 255, so 51 gives 51 / 255 = 0.2 both as a byte and as an
    // int. A float is taken as the alpha itself.
    EXPECT_FLOAT_EQ(CE::SetAlpha(c, std::uint8_t{255}).a, 1.f);
    EXPECT_FLOAT_EQ(CE::SetAlpha(c, std::uint8_t{51}).a, 0.2f);
    EXPECT_FLOAT_EQ(CE::SetAlpha(c, 51).a, 0.2f);
    EXPECT_FLOAT_EQ(CE::SetAlpha(c, 0.7f).a, 0.7f);
    EXPECT_EQ(CE::SetAlpha(c, 0.7f).r, 0.1f);
}

TEST_F(CoreExtensionsTest, ToHexAndTextHelpers) {
    // Channels are clamped, scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so 7F, and
    // 0.999 gives 254.7 and so FE. Alpha has no place in the text.
    EXPECT_EQ(CE::ToHex({1.f, 0.5f, 0.f, 0.3f}), "#FF7F00");
    EXPECT_EQ(CE::ToHex({-0.2f, 1.7f, 0.999f, 1.f}), "#00FFFE");

    // A space goes in only where a capital follows a lower-case letter. That leaves "ABC" whole
    // and adds no second space to "Hello World".
    const std::vector<std::pair<std::string, std::string>> spaces = {
        {"HelloWorld", "Hello World"}, {"Hello World", "Hello World"}, {"aBcD", "a Bc D"}, {"ABC", "ABC"}, {"", ""}};
    for (auto& [in, out] : spaces) EXPECT_EQ(CE::AddSpaces(in), out) << in;

    EXPECT_EQ(CE::FindStringInsideBrackets("name [inner] tail"), "inner");
    // The text runs from the first opening bracket to the last closing one, so two bracketed parts
    // come back as one piece with the middle included.
    EXPECT_EQ(CE::FindStringInsideBrackets("[a] and [b]"), "a] and [b");
}

TEST_F(CoreExtensionsTest, ToEnumHonoursIgnoreCase) {
    using test_enum::Kind;
    struct Case {
        const char* text;
        bool ignoreCase;
        Kind expected;
        bool logged;
    };
    const std::vector<Case> cases = {
        {"Chair", false, Kind::Chair, false}, {"chair", true, Kind::Chair, false}, {"chair", false, Kind::Bed, true},
        {"", false, Kind::Bed, false},        {"Sofa", true, Kind::Bed, true},
    };
    // Text that matches no name yields the fallback, Bed, and logs one exception. Empty text
    // yields the same fallback silently, so a caller can't tell it from a real "Bed".
    for (const Case& c : cases) {
        log().Clear();
        EXPECT_EQ(CE::ToEnum(c.text, c.ignoreCase, Kind::Bed), c.expected) << c.text;
        EXPECT_EQ(log().Count(engine::LogType::Exception), c.logged ? 1 : 0) << c.text;
    }
}

TEST_F(CoreExtensionsTest, RandomSignHasEqualOdds) {
    int minus = 0;
    for (int i = 0; i < 4000; ++i) {
        const int s = CE::SetRandomSign(1);
        ASSERT_TRUE(s == -1 || s == 1);
        minus += s < 0;
    }
    // With even odds the count has a mean of 2000 and a standard deviation of about 32, so these
    // limits lie more than six deviations out and a chance failure is very unlikely.
    EXPECT_GT(minus, 1800);
    EXPECT_LT(minus, 2200);
}

TEST_F(CoreExtensionsTest, RandomPositionAroundObjectUsesWholeDegrees) {
    const glm::vec3 centre{1.f, 2.f, 3.f};
    std::set<int> quadrants;
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 p = CE::GetRandomPositionAroundObject(centre, 2.f, 4.f);
        // The offset lies in the horizontal plane, so the second component of d holds the z
        // difference.
        const glm::vec2 d{p.x - centre.x, p.z - centre.z};
        EXPECT_EQ(p.y, centre.y);
        const float r = glm::length(d);
        EXPECT_TRUE(r >= 2.f - 1e-4f && r <= 4.f + 1e-4f) << r;
        float deg = glm::degrees(std::atan2(d.y, d.x));
        // atan2 answers from -180 to 180 degrees; negative angles are moved up a full turn so that
        // dividing by 90 gives a quadrant number.
        if (deg < 0) deg += 360.f;
        // The angle is drawn in whole degrees. The tolerance only covers the float error of going
        // through sine and cosine and back.
        EXPECT_NEAR(deg, std::round(deg), 1e-2f);
        quadrants.insert(static_cast<int>(deg) / 90);
    }
    EXPECT_EQ(quadrants.size(), 4u);
}

TEST_F(CoreExtensionsTest, UniqueRandomIds) {
    const std::vector<char> five{'a', 'b', 'c', 'd', 'e'};
    const auto ids = CE::GetUniqueRandomObjectIDs(five, 5);
    // Five ids drawn from five objects fill the set 0 to 4 only if none repeats. Asking for six
    // must throw, because there are not enough distinct ids.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(CE::GetUniqueRandomObjectIDs(five, 0).empty());
    EXPECT_EQ(CE::GetUniqueRandomObjects(five, 3).size(), 3u);
    EXPECT_THROW(CE::GetUniqueRandomObjectIDs(five, 6), std::invalid_argument);
}

TEST_F(CoreExtensionsTest, TransformHelpers) {
    engine::Object& parent = Make("Parent");
    // The parent is moved off the origin so that the child's local and world positions differ and
    // the helpers can't mix them up unnoticed.
    parent.transform().SetPosition({5.f, 0.f, 0.f});
    engine::Object& child = Make("Child", &parent);
    engine::Transform& t = child.transform();
    struct Reset {
        const char* name;
        engine::Transform& (*reset)(engine::Transform&);
        glm::vec3 scale;
    };
    // The two resets differ in scale: ResetLocal leaves one, whereas ResetLocalAndScale leaves
    // zero. The transform is disturbed again on each turn, so the second reset can't pass on the
    // first one's result.
    for (const Reset& r : {Reset{"ResetLocal", &CE::ResetLocal, glm::vec3(1.f)},
                           Reset{"ResetLocalAndScale", &CE::ResetLocalAndScale, glm::vec3(0.f)}}) {
        SCOPED_TRACE(r.name);
        t.SetLocalPosition({1.f, 2.f, 3.f});
        // The quaternion takes w first, so this is a half turn about y and (1, 0, 0, 0) below is
        // the identity.
        t.SetLocalRotation(glm::quat(0.f, 0.f, 1.f, 0.f));
        t.SetLocalScale({0.5f, 2.f, 2.f});
        EXPECT_EQ(&r.reset(t), &t);
        EXPECT_EQ(t.localScale(), r.scale);
        EXPECT_EQ(t.localPosition(), glm::vec3(0.f));
        EXPECT_EQ(t.localRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
    }

    CE::SetPositionY(t, 7.f);
    EXPECT_EQ(t.position(), (glm::vec3{5.f, 7.f, 0.f}));
    CE::ResetGlobal(t);
    EXPECT_EQ(t.position(), glm::vec3(0.f));
    // To stand at the world origin under a parent at x = 5, the child needs a local x of -5.
    EXPECT_EQ(t.localPosition(), (glm::vec3{-5.f, 0.f, 0.f}));

    // FlipX sets the sign instead of toggling it, so asking twice still leaves x at -1.
    CE::FlipX(t, true);
    CE::FlipX(t, true);
    EXPECT_EQ(t.localScale().x, -1.f);
    EXPECT_EQ(CE::TryGetChild(parent.transform(), 0), &t);
    EXPECT_EQ(CE::TryGetChild(parent.transform(), 1), nullptr);
    auto& a = CE::GetOrSetComponent<corelib_test::Listener>(child);
    EXPECT_EQ(&CE::GetOrSetComponent<corelib_test::Listener>(child), &a);
}

TEST_F(CoreExtensionsTest, CollectionHelpers) {
    const std::vector<int> v{3, 1, 2};
    EXPECT_TRUE(CE::DropLast(v, 5).empty());
    EXPECT_EQ(CE::DropLast(v, 1), (std::vector<int>{3, 1}));
    EXPECT_EQ(CE::Sort(v, [](int x) { return x; }), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(CE::SortRevese(v, [](int x) { return x; }), (std::vector<int>{3, 2, 1}));
    // Dropping and sorting above returned new vectors; the source keeps its order, which the index
    // checks below rely on.
    EXPECT_EQ(v, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(CE::Sum(v, [](int x) { return x * 0.5f; }), 3.f);
    EXPECT_EQ(CE::IndexOf(v, 2), 2);
    EXPECT_EQ(CE::IndexOf(v, 9), -1);
    EXPECT_TRUE(CE::IsLast(v, 2));

    std::vector<int> shuffled{1, 2, 3, 4, 5, 6};
    CE::Shuffle(shuffled);
    EXPECT_EQ(std::multiset<int>(shuffled.begin(), shuffled.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6}));
    // Only 3 passes the condition, so the result is certain although the search order is random.
    // With no match the result is the default value, 0.
    EXPECT_EQ(CE::FindRandomOrder(v, [](int x) { return x > 2; }), 3);
    EXPECT_EQ(CE::FindRandomOrder(v, [](int x) { return x > 9; }), 0);

    std::map<std::string, int> counts;
    EXPECT_EQ(CE::AddOrAdjust(counts, std::string("a"), 2), 2);
    EXPECT_EQ(CE::AddOrAdjust(counts, std::string("a"), 3), 5);
    std::stack<int> s;
    for (int i = 1; i <= 3; ++i) s.push(i);
    // Asking for more than the stack holds empties it without failing, and the values come out top
    // first.
    EXPECT_EQ(CE::PopRange(s, 5), (std::vector<int>{3, 2, 1}));
}

TEST_F(CoreExtensionsTest, PairTypes) {
    // Lerp rounds half to even and stays inside the pair.
    const DuoInt d{0, 5};
    // Halves go to the even neighbour: 0.5 of 5 is 2.5 and gives 2, 0.7 gives 3.5 and so 4, and
    // 0.9 gives 4.5 and so 4 again.
    const std::vector<std::pair<float, int>> lerps = {{0.5f, 2}, {0.7f, 4}, {0.9f, 4}, {-1.f, 0}, {2.f, 5}};
    for (auto [t, expected] : lerps) EXPECT_EQ(d.Lerp(t), expected) << t;
    EXPECT_EQ(DuoInt(1, 2).ToString(), "(1, 2)");
    // The text has one decimal, and here the half goes up: 0.25 prints as 0.3.
    EXPECT_EQ(DuoFloat(0.25f, 1.f).ToString(), "(0.3, 1.0)");
    EXPECT_EQ(Vellmark::Utils::DuoVector3({1.f, 2.f, 3.f}, {0.f, 0.f, 0.5f}).ToString(), "[(1.0, 2.0, 3.0), (0.0, 0.0, 0.5)]");
    EXPECT_FLOAT_EQ(DuoFloat::Remap(5.f, {0.f, 10.f}, {100.f, 200.f}), 150.f);
    for (int i = 0; i < 50; ++i) {
        // Range leaves out the second value, so 2 to 4 draws 2 or 3, while the pair's own Random
        // includes both of its ends.
        const int r = CE::ExtendedRandom::Range(DuoInt{2, 4});
        EXPECT_TRUE(r == 2 || r == 3) << r;
        const int inclusive = DuoInt{2, 3}.Random();
        EXPECT_TRUE(inclusive == 2 || inclusive == 3);
    }
}

TEST_F(CoreExtensionsTest, DoublePairDrawsClampsAndScales) {
    using Vellmark::Utils::DuoDouble;
    struct Case {
        DuoDouble pair;
        double low, high;
    };
    // Draws stay in the half-open span whichever way round the pair is, and reach both ends of it.
    for (const Case& c : std::vector<Case>{{{1.0, 3.0}, 1.0, 3.0}, {{3.0, 1.0}, 1.0, 3.0}, {{-0.5, 0.5}, -0.5, 0.5}}) {
        SCOPED_TRACE(c.pair.ToString());
        double lowest = c.high, highest = c.low;
        for (int i = 0; i < 400; ++i) {
            const double r = c.pair.Random();
            ASSERT_GE(r, c.low);
            ASSERT_LE(r, c.high);
            // The excluded end is the pair's second value, not its larger one: for (3, 1) a draw
            // may be 3 but not 1.
            ASSERT_NE(r, c.pair.secondValue);
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
        }
        // With even draws, 400 of them all miss a band of 5% with a chance of about one in a
        // billion, so both bands should be reached.
        EXPECT_LT(lowest, c.low + 0.05 * (c.high - c.low));
        EXPECT_GT(highest, c.high - 0.05 * (c.high - c.low));
        EXPECT_EQ(c.pair.Clamp(c.low - 10.0), c.low);
        EXPECT_EQ(c.pair.Clamp(c.high + 10.0), c.high);
        EXPECT_EQ(c.pair.Clamp((c.low + c.high) / 2), (c.low + c.high) / 2);
    }
    // The same seed gives the same draws.
    engine::Random::InitState(7);
    const double first = DuoDouble(0.0, 1.0).Random();
    engine::Random::InitState(7);
    EXPECT_EQ(DuoDouble(0.0, 1.0).Random(), first);

    EXPECT_EQ(DuoDouble(2.5), DuoDouble(2.5, 2.5));
    EXPECT_EQ(DuoDouble::One() * 4.0, DuoDouble(4.0, 4.0));
    EXPECT_EQ(DuoDouble(2.0, 9.0) / DuoDouble(4.0, 3.0), DuoDouble(0.5, 3.0));
    EXPECT_EQ(DuoDouble(1.0, 2.0) * DuoDouble(3.0, -1.0), DuoDouble(3.0, -2.0));
    EXPECT_EQ(DuoDouble(0.5, 2.0).ToString(), "(0.5, 2.0)");
    EXPECT_EQ(DuoDouble::Zero().ToString(), "(0.0, 0.0)");
}

}  // namespace
