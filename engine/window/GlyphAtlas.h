#pragma once
// Glyphs of TrueType files, rasterised on first use at the pixel size asked for (the size in the
// sense Font and TextLayout use: ascender to descender) and packed into one RGBA texture (white,
// coverage in alpha). Each file is read once. When the atlas is full it starts again empty;
// glyphs already handed out stay valid until then.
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
    GlyphAtlas();
    ~GlyphAtlas();

    // An empty glyph (advance 0) when the file does not read (logged once per file).
    const Glyph& Get(const std::string& file, std::uint32_t codepoint, int pixelSize);

    // The atlas pixels (kSize x kSize RGBA, top row first) and a counter of their changes.
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    unsigned version() const { return _version; }
    // Starts empty (when full, or when the drawer wants it).
    void Reset();

    struct Face;

private:
    Face* FaceOf(const std::string& file);
    bool Place(int w, int h, int& x, int& y);

    std::unordered_map<std::string, std::unique_ptr<Face>> _faces;  // nullptr: the file did not read
    std::vector<Face*> _order;  // faces by number, for glyph keys
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<std::uint8_t> _pixels;
    unsigned _version = 1;
    int _penX = 1, _penY = 1, _rowHeight = 0;
};

}  // namespace engine::window
