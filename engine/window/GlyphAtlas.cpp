#include "engine/window/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "engine/core/Log.h"

namespace engine::window {

struct GlyphAtlas::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

namespace {

std::unique_ptr<GlyphAtlas::Face> OpenFace(std::initializer_list<const char*> paths) {
    for (const char* p : paths) {
        std::ifstream in(p, std::ios::binary);
        if (!in) continue;
        auto f = std::make_unique<GlyphAtlas::Face>();
        f->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (stbtt_InitFont(&f->info, f->bytes.data(), stbtt_GetFontOffsetForIndex(f->bytes.data(), 0))) return f;
    }
    return nullptr;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : _pixels(static_cast<std::size_t>(kSize) * kSize * 4, 0) {
    _faces.push_back(OpenFace({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}));
    _faces.push_back(OpenFace({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}));
    _faces.push_back(OpenFace({"/usr/share/fonts/truetype/nanum/NanumGothic.ttf", "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf"}));
    if (!ok()) Log::Error("window: no font could be read (fonts-dejavu-core and fonts-nanum); text is not drawn");
    Reset();
}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::ok() const {
    for (auto& f : _faces)
        if (f) return true;
    return false;
}

void GlyphAtlas::Reset() {
    std::fill(_pixels.begin(), _pixels.end(), 0);
    // A white texel at the corner, for plain colour quads drawn with the atlas bound.
    for (int i = 0; i < 4; ++i) _pixels[static_cast<std::size_t>(i)] = 255;
    _glyphs.clear();
    _penX = 2;
    _penY = 2;
    _rowHeight = 0;
    ++_version;
}

GlyphAtlas::Face* GlyphAtlas::FaceFor(std::uint32_t cp, Style style) {
    Face* first = style == Style::Bold && _faces[1] ? _faces[1].get() : _faces[0].get();
    if (first && stbtt_FindGlyphIndex(&first->info, static_cast<int>(cp))) return first;
    for (auto& f : _faces)
        if (f && stbtt_FindGlyphIndex(&f->info, static_cast<int>(cp))) return f.get();
    if (first) return first;
    for (auto& f : _faces)
        if (f) return f.get();
    return nullptr;
}

float GlyphAtlas::Ascent(int px) const {
    const Face* f = _faces[0] ? _faces[0].get() : _faces[2].get();
    if (!f) return static_cast<float>(px) * 0.8f;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f->info, &ascent, &descent, &gap);
    return static_cast<float>(ascent) * stbtt_ScaleForMappingEmToPixels(&f->info, static_cast<float>(px));
}

float GlyphAtlas::LineHeight(int px) const {
    const Face* f = _faces[0] ? _faces[0].get() : _faces[2].get();
    if (!f) return static_cast<float>(px) * 1.2f;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f->info, &ascent, &descent, &gap);
    return static_cast<float>(ascent - descent + gap) * stbtt_ScaleForMappingEmToPixels(&f->info, static_cast<float>(px));
}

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

const GlyphAtlas::Glyph& GlyphAtlas::Get(std::uint32_t cp, int px, Style style) {
    px = std::clamp(px, 1, 512);
    const std::uint64_t key = (static_cast<std::uint64_t>(cp) << 20) | (static_cast<std::uint64_t>(px) << 1) |
                              (style == Style::Bold ? 1u : 0u);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    Glyph g;
    Face* face = FaceFor(cp, style);
    if (!face) return _glyphs[key] = g;
    const float scale = stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(px));
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(cp), &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&face->info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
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

std::vector<std::uint32_t> GlyphAtlas::Decode(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n < 0 || (n > 0 && i + static_cast<std::size_t>(n) >= s.size())) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        std::uint32_t cp = n == 0 ? c : n == 1 ? (c & 0x1Fu) : n == 2 ? (c & 0x0Fu) : (c & 0x07u);
        bool bad = false;
        for (int k = 1; k <= n; ++k) {
            auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80) bad = true;
            cp = (cp << 6) | (d & 0x3Fu);
        }
        if (bad) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(n) + 1;
    }
    return out;
}

}  // namespace engine::window
