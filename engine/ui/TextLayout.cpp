/*
 * Decodes UTF-8, breaks it into lines and places the glyphs in a rect. Build drives it: Decode
 * gives code points, BreakLines sets glyphs with x counted from their line's start, and Fits
 * judges each size tried for best fit. Build then drops the lines that do not fit, aligns the
 * others and moves their glyphs into rect coordinates. Indices in glyphs and lines refer to the
 * decoded code points, and CaretAt uses them to find a place for a text index.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Font.h"

namespace engine::ui {
namespace {

constexpr float kSlack = 1e-3f;  // sums of the same advances may differ in the last bit

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Ideographs and kana break anywhere; Hangul (and its jamo) does not.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x312F) || (c >= 0x3190 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// A run of glyphs in Broken::glyphs. firstIndex counts code points instead, and the two drift
// apart because line feeds and carriage returns make no glyph.
struct RawLine {
    int first = 0, count = 0;
    float width = 0.f;
    int firstIndex = 0;
};

struct Broken {
    std::vector<LaidGlyph> glyphs;  // x from the start of the line
    std::vector<RawLine> lines;
};

// Trailing spaces are left out, so they neither shift an aligned line nor make Fits fail; a line
// of spaces alone has width 0.
float LineWidth(const std::vector<LaidGlyph>& g, int first, int end) {
    for (int i = end - 1; i >= first; --i)
        if (!IsSpace(g[static_cast<std::size_t>(i)].codepoint)) return g[static_cast<std::size_t>(i)].x + g[static_cast<std::size_t>(i)].advance;
    return 0.f;
}

// Breaks greedily in one pass. pen is the x of the next glyph, start the first glyph of the open
// line, and breakAt the latest place where that line may be split, -1 for none. Empty text gives
// no lines, but text ending in a line feed gets an empty last line from the final close.
Broken BreakLines(const std::u32string& text, const Font& font, float size, bool wrap, float maxWidth) {
    Broken out;
    if (text.empty()) return out;
    auto& g = out.glyphs;
    const Font::Glyph space = font.GlyphOf(U' ', size);
    int start = 0, breakAt = -1, startIndex = 0;
    float pen = 0.f;
    auto close = [&](int end, int nextIndex) {
        out.lines.push_back({start, end - start, LineWidth(g, start, end), startIndex});
        start = end;
        startIndex = nextIndex;
        breakAt = -1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const int index = static_cast<int>(i);
        if (c == U'\r') continue;
        if (c == U'\n') {
            close(static_cast<int>(g.size()), index + 1);
            pen = 0.f;
            continue;
        }
        LaidGlyph glyph;
        glyph.codepoint = c;
        glyph.index = index;
        if (c == U'\t') {
            // A fixed width of four spaces; there are no tab stops.
            glyph.advance = space.advance * 4.f;
            glyph.face = space.face;
        } else if (c < 0x20 || c == 0x7F) {
            // Other control characters take no room but keep a glyph, so their index can still be
            // found.
            glyph.advance = 0.f;
        } else {
            const Font::Glyph m = font.GlyphOf(c, size);
            glyph.advance = m.advance;
            glyph.face = m.face;
            glyph.left = m.left;
            glyph.bottom = m.bottom;
            glyph.right = m.right;
            glyph.top = m.top;
        }
        const int here = static_cast<int>(g.size());
        // Spaces do not start a new line; they hang past the edge, and the next word wraps. A line
        // needs one glyph before it can be split, so a glyph wider than the rect still gets a line
        // and the loop below ends.
        if (wrap && !IsSpace(c) && here > start) {
            const char32_t prev = g.back().codepoint;
            if (IsSpace(prev) || BreaksAnywhere(c) || BreaksAnywhere(prev)) breakAt = here;
            // At width 50 with advances of 10, "aaa bbb" overflows at the second b: the line
            // closes at glyph 4, the first b moves from x 40 to 0, and pen drops from 50 to 10.
            // Without a break place the split comes right before the current glyph, which cuts a
            // long word. It repeats because the part carried over may still be too wide.
            while (pen + glyph.advance > maxWidth + kSlack && static_cast<int>(g.size()) > start) {
                const int at = breakAt > start ? breakAt : static_cast<int>(g.size());
                const float shift = at < static_cast<int>(g.size()) ? g[static_cast<std::size_t>(at)].x : pen;
                close(at, at < static_cast<int>(g.size()) ? g[static_cast<std::size_t>(at)].index : index);
                for (std::size_t k = static_cast<std::size_t>(at); k < g.size(); ++k) g[k].x -= shift;
                pen -= shift;
            }
        }
        glyph.x = pen;
        pen += glyph.advance;
        g.push_back(glyph);
    }
    close(static_cast<int>(g.size()), static_cast<int>(text.size()));
    return out;
}

// Widths are tested as well as height, so best fit also shrinks a long line that does not wrap.
bool Fits(const Broken& b, float lineHeight, const Rect& rect) {
    for (const auto& l : b.lines)
        if (l.width > rect.width + kSlack) return false;
    return static_cast<float>(b.lines.size()) * lineHeight <= rect.height + kSlack;
}

}  // namespace

std::u32string TextLayout::Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; 0 marks a byte that cannot start a character.
        // Each further byte adds six bits: C3 A9 gives 0x03 << 6 | 0x29 = 0xE9.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) ok = false;
            else c = (c << 6) | (cont & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        if (ok && ((len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000) ||
                   (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF))
            ok = false;
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a valid character right after a broken one is not lost.
            // A cut-off E2 82 at the end gives two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

TextLayout TextLayout::Build(std::string_view utf8, const Rect& rect, const TextLayoutSettings& s) {
    const Font& font = s.font ? *s.font : Font::Default();
    const std::u32string text = Decode(utf8);
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float spacing = s.lineSpacing > 0.f ? s.lineSpacing : 1.f;

    int size = std::max(1, s.fontSize);
    Broken broken;
    if (s.bestFit) {
        const int lo = std::max(1, s.minSize), hi = std::max(lo, s.maxSize);
        // Goes down from the largest size and stops at the first that fits. If none does, size
        // ends at lo - 1, and the text is laid out at lo even though it overflows.
        for (size = hi; size >= lo; --size) {
            broken = BreakLines(text, font, static_cast<float>(size), wrap, rect.width);
            if (Fits(broken, font.LineHeight(static_cast<float>(size)) * spacing, rect)) break;
        }
        if (size < lo) {
            size = lo;
            broken = BreakLines(text, font, static_cast<float>(size), wrap, rect.width);
        }
    } else {
        broken = BreakLines(text, font, static_cast<float>(size), wrap, rect.width);
    }

    TextLayout out;
    out.fontSize = size;
    out.lineHeight = font.LineHeight(static_cast<float>(size)) * spacing;
    out.ascent = font.Ascent(static_cast<float>(size));
    out.codepointCount = static_cast<int>(text.size());
    out.lineCount = static_cast<int>(broken.lines.size());
    std::size_t kept = broken.lines.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate && out.lineHeight > 0.f) {
        // Counts whole lines: a height of 50 with lines of 20 keeps 2. The max stops a negative
        // height from becoming a huge unsigned count.
        const auto fit = static_cast<std::size_t>(std::max(0.f, std::floor((rect.height + kSlack) / out.lineHeight)));
        kept = std::min(kept, fit);
    }
    out.truncated = kept < broken.lines.size();
    out.height = static_cast<float>(kept) * out.lineHeight;
    // Spare height is shared out by the alignment: 100 high with a block of 40 and a factor of 0.5
    // starts 30 below the top. Overflowing lines make it negative, and the block reaches past the
    // rect.
    const float top = rect.yMax() - (rect.height - out.height) * AlignY(s.alignment);
    for (std::size_t k = 0; k < kept; ++k) {
        const RawLine& raw = broken.lines[k];
        LaidLine line;
        line.top = top - static_cast<float>(k) * out.lineHeight;
        line.baseline = line.top - out.ascent;
        line.width = raw.width;
        line.x = rect.xMin() + (rect.width - raw.width) * AlignX(s.alignment);
        line.firstGlyph = static_cast<int>(out.glyphs.size());
        line.glyphCount = raw.count;
        line.firstIndex = raw.firstIndex;
        for (int i = raw.first; i < raw.first + raw.count; ++i) {
            LaidGlyph g = broken.glyphs[static_cast<std::size_t>(i)];
            g.x += line.x;
            out.glyphs.push_back(g);
        }
        out.width = std::max(out.width, raw.width);
        out.lines.push_back(line);
    }
    return out;
}

// Picks the last line that starts at or before index, so at a wrap the caret stands at the start
// of the new line. There the first glyph at or after index gives x, which covers characters
// without a glyph. An index past the line's glyphs, or in dropped lines, lands after the last one.
TextLayout::Caret TextLayout::CaretAt(int index) const {
    if (lines.empty()) return {};
    std::size_t li = 0;
    while (li + 1 < lines.size() && lines[li + 1].firstIndex <= index) ++li;
    const LaidLine& line = lines[li];
    for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
        const LaidGlyph& g = glyphs[static_cast<std::size_t>(i)];
        if (g.index >= index) return {g.x, static_cast<int>(li)};
    }
    if (line.glyphCount == 0) return {line.x, static_cast<int>(li)};
    const LaidGlyph& last = glyphs[static_cast<std::size_t>(line.firstGlyph + line.glyphCount - 1)];
    return {last.x + last.advance, static_cast<int>(li)};
}

}  // namespace engine::ui
