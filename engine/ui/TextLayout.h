#pragma once
// Where the glyphs of a text go inside a rectangle: the lines, each glyph's codepoint, pen
// position and advance, and the size the text takes. The window draws each glyph of `glyphs`
// at its pen position on its line's baseline (or from its line's top, for a font atlas that
// places glyphs from the line top), with the font's files at pixel size `fontSize`; headless
// runs read the same result.
//
// Space: the rectangle's own (a RectTransform's rect(): x to the right, y up), so `top` and
// `baseline` fall as lines go down.
// Lines: a '\n' ends a line ('\r' is dropped, a tab advances like four spaces). With Wrap a
// line breaks at the last space that keeps it inside the width (the spaces stay at the end of
// the broken line and take no width), before or after any CJK ideograph or kana, and inside a
// word only when the word alone is wider than the rectangle. Korean breaks at spaces, like
// Latin. With Overflow lines run past the rectangle.
// Height: each line takes the font's line height at the size times lineSpacing; the baseline
// sits the font's ascent below the line's top. Truncate keeps only the lines that fit entirely
// (none when the first does not); Overflow keeps all. The kept lines are placed by the
// alignment (Upper: from the top edge; Middle: centred; Lower: on the bottom edge) and each
// line by its own width.
// Best fit: the largest whole size from maxSize down to minSize at which every line is
// inside the width and all lines inside the height (minSize when none fits).
// Invalid UTF-8 reads as U+FFFD.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/UiEnums.h"

namespace engine {
class Font;
}

namespace engine::ui {

struct TextLayoutSettings {
    const Font* font = nullptr;  // nullptr: Font::Default()
    int fontSize = 14;           // [Units: px] [Limit: >= 1]
    float lineSpacing = 1.f;     // [Limit: > 0] lines apart, in line heights
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int minSize = 10;  // [Units: px] [Limit: >= 1]
    int maxSize = 40;  // [Units: px] [Limit: >= minSize]
};

struct LaidGlyph {
    char32_t codepoint = 0;
    int index = 0;        // which codepoint of the text (0-based), for carets and selections
    float x = 0.f;        // pen position on its line
    float advance = 0.f;  // the pen moves this far after it
    int face = 0;         // which of the font's files() has it (-1: fixed metrics)
    // The ink box from the pen on the baseline (y up); all 0 without an outline. A glyph's
    // quad spans (x + left, baseline + bottom) to (x + right, baseline + top).
    float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
};

struct LaidLine {
    float top = 0.f;
    float baseline = 0.f;
    float x = 0.f;      // where the line starts
    float width = 0.f;  // without trailing spaces
    int firstGlyph = 0;
    int glyphCount = 0;
    int firstIndex = 0;  // the codepoint index the line starts at
};

class TextLayout {
public:
    static TextLayout Build(std::string_view utf8, const Rect& rect, const TextLayoutSettings& settings);
    // The codepoints of UTF-8 text; each invalid byte becomes U+FFFD.
    static std::u32string Decode(std::string_view utf8);

    int fontSize = 0;         // the size used (the best fit when asked)
    float lineHeight = 0.f;   // line to line, with the line spacing
    float ascent = 0.f;
    std::vector<LaidLine> lines;    // kept lines, top to bottom
    std::vector<LaidGlyph> glyphs;  // of the kept lines, in text order
    float width = 0.f;              // the widest kept line
    float height = 0.f;             // kept lines × lineHeight
    int lineCount = 0;              // before truncation
    bool truncated = false;         // lines were dropped
    int codepointCount = 0;

    // The pen position before the codepoint at index (the end of the text for index == count),
    // on the line that holds it: x and the line's number. {rect.xMin, 0} without kept lines.
    struct Caret {
        float x = 0.f;
        int line = 0;
    };
    Caret CaretAt(int index) const;
};

}  // namespace engine::ui
