/*
 * Checks the stateless helpers for transforms, vectors, colours, text colours and object trees
 * against values worked out by hand. The maths is called directly on plain values, while the
 * transform, image and hierarchy cases need objects made in the world that the fixture sets up
 * again for each test. Where float and byte colours or float and integer vectors share a helper
 * name, the cases pin how the two differ, above all in truncation and in what happens to alpha.
 * The tests do not depend on one another's order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineRegistration.h"
#include "engine/testing/WorldFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/foundation/extensions/ColorExtensions.h"
#include "sdk/foundation/extensions/HierarchyExtensions.h"
#include "sdk/foundation/extensions/TransformExtensions.h"
#include "sdk/foundation/extensions/VectorExtensions.h"

namespace {

using Halvern::ColorExtensions;
using Halvern::HierarchyExtensions;
using Halvern::TransformExtensions;
using Halvern::VectorExtensions;
using engine::Color;
using engine::Color32;

class ExtensionsTest : public engine::testing::World {
protected:
    void SetUp() override {
        World::SetUp();
        engine::RegisterEngineTypes();
    }
};

TEST_F(ExtensionsTest, YawTowardsAPoint) {
    engine::Transform& tf = Make("Turret").transform();
    tf.SetPosition({1, 5, 1});
    // Seen from (1, 5, 1), the target (2, 0, 1) lies one unit along +x, which is 90, and (0, 9, 1)
    // lies along -x, which is -90. Heights do not count, a point straight behind gives +180 and
    // not -180, and the turret's own position gives 0.
    const std::pair<glm::vec3, float> rows[] = {
        {{2, 0, 1}, 90.f}, {{1, 0, 2}, 0.f}, {{0, 9, 1}, -90.f}, {{1, 0, 0}, 180.f}, {{1, 5, 1}, 0.f}};
    for (auto [target, angle] : rows) EXPECT_NEAR(TransformExtensions::LookAngle_OnlyYAxis(tf, target), angle, 1e-4f);

    tf.SetRotation(glm::angleAxis(glm::radians(30.f), glm::vec3(1, 0, 0)));  // pitched: the yaw replaces it
    // The target is far above, so a plain look-at would tilt the turret upwards. Here forward must
    // end level along +x.
    TransformExtensions::LookAt_OnlyYAxis(tf, glm::vec3(2, 100, 1));
    const glm::vec3 forward = tf.forward();
    EXPECT_NEAR(forward.x, 1.f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.f, 1e-5f);
    // Forward alone would not show a leftover roll. An up vector along y rules it out.
    EXPECT_NEAR(tf.up().y, 1.f, 1e-5f);
}

TEST_F(ExtensionsTest, AnchorAndPivotPresets) {
    engine::Object& parent = Make("Canvas");
    parent.UseTransform<engine::ui::RectTransform>().SetSizeDelta({200, 100});
    engine::Object& o = Make("Panel", &parent);
    auto& rt = o.UseTransform<engine::ui::RectTransform>();
    // Size and position are given values other than zero so that a preset which touched them would
    // be noticed.
    rt.SetSizeDelta({40, 20});
    rt.SetAnchoredPosition({5, 6});

    using A = Halvern::AnchorType;
    struct Row {
        A type;
        glm::vec2 min, max;
    };
    // A point anchor has min equal to max, while a stretch spans 0 to 1 on the stretched axis.
    // CenterStretch, for one, keeps x at 0.5 and runs y from 0 to 1. The y axis points up, so Top
    // is 1.
    const Row rows[] = {{A::LeftTop, {0, 1}, {0, 1}},         {A::CenterMiddle, {0.5f, 0.5f}, {0.5f, 0.5f}},
                        {A::RightBottom, {1, 0}, {1, 0}},     {A::CenterStretch, {0.5f, 0}, {0.5f, 1}},
                        {A::TopStretch, {0, 1}, {1, 1}},      {A::MiddleStretch, {0, 0.5f}, {1, 0.5f}},
                        {A::FullStretch, {0, 0}, {1, 1}},     {A::LeftMiddle, {0, 0.5f}, {0, 0.5f}}};
    // The same rectangle goes through the rows without a reset, so each preset has to overwrite
    // both anchors left by the one before.
    for (const Row& row : rows) {
        TransformExtensions::SetAnchor(rt, row.type);
        EXPECT_EQ(rt.anchorMin(), row.min) << static_cast<int>(row.type);
        EXPECT_EQ(rt.anchorMax(), row.max) << static_cast<int>(row.type);
        EXPECT_EQ(rt.sizeDelta(), glm::vec2(40, 20));
        EXPECT_EQ(rt.anchoredPosition(), glm::vec2(5, 6));
    }
    // The rectangle is read as x, y, width and height, so the upper anchor is (0.1 + 0.5, 0.2 +
    // 0.25).
    TransformExtensions::SetAnchor(rt, engine::Rect(0.1f, 0.2f, 0.5f, 0.25f));
    EXPECT_EQ(rt.anchorMin(), glm::vec2(0.1f, 0.2f));
    EXPECT_EQ(rt.anchorMax(), glm::vec2(0.6f, 0.45f));
    TransformExtensions::SetPivot(rt, Halvern::PivotType::RightTop);
    EXPECT_EQ(rt.pivot(), glm::vec2(1, 1));
    TransformExtensions::SetPivot(rt, Halvern::PivotType::CenterBottom);
    EXPECT_EQ(rt.pivot(), glm::vec2(0.5f, 0));

    // Goes further than the FullStretch preset, which keeps size and position: both become zero,
    // so the rectangle fills its parent exactly.
    TransformExtensions::SetFullStretch(rt);
    EXPECT_EQ(rt.anchorMin(), glm::vec2(0));
    EXPECT_EQ(rt.anchorMax(), glm::vec2(1));
    EXPECT_EQ(rt.sizeDelta(), glm::vec2(0));
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(0));
}

TEST_F(ExtensionsTest, VectorArithmetic) {
    // The remainder takes the sign of the dividend: -5 over 3 leaves -2, not 1.
    EXPECT_EQ(VectorExtensions::Remainder(glm::vec2(-5, 5), glm::vec2(3, 3)), glm::vec2(-2, 2));
    EXPECT_EQ(VectorExtensions::Remainder(glm::vec4(7.5f, -7.5f, 1, 0), glm::vec4(2, 2, 4, 1)), glm::vec4(1.5f, -1.5f, 1, 0));
    glm::ivec2 rem;
    // Integer division cuts towards zero, so -7 over 2 gives -3 with -1 left, and quotient *
    // divisor + remainder gives the input back.
    EXPECT_EQ(VectorExtensions::DivRem(glm::ivec2(7, -7), glm::ivec2(2, 2), rem), glm::ivec2(3, -3));
    EXPECT_EQ(rem, glm::ivec2(1, -1));
    // The divisor's sign has no effect on the remainder: 7 over -3 leaves 1.
    EXPECT_EQ(VectorExtensions::Remainder(glm::ivec3(-7, 7, 8), glm::ivec3(3, -3, 4)), glm::ivec3(-1, 1, 0));
    EXPECT_EQ(VectorExtensions::Divide(glm::ivec3(-7, 7, 8), glm::ivec3(2, 2, 3)), glm::ivec3(-3, 3, 2));
    // One zero component is enough to throw. Dividing integers by zero is undefined in C++, so it
    // must be caught before the division.
    EXPECT_THROW(VectorExtensions::Divide(glm::ivec2(1, 1), glm::ivec2(1, 0)), std::domain_error);
    EXPECT_EQ(VectorExtensions::Multiply(glm::vec3(1, 2, 3), glm::vec3(4, 5, 6)), glm::vec3(4, 10, 18));
    // The differences are 3, 4 and 0, so the result is 9 + 16 = 25 with no root taken.
    EXPECT_EQ(VectorExtensions::SqrDistance(glm::vec3(1, 2, 3), glm::vec3(4, 6, 3)), 25.f);

    // Bezier ends, middles and an unclamped t.
    const glm::vec2 p0(0, 0), p1(1, 2), p2(2, 0), p3(3, 2);
    EXPECT_EQ(VectorExtensions::CalcBezier(p0, p1, p2, 0.f), p0);
    // The weights at t = 0.5 are 1/4, 1/2 and 1/4: x is 0.5 + 0.5 and y is 1.
    EXPECT_EQ(VectorExtensions::CalcBezier(p0, p1, p2, 0.5f), glm::vec2(1, 1));
    EXPECT_EQ(VectorExtensions::CalcBezier(p0, p1, p2, p3, 1.f), p3);
    // The weights are 1/8, 3/8, 3/8 and 1/8: x is (3 + 6 + 3) / 8 = 1.5 and y is (6 + 2) / 8 = 1.
    EXPECT_EQ(VectorExtensions::CalcBezier(p0, p1, p2, p3, 0.5f), glm::vec2(1.5f, 1.f));
    // Beyond the end the curve goes on: with t = 2 the weights are 1, -4 and 4, so the result is
    // -4 * (1, 2) + 4 * (2, 0).
    EXPECT_EQ(VectorExtensions::CalcBezier(p0, p1, p2, 2.f), glm::vec2(4, -8));

    EXPECT_EQ(VectorExtensions::Clamp(glm::vec3(-1, 5, 2), glm::vec3(0), glm::vec3(3)), glm::vec3(0, 3, 2));
    EXPECT_EQ(VectorExtensions::Clamp01(glm::vec4(-1, 0.5f, 2, 1)), glm::vec4(0, 0.5f, 1, 1));
    // Unlike CalcBezier, Lerp limits t, so 1.5 stops at the end value and does not reach 15.
    EXPECT_EQ(VectorExtensions::Lerp(glm::vec2(0), glm::vec2(10), 1.5f), glm::vec2(10));
    EXPECT_EQ(VectorExtensions::Lerp(glm::vec2(0), glm::vec2(10), 0.25f), glm::vec2(2.5f));
}

TEST_F(ExtensionsTest, ColourMaths) {
    const Color white{1, 1, 1, 1};
    const Color32 w32{255, 255, 255, 255};
    EXPECT_EQ(ColorExtensions::GetLightness(white), 1.f);
    EXPECT_EQ(ColorExtensions::GetLightness(w32), 255);
    EXPECT_EQ(ColorExtensions::GetLightness(Color32{10, 20, 31, 0}), 20);  // integer division
    // Each colour channel is taken from its full value, 255 - 10 = 245, and alpha is passed
    // through.
    EXPECT_EQ(ColorExtensions::Complementary(Color32{10, 20, 30, 40}), (Color32{245, 235, 225, 40}));
    EXPECT_EQ(ColorExtensions::Complementary(Color{0.25f, 0.5f, 1.f, 0.3f}), (Color{0.75f, 0.5f, 0.f, 0.3f}));

    const Color a{0.2f, 0.8f, 0.4f, 0.2f}, b{0.6f, 0.1f, 0.9f, 0.6f};
    // Channels are compared one by one, so the result can mix both colours. Without the flag alpha
    // is not compared but becomes opaque, which is 1 here and 255 for byte colours.
    EXPECT_EQ(ColorExtensions::Max(a, b, false), (Color{0.6f, 0.8f, 0.9f, 1.f}));
    EXPECT_EQ(ColorExtensions::Min(a, b, true), (Color{0.2f, 0.1f, 0.4f, 0.2f}));
    EXPECT_EQ(ColorExtensions::Max(Color32{1, 2, 3, 4}, Color32{4, 3, 2, 1}, false), (Color32{4, 3, 3, 255}));
    // Clamp treats the flag differently from Max and Min: without it alpha is passed through as it
    // came, even at 7, and is not made opaque.
    EXPECT_EQ(ColorExtensions::Clamp(Color{2, -1, 0.5f, 7}, Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, false), (Color{1, 0, 0.5f, 7}));
    EXPECT_EQ(ColorExtensions::Clamp(Color{2, -1, 0.5f, 7}, Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, true), (Color{1, 0, 0.5f, 1}));
    EXPECT_EQ(ColorExtensions::Clamp01(Color{2, -1, 0.5f, -3}, false), (Color{1, 0, 0.5f, -3}));
    // Alpha holds the largest value on purpose, so the two calls show whether it takes part.
    EXPECT_EQ(ColorExtensions::MaxChannel(Color{0.1f, 0.2f, 0.3f, 0.9f}, false), 0.3f);
    EXPECT_EQ(ColorExtensions::MaxChannel(Color{0.1f, 0.2f, 0.3f, 0.9f}, true), 0.9f);
    EXPECT_EQ(ColorExtensions::MinChannel(Color32{9, 8, 7, 1}, true), 1);

    // Lerp: t = 1 gives the second colour; t is clamped only by Lerp; alpha only with isRGBA.
    EXPECT_EQ(ColorExtensions::Lerp(a, b, 1.f, true), b);
    EXPECT_EQ(ColorExtensions::Lerp(a, b, 3.f, true), b);
    EXPECT_EQ(ColorExtensions::Lerp(a, b, 0.f, false).a, 1.f);
    EXPECT_NEAR(ColorExtensions::LerpUnclamped(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 2.f, true).r, 2.f, 1e-6f);
    // Byte channels are cut, not rounded: 127.5 becomes 127 and 1.5 becomes 1.
    EXPECT_EQ(ColorExtensions::Lerp(Color32{0, 0, 0, 0}, Color32{255, 10, 3, 100}, 0.5f, false), (Color32{127, 5, 1, 255}));
    EXPECT_EQ(ColorExtensions::Lerp(Color32{0, 0, 0, 0}, Color32{255, 10, 3, 100}, 1.f, true), (Color32{255, 10, 3, 100}));

    EXPECT_NEAR(ColorExtensions::GetAverage(Color{0.3f, 0.6f, 0.9f, 1}), 0.6f, 1e-6f);
    EXPECT_EQ(ColorExtensions::GetAverage(Color32{10, 20, 31, 0}), 20);
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    // The weights of each formula add up to one, so a grey has to come back as its own value.
    for (float lum : {ColorExtensions::GetLuminosity(grey), ColorExtensions::GetLuminosity_BT709(grey),
                      ColorExtensions::GetLuminosity_RMY(grey), ColorExtensions::GetLuminosity_Y(grey)})
        EXPECT_NEAR(lum, 0.5f, 1e-6f);
    // A colour with a single full channel gives that channel's weight directly, so each line below
    // pins one weight of its formula.
    const Color red{1, 0, 0, 1};
    EXPECT_FLOAT_EQ(ColorExtensions::GetLuminosity(red), 0.21f);
    EXPECT_FLOAT_EQ(ColorExtensions::GetLuminosity_BT709(red), 0.2125f);
    EXPECT_FLOAT_EQ(ColorExtensions::GetLuminosity_RMY(Color{0, 1, 0, 1}), 0.419f);
    EXPECT_FLOAT_EQ(ColorExtensions::GetLuminosity_Y(Color{0, 0, 1, 1}), 0.114f);
    // Float weights are turned back into a byte here, and white must not drop to 254 on the way.
    EXPECT_EQ(ColorExtensions::GetLuminosity_Y(Color32{255, 255, 255, 255}), 255);
    EXPECT_EQ(ColorExtensions::GetLuminosity(Color32{100, 0, 0, 255}), 21);
}

TEST_F(ExtensionsTest, GraphicChannelSetters) {
    auto& image = Make("Icon").AddComponent<engine::ui::Image>();
    image.SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    ColorExtensions::SetRed(&image, 1.f);
    // The zero alpha must survive the green and blue setters that follow, since each setter
    // replaces one channel and keeps the rest.
    ColorExtensions::SetAlpha(&image, 0.f);
    EXPECT_EQ(image.color(), (Color{1.f, 0.2f, 0.3f, 0.f}));
    ColorExtensions::SetGreen(&image, 0.5f);
    ColorExtensions::SetBlue(&image, 0.6f);
    EXPECT_EQ(image.color(), (Color{1.f, 0.5f, 0.6f, 0.f}));
    ColorExtensions::SetRed(nullptr, 1.f);  // nothing
}

TEST_F(ExtensionsTest, TextColourHelpersGiveTheTextBackUnchanged) {
    const auto colours = ColorExtensions::NamedColours();
    // Fixes the size of the table. Adding or removing a colour means changing this number and the
    // one for the unique names below.
    EXPECT_EQ(colours.size(), 139u);
    // A name used twice would make this set smaller than the list.
    std::set<std::string> names;
    for (const auto& c : colours) {
        names.insert(c.name);
        const std::string code = c.code;
        // A hash sign and six digits, which the next check limits to lower case.
        EXPECT_EQ(code.size(), 7u) << c.name;
        EXPECT_EQ(code.find_first_not_of("#0123456789abcdef"), std::string::npos) << c.name;
        EXPECT_EQ(c.helper("<b>Hello</b>"), "<b>Hello</b>") << c.name;
    }
    EXPECT_EQ(names.size(), 139u);
    // Gives the code of the first entry with exactly this name, or an empty string when there is
    // none, as for RebeccaPurple.
    auto codeOf = [&](const std::string& name) {
        for (const auto& c : colours)
            if (name == c.name) return std::string(c.code);
        return std::string();
    };
    // Names are matched letter for letter as the table has them, so Moccasian, PapyaWhip and
    // Charteuse must keep these spellings. Two names may share a code, as Aqua and Cyan do.
    const std::pair<const char*, const char*> spot[] = {
        {"Red", "#ff0000"},       {"MediumVioletRed", "#c71585"}, {"Gainsboro", "#dcdcdc"}, {"Moccasian", "#ffe4b5"},
        {"PapyaWhip", "#ffefd5"}, {"Charteuse", "#7fff00"},       {"Aqua", "#00ffff"},      {"Cyan", "#00ffff"},
        {"Fuchsia", "#ff00ff"},   {"Magenta", "#ff00ff"},         {"RebeccaPurple", ""}};
    for (auto [name, code] : spot) EXPECT_EQ(codeOf(name), code) << name;
    EXPECT_EQ(ColorExtensions::Red("gold"), "gold");
    EXPECT_EQ(ColorExtensions::WithColor("x", "#123456"), "x");
}

TEST_F(ExtensionsTest, HierarchySearchesAndLayers) {
    // The tree is Slot_ with the children Slot_1, Slot_2 and Slot_3. Slot_2 holds a second Slot_1,
    // and the inactive Slot_3 holds Slot_4.
    engine::Object& root = Make("Slot_");
    engine::Object& a = Make("Slot_1", &root);
    engine::Object& b = Make("Slot_2", &root);
    engine::Object& c = Make("Slot_1", &b);
    engine::Object& hidden = Make("Slot_3", &root);
    Make("Slot_4", &hidden);
    hidden.SetActive(false);

    // The prefix is cut off, so the root itself gives an empty string. The two objects named
    // Slot_1 yield a single "1", and the flag leaves out the inactive branch with its child.
    EXPECT_EQ(HierarchyExtensions::GetChildNames(&root.transform(), "Slot_", true), (std::vector<std::string>{"", "1", "2"}));
    EXPECT_EQ(HierarchyExtensions::GetChildNames(&root.transform(), "Slot_", false),
              (std::vector<std::string>{"", "1", "2", "3", "4"}));
    // Here both objects with the same name are returned, unlike in the name list above.
    EXPECT_EQ(HierarchyExtensions::GetChildsWithName(&root.transform(), "Slot_1", true),
              (std::vector<engine::Transform*>{&a.transform(), &c.transform()}));

    // This search begins with the given transform itself, while FindRecursive looks below it and
    // so finds no "Slot_".
    EXPECT_EQ(HierarchyExtensions::ShearchChildWith(&root.transform(), "Slot_"), &root.transform());
    EXPECT_EQ(HierarchyExtensions::FindRecursive(&root.transform(), "Slot_"), nullptr);
    EXPECT_EQ(HierarchyExtensions::FindRecursive(&root.transform(), "Slot_1"), &a.transform());
    EXPECT_EQ(HierarchyExtensions::ShearchChildWith(&b.transform(), "Slot_1"), &c.transform());
    // A slash steps down one level, which reaches the nested Slot_1 and not the one directly under
    // the root.
    EXPECT_EQ(HierarchyExtensions::FindTransform(&root, "Slot_2/Slot_1"), &c.transform());
    EXPECT_EQ(HierarchyExtensions::FindSceneObject(&root, "Slot_2"), &b);
    // The cast gives the null a type, which selects the overload for objects.
    EXPECT_EQ(HierarchyExtensions::FindTransform(static_cast<engine::Object*>(nullptr), "Slot_2"), nullptr);
    EXPECT_EQ((HierarchyExtensions::FindComponent<engine::Transform>(&root.transform(), "Slot_2")), &b.transform());

    HierarchyExtensions::SetLayerWithChildren(&root, 4);
    // The inactive object is in the list as well: setting a layer does not skip it.
    for (engine::Object* o : {&root, &a, &b, &c, &hidden}) EXPECT_EQ(o->layer(), 4);
    HierarchyExtensions::SetLayerWithChildren(static_cast<engine::Object*>(nullptr), 4);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SetLayerWithChildren] This object is null !"), 1);
    // A name that matches no layer must leave the layer 4 set above.
    HierarchyExtensions::SetLayerWithChildren(&root, "No Such Layer");
    EXPECT_EQ(root.layer(), 4);

    EXPECT_TRUE(HierarchyExtensions::HasLayer(1 << 5, 5));
    // The layer number wraps at 32, so 37 tests the same bit as 5.
    EXPECT_TRUE(HierarchyExtensions::HasLayer(1 << 5, 37));
    EXPECT_FALSE(HierarchyExtensions::HasLayer(1 << 5, 4));
    // With bit 31 set the mask is negative as an int, so the test has to be for a non-zero result
    // and not for a positive one.
    EXPECT_TRUE(HierarchyExtensions::HasLayer(static_cast<int>(0x80000000u), 31));
}

}  // namespace
