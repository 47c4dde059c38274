#pragma once
// Glyphs of the system's fonts, rasterised on first use at the pixel size asked for and packed
// into one RGBA texture (white, coverage in alpha). Latin text draws in DejaVu Sans (Bold when
// the font's family says so); a glyph DejaVu lacks (Korean) comes from NanumGothic. When the
// atlas is full it starts again empty; glyphs already handed out stay valid until then.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::window {

class GlyphAtlas {
public:
    static constexpr int kSize = 1024;

    struct Glyph {
        // The quad from the pen on the baseline, in pixels, y up.
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
    };
    enum class Style { Regular, Bold };

    GlyphAtlas();
    ~GlyphAtlas();
    // False when no font file could be read (text then draws nothing; logged once).
    bool ok() const;

    const Glyph& Get(std::uint32_t codepoint, int pixelSize, Style style = Style::Regular);
    // Distance from the top of a line to its baseline, and a line's natural height.
    float Ascent(int pixelSize) const;
    float LineHeight(int pixelSize) const;

    // The atlas pixels (kSize x kSize RGBA, top row first) and a counter of their changes.
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    unsigned version() const { return _version; }
    // Starts empty (when full, or when the drawer wants it).
    void Reset();

    // Every UTF-8 code point of a text, in order; a malformed byte reads as U+FFFD.
    static std::vector<std::uint32_t> Decode(const std::string& utf8);

    struct Face;

private:
    Face* FaceFor(std::uint32_t codepoint, Style style);
    bool Place(int w, int h, int& x, int& y);

    std::vector<std::unique_ptr<Face>> _faces;  // DejaVu regular, DejaVu bold, Nanum
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<std::uint8_t> _pixels;
    unsigned _version = 1;
    int _penX = 1, _penY = 1, _rowHeight = 0;
};

}  // namespace engine::window
