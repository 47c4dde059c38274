#pragma once
// A font asset. Headless it carries metrics only: every glyph advances `advance` times the font
// size, and a line is `lineHeight` times the font size high. The window draws with a real font
// of the same family.
// In content: {"type": "engine.Font", "fields": {"familyName": "DejaVu Sans", "advance": 0.55}}.
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class Font : public Asset {
    ENGINE_TYPE(Font, Asset, "engine.Font")
public:
    static void Reflect(TypeBuilder<Font>& t);

    const std::string& familyName() const { return _familyName; }
    float advance() const { return _advance; }
    float lineHeight() const { return _lineHeight; }
    void SetMetrics(float advance, float lineHeight);
    // Width of one glyph at a font size.
    float GlyphAdvance(float fontSize) const { return _advance * fontSize; }
    float LineHeight(float fontSize) const { return _lineHeight * fontSize; }

    void OnLoaded() override;

private:
    std::string _familyName = "DejaVu Sans";
    float _advance = 0.5f;     // [Units: em] [Limit: > 0]
    float _lineHeight = 1.2f;  // [Units: em] [Limit: > 0]
};

}  // namespace engine
