/*
 * Reads TrueType files into memory and answers metric questions from them through stb_truetype.
 * Load is the one way to get a face: it reads the bytes, lets stb parse them, stores the line
 * metrics and puts the result in a process-wide cache keyed by path. The other methods are const
 * lookups on that parsed data, so callers can share one face. Glyph results are in font units, to
 * be multiplied by Scale for pixels.
 */
#include "engine/assets/FontFace.h"

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace engine {

// Defined here so that the stb types stay out of the header. The stbtt_fontinfo keeps a pointer
// into _bytes, so that buffer must not be resized or replaced after stbtt_InitFont.
struct FontFace::Info {
    stbtt_fontinfo font;
};

// Must stay in this file, where Info is a complete type, because unique_ptr needs that to delete
// it.
FontFace::~FontFace() = default;

std::shared_ptr<const FontFace> FontFace::Load(const std::string& path, std::string* error) {
    // Read-only file contents, not game state: shared by every world of the process.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const FontFace>> faces;
    // Held during the read as well, so two threads asking for the same path do not both parse it.
    std::lock_guard lock(mutex);
    if (auto it = faces.find(path); it != faces.end()) return it->second;

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "font file '" + path + "' is missing or unreadable";
        return nullptr;
    }
    // The constructor is private, which std::make_shared cannot reach, hence the plain new.
    std::shared_ptr<FontFace> face(new FontFace);
    face->_path = path;
    face->_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    face->_info = std::make_unique<Info>();
    const unsigned char* data = face->_bytes.data();
    // A TrueType header takes 12 bytes, so a shorter file is turned down before stb looks at it.
    // Index 0 picks the first font when the file is a collection.
    const int offset = face->_bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&face->_info->font, data, offset)) {
        if (error) *error = "font file '" + path + "' is not a TrueType font";
        return nullptr;
    }
    stbtt_GetFontVMetrics(&face->_info->font, &face->_ascent, &face->_descent, &face->_lineGap);
    // Scale divides by this span, so a zero or negative one is refused here.
    if (face->_ascent - face->_descent <= 0) {
        if (error) *error = "font file '" + path + "' has no usable line metrics";
        return nullptr;
    }
    // Only complete faces are stored; after a failure the next Load of that path tries the file
    // again.
    faces.emplace(path, face);
    return face;
}

int FontFace::GlyphIndex(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&_info->font, static_cast<int>(codepoint));
}

float FontFace::Scale(float size) const { return stbtt_ScaleForPixelHeight(&_info->font, size); }

int FontFace::AdvanceUnits(int glyph) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&_info->font, glyph, &advance, &bearing);
    return advance;
}

bool FontFace::BoxUnits(int glyph, int& x0, int& y0, int& x1, int& y1) const {
    // Cleared first so the caller gets an empty box, not leftovers, when stb finds no outline and
    // writes nothing.
    x0 = y0 = x1 = y1 = 0;
    return stbtt_GetGlyphBox(&_info->font, glyph, &x0, &y0, &x1, &y1) != 0;
}

}  // namespace engine
