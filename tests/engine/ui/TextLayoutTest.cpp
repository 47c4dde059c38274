/*
 * Lays out short texts with the real DejaVu Sans and NanumGothic fonts and compares line breaks,
 * widths and glyph places with values computed from font units. Dv and Nn turn those units into
 * pixels, and LineText turns a laid line back into UTF-8 to compare with a literal. Three tests
 * call TextLayout::Build with a rect and settings; another goes through a Text component on a
 * canvas, where the rect and the overflow mode feed the layout. The last one takes the real faces
 * away and checks the fixed metrics that remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine::ui;

// Sizes worked out by hand from the fonts' own tables. DejaVu Sans: 1901 units above the
// baseline and 483 below (2384 per pixel-height unit), no line gap; advances a 1255, b 1300,
// c 1126, d 1300, space 651, U+FFFD 2100. NanumGothic: 920 above, 230 below (1150); every Hangul
// syllable and the ideographs used here advance 940. Ink boxes (glyph headers): DejaVu 'a'
// 123, -29 to 1069, 1147; Nanum '안' 83, -122 to 923, 782.
float Dv(float units, float size = 20.f) { return units * size / 2384.f; }
float Nn(float units, float size = 20.f) { return units * size / 1150.f; }

// Reads the line back from its glyph range, so a space that kept its glyph shows up. A wrapped
// line therefore compares equal to "ab " with the space at its end.
std::string LineText(const TextLayout& l, std::size_t i) {
    std::u32string s;
    const LaidLine& line = l.lines[i];
    for (int g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) s.push_back(l.glyphs[static_cast<std::size_t>(g)].codepoint);
    std::string out;
    for (char32_t c : s) {  // enough UTF-8 for the texts below
        if (c < 0x80) out.push_back(static_cast<char>(c));
        else {
            // Codepoints from U+0800 to U+FFFF take three bytes, and the Hangul and ideographs
            // here lie in that range: U+C548 becomes EC 95 88.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

class TextLayoutTest : public engine::testing::UiWorld {};

TEST_F(TextLayoutTest, WrapOverflowBestFitAndKoreanWithTheRealFonts) {
    struct Line {
        std::string text;
        // In pixels, without the space a wrapped line ends in, although text keeps that space.
        float width;
    };
    struct Case {
        const char* name;
        std::string text;
        glm::vec2 rect;
        // Runs after the font size is put to 20, so a case names just the settings in which it
        // departs from the defaults.
        std::function<void(TextLayoutSettings&)> set;
        int size;
        std::vector<Line> lines;
        bool truncated;
    };
    auto none = [](TextLayoutSettings&) {};
    // At 20 px "ab cd" is 5632 × 20 / 2384 = 47.25 wide, so it fits in 60 and wraps in 40. "abcd"
    // takes 41.79, and one more 'a' of 10.53 would pass 50, hence the break inside the word. A
    // height of 50 holds two lines of 20 but not a third.
    const Case cases[] = {
        {"fits on one line", "ab cd", {60, 100}, none, 20, {{"ab cd", Dv(1255 + 1300 + 651 + 1126 + 1300)}}, false},
        {"wraps at the space", "ab cd", {40, 100}, none, 20, {{"ab ", Dv(1255 + 1300)}, {"cd", Dv(1126 + 1300)}}, false},
        {"a word wider than the rect breaks inside", "abcdabcd", {50, 100}, none, 20,
         {{"abcd", Dv(4981)}, {"abcd", Dv(4981)}}, false},
        {"horizontal overflow runs past the rect", "ab cd", {40, 100},
         [](TextLayoutSettings& s) { s.horizontalOverflow = HorizontalWrapMode::Overflow; }, 20,
         {{"ab cd", Dv(5632)}}, false},
        {"truncate keeps the lines that fit", "ab\ncd\nab", {100, 50}, none, 20,
         {{"ab", Dv(2555)}, {"cd", Dv(2426)}}, true},
        {"vertical overflow keeps them all", "ab\ncd\nab", {100, 50},
         [](TextLayoutSettings& s) { s.verticalOverflow = VerticalWrapMode::Overflow; }, 20,
         {{"ab", Dv(2555)}, {"cd", Dv(2426)}, {"ab", Dv(2555)}}, false},
        // 16 px: "abc" (24.70) over "d" is 32 high; 15 px: 31.34 wide on one line, 30 high on two.
        {"best fit with wrapping", "abcd", {30, 30},
         [](TextLayoutSettings& s) {
             s.bestFit = true;
             s.minSize = 10;
             s.maxSize = 40;
         },
         15, {{"abc", Dv(3681, 15)}, {"d", Dv(1300, 15)}}, false},
        // One line must fit 30 px: 4981 × S / 2384 <= 30 gives S <= 14.36.
        {"best fit on one line", "abcd", {30, 30},
         [](TextLayoutSettings& s) {
             // Overflow rules out the break that let the case above reach 15, so the width of the
             // whole word decides, and the largest whole size up to 14.36 is 14.
             s.bestFit = true;
             s.horizontalOverflow = HorizontalWrapMode::Overflow;
         },
         14, {{"abcd", Dv(4981, 14)}}, false},
        {"best fit that never fits takes the least size", "abcd abcd", {10, 10},
         [](TextLayoutSettings& s) {
             s.bestFit = true;
             // Even at 12 px a line is higher than the 10 px rect, so the layout keeps no line at
             // all and reports the text as truncated.
             s.minSize = 12;
             s.maxSize = 20;
         },
         12, {}, true},
        // One line would be 70.85 wide; breaking anywhere would keep "안녕 병" (54.50) together.
        {"Korean breaks at spaces", "안녕 병원", {60, 100}, none, 20,
         {{"안녕 ", Nn(1880)}, {"병원", Nn(1880)}}, false},
        {"a Korean word wider than the rect breaks inside", "안녕하세요", {50, 100}, none, 20,
         {{"안녕하", Nn(2820)}, {"세요", Nn(1880)}}, false},
        // Breaking only at the space would leave "病院病" (49.04) on the second line.
        {"ideographs break anywhere", "ab 病院病院", {60, 100}, none, 20,
         {{"ab 病院", Dv(3206) + Nn(1880)}, {"病院", Nn(1880)}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayoutSettings s;
        s.fontSize = 20;
        c.set(s);
        const TextLayout l = TextLayout::Build(c.text, engine::Rect{0, 0, c.rect.x, c.rect.y}, s);
        EXPECT_EQ(l.fontSize, c.size);
        EXPECT_EQ(l.truncated, c.truncated);
        // A wrong line count ends the whole test here, because the loop below indexes both lists
        // by the same i.
        ASSERT_EQ(l.lines.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(LineText(l, i), c.lines[i].text);
            EXPECT_NEAR(l.lines[i].width, c.lines[i].width, 1e-3f);
            EXPECT_NEAR(l.lines[i].x, 0.f, 1e-4f) << "upper left: every line starts at the left edge";
            // y grows upwards, so the first line's top is the rect's height and later lines lie
            // lower: 50 and then 30 in the truncating case.
            EXPECT_NEAR(l.lines[i].top, c.rect.y - static_cast<float>(i * c.size), 1e-3f) << "lines are the size apart";
        }
        // Lines cut off do not count: the truncating case is 2 × 20 = 40 high, and the layout
        // without lines is 0.
        EXPECT_NEAR(l.height, static_cast<float>(c.lines.size() * c.size), 1e-3f);
    }
}

TEST_F(TextLayoutTest, GlyphsSitWhereTheAlignmentAndTheFacesSay) {
    TextLayoutSettings s;
    s.fontSize = 20;
    s.alignment = TextAnchor::MiddleCenter;
    const TextLayout l = TextLayout::Build("a안\tb", engine::Rect{-50, -50, 100, 100}, s);
    ASSERT_EQ(l.lines.size(), 1u);
    // A tab advances by four spaces, 2604 units. In pixels the sum is 10.53 + 16.35 + 21.85 +
    // 10.91 = 59.63, which centred in 100 px starts the line at -50 + 20.19 = -29.81.
    const float width = Dv(1255) + Nn(940) + Dv(4 * 651) + Dv(1300);
    const float x0 = -50 + (100 - width) / 2;
    EXPECT_NEAR(l.lines[0].top, 10.f, 1e-3f) << "a 20 px line centred in 100 px";
    // The baseline lies DejaVu's 1901 units under the top, 10 - 15.95 = -5.95, even though the
    // line also holds a Nanum glyph.
    EXPECT_NEAR(l.lines[0].baseline, 10.f - Dv(1901), 1e-3f);
    struct G {
        char32_t cp;
        float x, advance;
        // face is a position in the font's file list, 0 for DejaVu and 1 for Nanum. index counts
        // codepoints and not bytes: '안' takes three bytes in UTF-8, yet the tab after it has index
        // 2.
        int face, index;
    };
    const G expected[] = {{U'a', x0, Dv(1255), 0, 0},
                          {U'안', x0 + Dv(1255), Nn(940), 1, 1},
                          {U'\t', x0 + Dv(1255) + Nn(940), Dv(4 * 651), 0, 2},
                          {U'b', x0 + Dv(1255) + Nn(940) + Dv(2604), Dv(1300), 0, 3}};
    ASSERT_EQ(l.glyphs.size(), std::size(expected));
    for (std::size_t i = 0; i < l.glyphs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l.glyphs[i].codepoint, expected[i].cp);
        EXPECT_NEAR(l.glyphs[i].x, expected[i].x, 1e-3f);
        EXPECT_NEAR(l.glyphs[i].advance, expected[i].advance, 1e-3f);
        EXPECT_EQ(l.glyphs[i].face, expected[i].face);
        EXPECT_EQ(l.glyphs[i].index, expected[i].index);
    }
    // The ink box is measured from the glyph's own origin on the baseline: left is 1.03 px here
    // although the glyph itself sits at -29.81.
    const LaidGlyph& a = l.glyphs[0];
    EXPECT_NEAR(a.left, Dv(123), 1e-3f);
    EXPECT_NEAR(a.bottom, Dv(-29), 1e-3f);
    EXPECT_NEAR(a.right, Dv(1069), 1e-3f);
    EXPECT_NEAR(a.top, Dv(1147), 1e-3f);
    const LaidGlyph& an = l.glyphs[1];
    EXPECT_NEAR(an.left, Nn(83), 1e-3f);
    EXPECT_NEAR(an.bottom, Nn(-122), 1e-3f);
    EXPECT_NEAR(an.right, Nn(923), 1e-3f);
    EXPECT_NEAR(an.top, Nn(782), 1e-3f);
    EXPECT_EQ(l.glyphs[2].top, 0.f) << "a tab has no ink";
    const auto files = engine::Font::Default().files();
    ASSERT_EQ(files.size(), 2u) << "faces index these files, which the window loads";
    EXPECT_NE(files[0].find("DejaVuSans.ttf"), std::string::npos);
    EXPECT_NE(files[1].find("NanumGothic.ttf"), std::string::npos);

    // A codepoint no face has advances like U+FFFD; bytes that are not UTF-8 read as U+FFFD.
    const TextLayout missing = TextLayout::Build("\xEE\x80\x80" "\xFF", engine::Rect{0, 0, 100, 100}, s);
    // EE 80 80 is well-formed UTF-8 for the private-use U+E000, so that codepoint is kept and only
    // its advance is borrowed. FF cannot occur in UTF-8 and is replaced itself.
    ASSERT_EQ(missing.glyphs.size(), 2u);
    EXPECT_EQ(missing.glyphs[0].codepoint, U'\uE000');
    EXPECT_NEAR(missing.glyphs[0].advance, Dv(2100), 1e-3f);
    EXPECT_EQ(missing.glyphs[1].codepoint, U'\uFFFD');
}

TEST_F(TextLayoutTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
    Canvas& canvas = MakeCanvas("Canvas");
    // Both anchors lie on one point, so the size delta is the rect's size, 40 by 30.
    auto& rt = MakeRect("Label", canvas.object(), {0, 0}, {0, 0}, {0, 0}, {40, 30}, {0, 0});
    auto& text = rt.object().AddComponent<Text>();
    text.SetText("ab <b>cd</b>");
    text.SetFontSize(20);
    EXPECT_NEAR(text.preferredWidth(), Dv(5632), 1e-3f) << "tags take no room";
    // The text is 47.25 wide and wraps at 40, giving 2 × 20. The rect's height of 30 does not
    // limit the result, unlike the line count checked below.
    EXPECT_NEAR(text.preferredHeight(), 40.f, 1e-3f) << "two lines at the rect's width";
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_NEAR(text.preferredHeight(), 20.f, 1e-3f);
    text.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    EXPECT_EQ(text.Layout().lines.size(), 1u) << "the 30 px rect keeps one 20 px line";
    EXPECT_TRUE(text.Layout().truncated);
    // Nothing but the rect changes and no rebuild is asked for; 40 px of height now holds both
    // lines.
    rt.SetSizeDelta({40, 40});
    EXPECT_EQ(text.Layout().lines.size(), 2u) << "the layout follows the rect";
    text.SetText("");
    // An empty text measures zero both ways, not the height of one empty line.
    EXPECT_EQ(text.preferredWidth(), 0.f);
    EXPECT_EQ(text.preferredHeight(), 0.f);
}

TEST_F(TextLayoutTest, AFontWithoutReadableFilesMeasuresWithItsFixedMetrics) {
    engine::Font font;
    font.SetName("Odd");
    font.SetFamilyName("No Such Family");
    // The fallbacks go too, otherwise one of them could supply a face and the fixed metrics would
    // not be used.
    font.SetFallbacks({});
    // Both are fractions of the font size: three advances of 0.5 × 20 make 30, and the line height
    // is 1.25 × 20 = 25.
    font.SetMetrics(0.5f, 1.25f);
    TextLayoutSettings s;
    s.font = &font;
    s.fontSize = 20;
    const TextLayout l = TextLayout::Build("abc", engine::Rect{0, 0, 100, 100}, s);
    EXPECT_NEAR(l.width, 30.f, 1e-4f);
    EXPECT_NEAR(l.lineHeight, 25.f, 1e-4f);
    // The warning names the family and not the font "Odd", and comes once for the layout rather
    // than once for each character.
    EXPECT_EQ(log().Count(engine::LogType::Warning, "unknown family 'No Such Family'"), 1);
    EXPECT_FALSE(font.hasFaces());
    EXPECT_TRUE(font.files().empty());
}

}  // namespace
