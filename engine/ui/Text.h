#pragma once
// A text label: the text, its font asset and size, colour, alignment in its rect, line spacing,
// wrapping and overflow, best fit, and whether rich-text tags (<b>, <color=#f00>, ...) are read
// as markup (they take no room; <size> does not change the layout). Layout() says where each
// glyph goes in the rect (see TextLayout) with the real metrics of the font the window draws
// with; without a font asset it measures with Font::Default().
// Preferred width: the widest line without wrapping. Preferred height: the lines at the rect's
// current width (wrapped when wrapping is on), none dropped. Both at fontSize, not the best fit.
#include <string>

#include "engine/assets/Font.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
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
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { _horizontalOverflow = m; }
    VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m) { _verticalOverflow = m; }
    bool resizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool on) { _bestFit = on; }
    int resizeTextMinSize() const { return _minSize; }
    void SetResizeTextMinSize(int size) { _minSize = size > 0 ? size : 1; }
    int resizeTextMaxSize() const { return _maxSize; }
    void SetResizeTextMaxSize(int size) { _maxSize = size > 0 ? size : 1; }

    // The layout settings of this label.
    TextLayoutSettings layoutSettings() const;
    // The layout in the rect as it is now; kept until the text, a setting, the font or the
    // rect changes.
    const TextLayout& Layout() const;

    // The text as drawn: without tags when rich text is on.
    std::string VisibleText() const;
    float preferredWidth() const override;
    float preferredHeight() const override;
    void SetNativeSize() override;
    // One quad per glyph of the layout over its ink box (the pen's advance by the line's height
    // for a glyph without an outline), corners upper left, upper right, lower right, lower left,
    // UVs 0..1; the window puts in the glyph atlas's UVs.
    void PopulateMesh(UiMesh& mesh) const override;

private:
    std::string _text;
    Ref<Font> _font;
    Ref<Material> _fontMaterial;
    int _fontSize = 14;  // [Units: px] [Limit: >= 1]
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    float _lineSpacing = 1.f;  // [Limit: > 0]
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    int _minSize = 10;  // [Units: px] [Limit: >= 1]
    int _maxSize = 40;  // [Units: px] [Limit: >= minSize]

    struct Cached {
        bool valid = false;
        std::string text;
        Rect rect;
        TextLayoutSettings settings;
        TextLayout layout;
    };
    mutable Cached _cache;
};

}  // namespace engine::ui
