#pragma once
// A text label: the text, its font asset and size, colour, alignment in its rect, line spacing
// and whether rich-text tags (<b>, <color=#f00>, ...) are read as markup. Its preferred size
// comes from the font's metrics: the widest line's glyph count times the glyph advance, and the
// line count times the line height times the line spacing. Tags take no room when rich text is on.
// Without a font it measures with a default font's metrics.
#include <string>

#include "engine/assets/Font.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEnums.h"

namespace engine::ui {

class Text : public Graphic {
    ENGINE_TYPE(Text, Graphic, "engine.ui.Text")
public:
    static void Reflect(TypeBuilder<Text>& t);

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Font* font() const { return _font.Get(); }
    void SetFont(Font* f) { _font.Reset(f); }
    // The material the font is drawn with (outline, shadow styles); none: the font's plain look.
    Material* fontSharedMaterial() const { return _fontMaterial.Get(); }
    void SetFontSharedMaterial(Material* m) { _fontMaterial.Reset(m); }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size > 0 ? size : 1; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    bool supportRichText() const { return _richText; }
    void SetSupportRichText(bool on) { _richText = on; }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s) { _lineSpacing = s; }

    // The text as drawn: without tags when rich text is on.
    std::string VisibleText() const;
    float preferredWidth() const override;
    float preferredHeight() const override;
    void SetNativeSize() override;

private:
    std::string _text;
    Ref<Font> _font;
    Ref<Material> _fontMaterial;
    int _fontSize = 14;  // [Units: px] [Limit: >= 1]
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    float _lineSpacing = 1.f;
};

}  // namespace engine::ui
