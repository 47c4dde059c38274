/*
 * Turns a label's string and settings into placed glyphs and then into quads. VisibleText strips
 * the tags, layoutSettings gathers the fields, and Layout hands both to TextLayout::Build and
 * keeps the result in _cache. PopulateMesh draws from that cached layout, while the preferred
 * sizes build layouts of their own with changed settings and leave the cache alone. The setters
 * mark nothing as dirty, because Layout compares its inputs on each call.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Tags the label reads as markup (the rest of the text is shown as written).
bool IsTag(std::string_view tag) {
    static constexpr std::string_view names[] = {"b", "i", "u", "s", "color", "size", "material", "quad", "sup", "sub"};
    if (tag.empty()) return false;
    if (tag.front() == '/') tag.remove_prefix(1);
    // The name ends at the first '=' or space: "color=#f00" gives "color", and without either the
    // whole tag is the name. Case counts, so "B" is not a tag.
    auto end = tag.find_first_of("= ");
    std::string_view name = tag.substr(0, end);
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Field("text", &Text::_text)
        .Field("font", &Text::_font)
        .Field("fontMaterial", &Text::_fontMaterial)
        .Field("fontSize", &Text::_fontSize)
        .Field("alignment", &Text::_alignment)
        .Field("richText", &Text::_richText)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Field("horizontalOverflow", &Text::_horizontalOverflow)
        .Field("verticalOverflow", &Text::_verticalOverflow)
        .Field("resizeTextForBestFit", &Text::_bestFit)
        .Field("resizeTextMinSize", &Text::_minSize)
        .Field("resizeTextMaxSize", &Text::_maxSize);
}

TextLayoutSettings Text::layoutSettings() const {
    TextLayoutSettings s;
    s.font = _font.Get();
    s.fontSize = _fontSize;
    s.lineSpacing = _lineSpacing;
    s.alignment = _alignment;
    s.horizontalOverflow = _horizontalOverflow;
    s.verticalOverflow = _verticalOverflow;
    s.bestFit = _bestFit;
    s.minSize = _minSize;
    s.maxSize = _maxSize;
    return s;
}

namespace {
// Covers each setting that layoutSettings fills. One added there but not here would let Layout
// return a stale result after it changes.
bool Same(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing && a.alignment == b.alignment &&
           a.horizontalOverflow == b.horizontalOverflow && a.verticalOverflow == b.verticalOverflow &&
           a.bestFit == b.bestFit && a.minSize == b.minSize && a.maxSize == b.maxSize;
}
}  // namespace

// The reference points into _cache, so a later call that rebuilds the layout overwrites what an
// earlier caller holds.
const TextLayout& Text::Layout() const {
    std::string shown = VisibleText();
    const Rect r = rectTransform().rect();
    const TextLayoutSettings s = layoutSettings();
    if (!_cache.valid || _cache.rect != r || _cache.text != shown || !Same(_cache.settings, s)) {
        _cache.layout = TextLayout::Build(shown, r, s);
        _cache.text = std::move(shown);
        _cache.rect = r;
        _cache.settings = s;
        _cache.valid = true;
    }
    return _cache.layout;
}

// Glyph indices in the layout count code points of this string, not of _text.
std::string Text::VisibleText() const {
    if (!_richText) return _text;
    std::string out;
    out.reserve(_text.size());
    for (std::size_t i = 0; i < _text.size(); ++i) {
        if (_text[i] == '<') {
            auto close = _text.find('>', i + 1);
            // A '<' without a later '>' or with an unknown name stays as text. After a tag, i
            // rests on the '>' and the loop steps past it: "a<b>c</b>" gives "ac".
            if (close != std::string::npos && IsTag(std::string_view(_text).substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        out.push_back(_text[i]);
    }
    return out;
}

float Text::preferredWidth() const {
    TextLayoutSettings s = layoutSettings();
    s.bestFit = false;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    // Build takes the width from the lines it keeps, so truncation has to be off for a rect that
    // is not the label's own.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return TextLayout::Build(VisibleText(), Rect{}, s).width;
}

float Text::preferredHeight() const {
    TextLayoutSettings s = layoutSettings();
    s.bestFit = false;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    Rect r = rectTransform().rect();
    return TextLayout::Build(VisibleText(), r, s).height;
}

void Text::SetNativeSize() {
    RectTransform& rt = rectTransform();
    // With both anchors at one point the size delta is the full size, not a difference from the
    // parent's.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta({preferredWidth(), preferredHeight()});
}

}  // namespace engine::ui

namespace engine::ui {

void Text::PopulateMesh(UiMesh& mesh) const {
    const TextLayout& layout = Layout();
    for (const LaidLine& line : layout.lines) {
        for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            const LaidGlyph& g = layout.glyphs[static_cast<std::size_t>(i)];
            // Four zero edges mark a glyph without an outline, which gets a box from its advance
            // and the line's height instead.
            const bool outlined = g.left != 0.f || g.right != 0.f || g.top != 0.f || g.bottom != 0.f;
            glm::vec2 lo, hi;
            if (outlined) {
                lo = {g.x + g.left, line.baseline + g.bottom};
                hi = {g.x + g.right, line.baseline + g.top};
            } else {
                if (g.codepoint == U' ' || g.advance <= 0.f) continue;
                // Line height less ascent is the part under the baseline: with 20 and 15 the box
                // runs from 5 below to 15 above.
                lo = {g.x, line.baseline - (layout.lineHeight - layout.ascent)};
                hi = {g.x + g.advance, line.baseline + layout.ascent};
            }
            if (hi.x <= lo.x || hi.y <= lo.y) continue;
            const UiVertex q[4] = {{{lo.x, hi.y}, {0.f, 1.f}, _color},
                                   {{hi.x, hi.y}, {1.f, 1.f}, _color},
                                   {{hi.x, lo.y}, {1.f, 0.f}, _color},
                                   {{lo.x, lo.y}, {0.f, 0.f}, _color}};
            mesh.AddQuad(q);
        }
    }
}

}  // namespace engine::ui
