#pragma once
// A font asset: a family and the families that stand in for the glyphs it lacks (Korean comes
// from NanumGothic). Metrics are the real ones, read from the TrueType files the window draws
// with, so headless layout and the window agree to the pixel:
// - the files are the system's, from the Debian packages fonts-dejavu-core and fonts-nanum
//   (tools/setup.sh installs them): "DejaVu Sans", "DejaVu Sans Bold", "DejaVu Sans Mono",
//   "NanumGothic", "NanumGothic Bold" (see FilePathOf);
// - a size is a pixel height: ascender to descender spans `size` pixels, as in the window's
//   font atlas built at that pixel size with the fallbacks merged into it;
// - a glyph's advance is the first face (the family, then each fallback) that has the
//   codepoint, scaled for that face at the size; no kerning; a codepoint no face has advances
//   like U+FFFD of the first face, or like '?' when the face lacks that too.
// When a file cannot be read (the package is missing, an unknown family) the font says so once
// in the log and measures with its fixed `advance` and `lineHeight` (in em) instead.
// In content: {"type": "engine.Font", "fields": {"familyName": "DejaVu Sans", "fallbacks": ["NanumGothic"]}}.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class FontFace;

class Font : public Asset {
    ENGINE_TYPE(Font, Asset, "engine.Font")
public:
    Font();
    ~Font() override;
    static void Reflect(TypeBuilder<Font>& t);

    // The font a text without one measures with: DejaVu Sans with NanumGothic behind it.
    static Font& Default();
    // The file of a known family, or "" for a family this engine does not know.
    static std::string FilePathOf(const std::string& familyName);

    const std::string& familyName() const { return _familyName; }
    void SetFamilyName(std::string name);
    const std::vector<std::string>& fallbacks() const { return _fallbacks; }
    void SetFallbacks(std::vector<std::string> families);
    float advance() const { return _advance; }
    float lineHeight() const { return _lineHeight; }
    void SetMetrics(float advance, float lineHeight);

    // The readable files, the family's first, then the fallbacks' in order: what the window
    // loads (merged, at one pixel size) to draw this font. Empty when none can be read.
    std::vector<std::string> files() const;
    // True when the metrics come from font files (false: the fixed fallback metrics).
    bool hasFaces() const;

    struct Glyph {
        float advance = 0.f;  // [Units: px]
        int face = -1;        // index into files(); -1 when measured with the fixed metrics
        bool found = false;   // false when no face has the codepoint
        // [Units: px] the ink box from the pen on the baseline, y up; all 0 for a glyph without
        // an outline (a space) and with the fixed metrics.
        float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
    };
    Glyph GlyphOf(char32_t codepoint, float size) const;
    // Distance between baselines of single-spaced lines, and the baseline below a line's top.
    float LineHeight(float size) const;
    float Ascent(float size) const;

    void OnLoaded() override;

private:
    void Open() const;

    std::string _familyName = "DejaVu Sans";
    std::vector<std::string> _fallbacks{"NanumGothic"};
    float _advance = 0.5f;     // [Units: em] [Limit: > 0] used only without font files
    float _lineHeight = 1.2f;  // [Units: em] [Limit: > 0] used only without font files

    mutable bool _opened = false;
    mutable std::vector<std::shared_ptr<const FontFace>> _faces;
};

}  // namespace engine
