/*
 * Measures glyphs and lines at a given size from font files. Family names map to file paths
 * through a fixed table, and Open loads the main family and then the fallbacks into _faces, whose
 * order is the search order for glyphs. The queries call Open themselves, so files load on demand
 * and stay loaded until a family changes. With no readable file, the measurements come from
 * _advance and _lineHeight instead.
 */
#include "engine/assets/Font.h"

#include <memory>
#include <utility>

#include "engine/assets/FontFace.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

struct DefaultFont {
    std::unique_ptr<Font> font;
};
Static<DefaultFont> g_state;
DefaultFont& TheState() { return g_state.Get(); }

}  // namespace

Font::Font() = default;
Font::~Font() = default;

void Font::Reflect(TypeBuilder<Font>& t) {
    t.Field("familyName", &Font::_familyName)
        .Field("fallbacks", &Font::_fallbacks)
        .Field("advance", &Font::_advance)
        .Field("lineHeight", &Font::_lineHeight);
}

Font& Font::Default() {
    auto& d = TheState();
    if (!d.font) {
        d.font = std::make_unique<Font>();
        d.font->SetName("Default");
    }
    return *d.font;
}

// The match is exact, and a bold style is a family name of its own. An unknown name gives an empty
// path, which Open reports.
std::string Font::FilePathOf(const std::string& familyName) {
    static const std::pair<const char*, const char*> known[] = {
        {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {"DejaVu Sans Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
        {"DejaVu Sans Mono", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"},
        {"NanumGothic", "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"},
        {"NanumGothic Bold", "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"},
    };
    for (const auto& [name, path] : known)
        if (familyName == name) return path;
    return {};
}

void Font::SetFamilyName(std::string name) {
    _familyName = std::move(name);
    _opened = false;
}

void Font::SetFallbacks(std::vector<std::string> families) {
    _fallbacks = std::move(families);
    _opened = false;
}

// Each value is checked alone, and NaN fails the test as well: (0, 1.5) stores 0.5 and 1.5. The
// faces stay open, since these metrics play no part in loading them.
void Font::SetMetrics(float advance, float lineHeight) {
    _advance = advance > 0.f ? advance : 0.5f;
    _lineHeight = lineHeight > 0.f ? lineHeight : 1.2f;
}

void Font::OnLoaded() {
    if (!(_advance > 0.f) || !(_lineHeight > 0.f)) {
        Log::Warning("font '" + resourcePath() + "': advance and lineHeight must be above 0; using 0.5 and 1.2");
        SetMetrics(_advance, _lineHeight);
    }
    // Loading can fill the family fields without going through the setters, so the faces are
    // marked stale here. Opening at once brings warnings about missing fonts at load time.
    _opened = false;
    Open();
}

void Font::Open() const {
    if (_opened) return;
    // Set before loading, so a font whose files fail is neither retried nor logged again on each
    // query.
    _opened = true;
    _faces.clear();
    const std::string label = resourcePath().empty() ? name() : resourcePath();
    auto add = [&](const std::string& family) {
        const std::string path = FilePathOf(family);
        if (path.empty()) {
            Log::Warning("font '" + label + "': unknown family '" + family + "'");
            return;
        }
        std::string error;
        // A family that fails takes no slot: if the main one cannot be read, the first readable
        // fallback becomes face 0 and sets the line metrics.
        if (auto face = FontFace::Load(path, &error)) _faces.push_back(std::move(face));
        else Log::Warning("font '" + label + "': " + error);
    };
    add(_familyName);
    for (const auto& f : _fallbacks) add(f);
    if (_faces.empty())
        Log::Warning("font '" + label + "': no font file could be read; measuring with fixed metrics");
}

std::vector<std::string> Font::files() const {
    Open();
    std::vector<std::string> out;
    for (const auto& f : _faces) out.push_back(f->path());
    return out;
}

bool Font::hasFaces() const {
    Open();
    return !_faces.empty();
}

Font::Glyph Font::GlyphOf(char32_t codepoint, float size) const {
    Open();
    // Without faces every codepoint counts as found, with face -1 and a fixed width: 0.5 × size 16
    // gives 8.
    if (_faces.empty()) return {_advance * size, -1, true};
    auto measure = [size](const FontFace& f, int g, int face, bool found) {
        const float k = f.Scale(size);
        Glyph out{static_cast<float>(f.AdvanceUnits(g)) * k, face, found};
        int x0, y0, x1, y1;
        if (f.BoxUnits(g, x0, y0, x1, y1)) {
            out.left = static_cast<float>(x0) * k;
            out.bottom = static_cast<float>(y0) * k;
            out.right = static_cast<float>(x1) * k;
            out.top = static_cast<float>(y1) * k;
        }
        return out;
    };
    for (std::size_t i = 0; i < _faces.size(); ++i) {
        const FontFace& f = *_faces[i];
        // Glyph index 0 means the face lacks the character, so the search moves on to the next
        // face.
        if (int g = f.GlyphIndex(codepoint)) return measure(f, g, static_cast<int>(i), true);
    }
    const FontFace& first = *_faces.front();
    // No face has the character: the first face's replacement character stands in, then its
    // question mark, then glyph 0, and the result is marked as not found.
    int g = first.GlyphIndex(U'\uFFFD');
    if (!g) g = first.GlyphIndex(U'?');
    return measure(first, g, 0, false);
}

float Font::LineHeight(float size) const {
    Open();
    if (_faces.empty()) return _lineHeight * size;
    const FontFace& f = *_faces.front();
    // The descent is subtracted because it is a negative number below the baseline: 1900 - (-500)
    // + 0 gives 2400 units.
    return static_cast<float>(f.ascentUnits() - f.descentUnits() + f.lineGapUnits()) * f.Scale(size);
}

float Font::Ascent(float size) const {
    Open();
    // Four fifths of the fixed line height lie above the baseline: 1.2 × size 10 × 0.8 gives 9.6.
    if (_faces.empty()) return _lineHeight * size * 0.8f;
    const FontFace& f = *_faces.front();
    return static_cast<float>(f.ascentUnits()) * f.Scale(size);
}

}  // namespace engine
