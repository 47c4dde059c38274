#pragma once
// One TrueType file read into memory, for glyph metrics (stb_truetype). Faces are shared by path
// for the whole process: a file is read once, and a face never changes after it is read.
// Sizes are pixel heights in the sense the window's font atlas uses: the distance from the
// highest ascender to the lowest descender is the size.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontFace {
public:
    // The face of the file at path, or nullptr with a reason (missing, unreadable, not a font).
    static std::shared_ptr<const FontFace> Load(const std::string& path, std::string* error = nullptr);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return _path; }
    // 0 when the face has no glyph for the codepoint.
    int GlyphIndex(char32_t codepoint) const;
    // Font units to pixels at a size.
    float Scale(float size) const;
    int AdvanceUnits(int glyph) const;
    // The glyph's ink box in font units from the pen on the baseline (y up); false when it has
    // no outline (a space).
    bool BoxUnits(int glyph, int& x0, int& y0, int& x1, int& y1) const;
    int ascentUnits() const { return _ascent; }
    int descentUnits() const { return _descent; }  // negative below the baseline
    int lineGapUnits() const { return _lineGap; }

private:
    FontFace() = default;
    struct Info;

    std::string _path;
    std::vector<unsigned char> _bytes;
    std::unique_ptr<Info> _info;
    int _ascent = 0, _descent = 0, _lineGap = 0;
};

}  // namespace engine
