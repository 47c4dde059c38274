#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Tags the label reads as markup (the rest of the text is shown as written).
bool IsTag(std::string_view tag) {
    static constexpr std::string_view names[] = {"b", "i", "u", "s", "color", "size", "material", "quad", "sup", "sub"};
    if (tag.empty()) return false;
    if (tag.front() == '/') tag.remove_prefix(1);
    auto end = tag.find_first_of("= ");
    std::string_view name = tag.substr(0, end);
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Field("text", &Text::_text)
        .Field("font", &Text::_font)
        .Field("fontMaterial", &Text::_fontMaterial)
        .Field("fontSize", &Text::_fontSize)
        .Field("alignment", &Text::_alignment)
        .Field("richText", &Text::_richText)
        .Field("lineSpacing", &Text::_lineSpacing);
}

std::string Text::VisibleText() const {
    if (!_richText) return _text;
    std::string out;
    out.reserve(_text.size());
    for (std::size_t i = 0; i < _text.size(); ++i) {
        if (_text[i] == '<') {
            auto close = _text.find('>', i + 1);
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
    std::string shown = VisibleText();
    std::size_t widest = 0, start = 0;
    while (start <= shown.size()) {
        auto nl = shown.find('\n', start);
        std::size_t len = CodePoints(std::string_view(shown).substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        widest = std::max(widest, len);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    float advance = _font ? _font->GlyphAdvance(static_cast<float>(_fontSize)) : 0.5f * static_cast<float>(_fontSize);
    return static_cast<float>(widest) * advance;
}

float Text::preferredHeight() const {
    std::string shown = VisibleText();
    if (shown.empty()) return 0.f;
    auto lines = static_cast<float>(std::count(shown.begin(), shown.end(), '\n') + 1);
    float line = _font ? _font->LineHeight(static_cast<float>(_fontSize)) : 1.2f * static_cast<float>(_fontSize);
    return lines * line * _lineSpacing;
}

void Text::SetNativeSize() {
    RectTransform& rt = rectTransform();
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta({preferredWidth(), preferredHeight()});
}

}  // namespace engine::ui
