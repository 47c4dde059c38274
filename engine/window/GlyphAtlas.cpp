/*
 * Turns characters into textured quads: Get finds the font face, rasterises the glyph with
 * stb_truetype, has Place find room for it, and copies its coverage into the shared pixels.
 * Results are cached by face, code point and size. Each change to the pixels raises the version,
 * which tells the renderer to upload them again. A full atlas is emptied by Reset, which also
 * invalidates references returned by Get.
 */
#include "engine/window/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include "engine/core/Log.h"

namespace engine::window {

struct GlyphAtlas::Face {
    // stb keeps a pointer into these bytes rather than a copy, so they must live unchanged as long
    // as info.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    std::uint64_t number = 0;
};

GlyphAtlas::GlyphAtlas() : _pixels(static_cast<std::size_t>(kSize) * kSize * 4, 0) { Reset(); }

GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas::Face* GlyphAtlas::FaceOf(const std::string& file) {
    auto it = _faces.find(file);
    if (it != _faces.end()) return it->second.get();
    std::unique_ptr<Face> f;
    std::ifstream in(file, std::ios::binary);
    if (in) {
        f = std::make_unique<Face>();
        f->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Anything under 12 bytes cannot hold a font header, and stb does not check bounds itself.
        // A failed face is still stored as null, so the file is not opened again.
        if (f->bytes.size() < 12 || !stbtt_InitFont(&f->info, f->bytes.data(), stbtt_GetFontOffsetForIndex(f->bytes.data(), 0))) f.reset();
    }
    if (!f) Log::Error("window: the font file '" + file + "' could not be read; its text is not drawn");
    Face* raw = f.get();
    if (raw) {
        raw->number = _order.size();
        _order.push_back(raw);
    }
    _faces.emplace(file, std::move(f));
    return raw;
}

void GlyphAtlas::Reset() {
    std::fill(_pixels.begin(), _pixels.end(), 0);
    // A white texel at the corner, for plain colour quads drawn with the atlas bound.
    for (int i = 0; i < 4; ++i) _pixels[static_cast<std::size_t>(i)] = 255;
    _glyphs.clear();
    // The pen starts past the white corner texel, so no glyph overwrites it.
    _penX = 2;
    _penY = 2;
    _rowHeight = 0;
    ++_version;
}

// Fills rows from left to right with a one-texel gap, so that smooth filtering does not pick up a
// neighbour. With the pen at (1000, 2), row height 20 and w = 30, 1000 + 30 + 1 exceeds 1024, so
// the glyph moves to (2, 23).
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + 2 > kSize || h + 2 > kSize) return false;
    if (_penX + w + 1 > kSize) {
        _penX = 2;
        _penY += _rowHeight + 1;
        _rowHeight = 0;
    }
    if (_penY + h + 1 > kSize) return false;
    x = _penX;
    y = _penY;
    _penX += w + 1;
    _rowHeight = std::max(_rowHeight, h);
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(const std::string& file, std::uint32_t cp, int px) {
    static const Glyph kNone;
    Face* face = FaceOf(file);
    if (!face) return kNone;
    px = std::clamp(px, 1, 512);
    // The size takes the low 10 bits, which the clamp to 512 guarantees it fits, and the code
    // point sits between it and the face number. Face 0, code point 65 at 20 pixels gives 65 *
    // 1024 + 20 = 66580.
    const std::uint64_t key = (face->number << 44) | (static_cast<std::uint64_t>(cp) << 10) | static_cast<std::uint64_t>(px);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    Glyph g;
    const float scale = stbtt_ScaleForPixelHeight(&face->info, static_cast<float>(px));
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(cp), &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&face->info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    // A glyph without ink, such as a space, takes no room and is cached with its advance alone.
    if (w > 0 && h > 0) {
        int ax = 0, ay = 0;
        if (!Place(w, h, ax, ay)) {
            // Full: start again. Callers re-fetch every glyph each frame, so nothing goes stale for long.
            Reset();
            if (!Place(w, h, ax, ay)) return _glyphs[key] = g;
        }
        std::vector<unsigned char> cover(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        stbtt_MakeCodepointBitmap(&face->info, cover.data(), w, h, w, scale, scale, static_cast<int>(cp));
        for (int yy = 0; yy < h; ++yy)
            for (int xx = 0; xx < w; ++xx) {
                std::size_t at = (static_cast<std::size_t>(ay + yy) * kSize + static_cast<std::size_t>(ax + xx)) * 4;
                _pixels[at] = _pixels[at + 1] = _pixels[at + 2] = 255;
                _pixels[at + 3] = cover[static_cast<std::size_t>(yy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(xx)];
            }
        ++_version;
        // stb's boxes grow downwards from the baseline; ours grow up.
        g.x0 = static_cast<float>(x0);
        g.x1 = static_cast<float>(x1);
        // The signs flip and the ends swap: a box from y0 = -20 to y1 = 5 becomes -5 to 20.
        g.y0 = static_cast<float>(-y1);
        g.y1 = static_cast<float>(-y0);
        const float inv = 1.f / kSize;
        g.u0 = static_cast<float>(ax) * inv;
        g.u1 = static_cast<float>(ax + w) * inv;
        g.v0 = static_cast<float>(ay + h) * inv;  // bottom of the glyph (atlas rows run top down)
        g.v1 = static_cast<float>(ay) * inv;
    }
    return _glyphs[key] = g;
}

}  // namespace engine::window
