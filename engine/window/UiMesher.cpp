/*
 * Turns canvas draw items into one flat vertex list plus commands that each cover a run of it.
 * Build walks the batches in order, and Item sends each drawable item down one of two paths:
 * MeshItem for graphics that bring or modify a mesh, or direct quads and fans for images, raw
 * images and text. Both paths place points as shares of the element's rect and let a Frame carry
 * them to the item's corners. Command must run before an item adds vertices, because triangles are
 * counted on the last command. Text and untextured shapes use the glyph atlas, so neighbours can
 * share a command.
 */
#include "engine/window/UiMesher.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine::window {
namespace {

// A point of the element's rect in shares of it (0..1 across and up), with its texture coordinate.
struct Corner {
    glm::vec2 at;
    glm::vec2 uv;
};

// Carries shares of the rect to the item's corners. Since across and up are full edge vectors, a
// rotated or scaled element needs no extra step: share (0.5, 0.5) is the centre whatever the
// angle.
struct Frame {
    glm::vec3 origin, across, up;  // lower left corner, and the rect's two edges
    glm::vec4 color;
    glm::vec3 Map(glm::vec2 s) const { return origin + across * s.x + up * s.y; }
};

// Appends three unshared vertices and counts them on the last command. The command list must not
// be empty, and its last entry must be the one meant for this item.
void Tri(UiDrawList& out, const Frame& f, const Corner& a, const Corner& b, const Corner& c) {
    for (const Corner* k : {&a, &b, &c}) out.vertices.push_back({f.Map(k->at), k->uv, f.color});
    out.commands.back().count += 3;
}

// An axis-aligned piece of the rect (shares) with the matching piece of the texture.
void Quad(UiDrawList& out, const Frame& f, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi) {
    // Empty or inverted pieces add nothing, so callers can pass a zero fill or a collapsed slice
    // without checking first.
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    Corner a{lo, uvLo}, b{{lo.x, hi.y}, {uvLo.x, uvHi.y}}, c{hi, uvHi}, d{{hi.x, lo.y}, {uvHi.x, uvLo.y}};
    Tri(out, f, a, b, c);
    Tri(out, f, a, c, d);
}

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

// Where a ray from p (inside the unit square) at angle a leaves the square.
glm::vec2 Exit(glm::vec2 p, float a) {
    glm::vec2 d(std::cos(a), std::sin(a));
    float t = 1e9f;
    // The nearest side hit wins: from (0.5, 0.5) at angle 0 only the right side counts, t is 0.5
    // and the exit is (1, 0.5). The 1e-6 threshold matters for pivots on an edge. At 90 degrees
    // the float cosine is about -4e-8, and from p.x = 0 that would give t = 0 and collapse the ray
    // onto the pivot.
    if (d.x > 1e-6f) t = std::min(t, (1.f - p.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -p.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.f - p.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -p.y / d.y);
    return glm::clamp(p + d * t, glm::vec2(0.f), glm::vec2(1.f));
}

// Draws a radial fill as a fan of triangles around the pivot, with each outer point found by Exit
// on the rect's border. Angles are measured in the unit square of shares, not in pixels, so on a
// wide rect 45 degrees points at the corner of the square as stretched.
void Radial(UiDrawList& out, const Frame& f, const ui::Image& img, glm::vec2 uvLo, glm::vec2 uvHi) {
    const float amount = img.fillAmount();
    if (amount <= 0.f) return;
    // Pivot and counter-clockwise starting angle per origin (bottom, left/top-left, top, right/...).
    const int origin = img.fillOrigin() & 3;
    const float q = glm::half_pi<float>();
    float sweep = glm::two_pi<float>(), start = 0.f;
    glm::vec2 pivot(0.5f);
    switch (img.fillMethod()) {
        case ui::FillMethod::Radial180: {
            static const glm::vec2 pivots[4] = {{0.5f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}, {1.f, 0.5f}};
            static const float starts[4] = {0.f, -q, 2.f * q, q};
            sweep = 2.f * q;
            pivot = pivots[origin];
            start = starts[origin];
            break;
        }
        case ui::FillMethod::Radial90: {
            static const glm::vec2 pivots[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
            static const float starts[4] = {0.f, -q, 2.f * q, q};
            sweep = q;
            pivot = pivots[origin];
            start = starts[origin];
            break;
        }
        default:  // Radial360 from the bottom, right, top or left
            // Origin 0 starts at -90 degrees (bottom), and each further origin turns a quarter
            // counter-clockwise: 1 is right, 2 is top, 3 is left.
            start = -q + q * static_cast<float>(origin);
            break;
    }
    const float dir = img.fillClockwise() ? -1.f : 1.f;
    // A clockwise half or quarter starts from the other edge of its sweep.
    if (sweep < glm::two_pi<float>() && img.fillClockwise()) start += sweep;
    // For example, a clockwise quarter at origin 0 starts at 0 + 90 degrees; with amount 0.5 it
    // ends at 45, so the half next to the left edge is filled.
    const float end = start + dir * sweep * amount;
    std::vector<float> angles;
    // Steps span about 4 degrees at most: a full circle gives 90, a quarter at amount 0.5 gives
    // 12. The minimum of two applies to very small fills.
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep * amount / glm::radians(4.f))));
    for (int i = 0; i <= steps; ++i) angles.push_back(start + (end - start) * static_cast<float>(i) / static_cast<float>(steps));
    auto uvAt = [&](glm::vec2 s) { return Lerp(uvLo, uvHi, s); };
    Corner c{pivot, uvAt(pivot)};
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        glm::vec2 a = Exit(pivot, angles[i]), b = Exit(pivot, angles[i + 1]);
        // A counter-clockwise fan winds the opposite way to Quad's triangles, so the list as a
        // whole has no single winding that face culling could rely on.
        Tri(out, f, c, {a, uvAt(a)}, {b, uvAt(b)});
    }
}

// Cuts the image into quads or a fan according to its type. Cases that return have drawn all they
// want; those that break fall through to the single quad at the end. Equal uvLo and uvHi mean
// there is no texture, and every point then samples that one spot.
void ImageItem(UiDrawList& out, const Frame& f, const ui::Image& img, glm::vec2 size, glm::vec2 uvLo, glm::vec2 uvHi) {
    const Sprite* sprite = img.overrideSprite();
    switch (img.type()) {
        case ui::ImageType::Sliced: {
            glm::vec4 border = sprite ? sprite->border() : glm::vec4(0.f);
            // Without a border there is nothing to slice, so the image draws as simple. This also
            // guards the sprite pointer, since a null sprite has a zero border.
            if (border == glm::vec4(0.f) || size.x <= 0.f || size.y <= 0.f) break;
            const float ppu = img.pixelsPerUnit() > 0.f ? img.pixelsPerUnit() : 1.f;
            glm::vec2 texSize = sprite->rect().size();
            // Borders in shares of the rect (capped so opposite borders meet at most) and of the sprite.
            float l = border.x / ppu / size.x, b = border.y / ppu / size.y, r = border.z / ppu / size.x, t = border.w / ppu / size.y;
            // Borders too big for the rect shrink in proportion: l = 0.8 and r = 0.4 become about
            // 0.67 and 0.33. The middle column then has no real width left.
            if (l + r > 1.f) { float k = 1.f / (l + r); l *= k; r *= k; }
            if (b + t > 1.f) { float k = 1.f / (b + t); b *= k; t *= k; }
            // UV per sprite pixel. The floor of 1 avoids dividing by an empty sprite rect; without
            // a texture du is zero, so all nine pieces keep the same texel.
            glm::vec2 du = (uvHi - uvLo) / glm::max(texSize, glm::vec2(1.f));
            float xs[4] = {0.f, l, 1.f - r, 1.f}, ys[4] = {0.f, b, 1.f - t, 1.f};
            float us[4] = {uvLo.x, uvLo.x + border.x * du.x, uvHi.x - border.z * du.x, uvHi.x};
            float vs[4] = {uvLo.y, uvLo.y + border.y * du.y, uvHi.y - border.w * du.y, uvHi.y};
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 3; ++x) Quad(out, f, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
            return;
        }
        case ui::ImageType::Tiled: {
            // The headless geometry cuts the tiles; textured tiles keep their own UVs.
            const Rect rect = img.rectTransform().rect();
            if (rect.width <= 0.f || rect.height <= 0.f) return;
            const bool textured = uvLo != uvHi;
            for (const ui::UiQuad& q : img.Quads()) {
                // Positions 0 and 2 are taken as the quad's lower left and upper right;
                // subtracting the rect's minimum turns them from local units into shares.
                const glm::vec2 lo = (q.position[0] - rect.min()) / rect.size();
                const glm::vec2 hi = (q.position[2] - rect.min()) / rect.size();
                Quad(out, f, lo, hi, textured ? q.uv[0] : uvLo, textured ? q.uv[2] : uvHi);
            }
            return;
        }
        case ui::ImageType::Filled: {
            const float a = img.fillAmount();
            if (img.fillMethod() == ui::FillMethod::Horizontal || img.fillMethod() == ui::FillMethod::Vertical) {
                const int axis = img.fillMethod() == ui::FillMethod::Horizontal ? 0 : 1;
                glm::vec2 lo(0.f), hi(1.f), tlo = uvLo, thi = uvHi;
                // Origin 1 fills from the far end (right or top). The UVs are cut by the same
                // share, so the picture is uncovered rather than squeezed: a = 0.25 shows the last
                // quarter of the rect with the last quarter of the texture.
                if (img.fillOrigin() == 1) {
                    lo[axis] = 1.f - a;
                    tlo[axis] = uvLo[axis] + (uvHi[axis] - uvLo[axis]) * (1.f - a);
                } else {
                    hi[axis] = a;
                    thi[axis] = uvLo[axis] + (uvHi[axis] - uvLo[axis]) * a;
                }
                Quad(out, f, lo, hi, tlo, thi);
                return;
            }
            Radial(out, f, img, uvLo, uvHi);
            return;
        }
        default: break;
    }
    glm::vec2 lo(0.f), hi(1.f);
    if (img.preserveAspect() && sprite && sprite->rect().width > 0.f && sprite->rect().height > 0.f && size.x > 0.f && size.y > 0.f) {
        // The sprite is fitted inside the rect and centred. A square sprite (want 1) in a 200 by
        // 100 rect (have 2) gets w = 0.5 and covers x from 0.25 to 0.75; a rect that is too tall
        // is trimmed in y the same way.
        const float want = sprite->rect().width / sprite->rect().height, have = size.x / size.y;
        if (have > want) {
            float w = want / have;
            lo.x = (1.f - w) * 0.5f;
            hi.x = lo.x + w;
        } else {
            float h = have / want;
            lo.y = (1.f - h) * 0.5f;
            hi.y = lo.y + h;
        }
    }
    Quad(out, f, lo, hi, uvLo, uvHi);
}

}  // namespace

// Reuses the last command when texture, space and clipping match, and otherwise opens a new one at
// the current end of the vertices. Only the last is compared: joining an earlier one would break
// the contiguous run of vertices and the bottom to top order. Clip rects are ignored when neither
// side is clipped. The returned reference lasts until the next command is added.
UiDrawCommand& UiMesher::Command(UiDrawList& out, const Texture2D* texture, bool worldSpace, const ui::DrawItem& item) {
    if (!out.commands.empty()) {
        UiDrawCommand& last = out.commands.back();
        if (last.texture == texture && last.worldSpace == worldSpace && last.clipped == item.clipped && (!item.clipped || last.clip == item.clip))
            return last;
    }
    UiDrawCommand c;
    c.texture = texture;
    c.worldSpace = worldSpace;
    c.clipped = item.clipped;
    c.clip = item.clip;
    c.first = static_cast<std::uint32_t>(out.vertices.size());
    out.commands.push_back(c);
    return out.commands.back();
}

void UiMesher::Build(const std::vector<ui::CanvasBatch>& batches, UiDrawList& out) {
    out.Clear();
    for (const ui::CanvasBatch& batch : batches)
        for (const ui::DrawItem& item : batch.items) Item(item, batch.worldSpace, out);
}

// Builds the text's quads in the rect's local units, not in shares, because mesh modifiers work on
// local positions; MeshItem converts them afterwards. The result is left in _mesh.
void UiMesher::TextMesh(const ui::Text& text, bool worldSpace, float unitsToPixels) {
    _mesh.Clear();
    const ui::TextLayout& layout = text.Layout();
    const Font& font = text.font() ? *text.font() : Font::Default();
    const std::vector<std::string> files = font.files();
    // Glyphs are rasterised at a whole pixel size and k undoes the difference. Font size 20 at
    // 1.52 pixels per unit gives 30.4, so px is 30 and k about 0.667. The minimum of 1 keeps the
    // division valid for tiny text.
    const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(layout.fontSize) * (worldSpace ? 1.f : unitsToPixels))));
    const float k = static_cast<float>(layout.fontSize) / static_cast<float>(px);
    const Color c = text.color();
    for (const ui::LaidLine& line : layout.lines) {
        for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            const ui::LaidGlyph& lg = layout.glyphs[static_cast<std::size_t>(i)];
            const std::string& file = lg.face >= 0 && lg.face < static_cast<int>(files.size()) ? files[static_cast<std::size_t>(lg.face)]
                                                                                                : Font::FilePathOf(font.familyName());
            if (file.empty()) continue;
            const GlyphAtlas::Glyph& g = _atlas.Get(file, static_cast<std::uint32_t>(lg.codepoint), px);
            // Glyphs without width have nothing to draw; their advance is already part of the
            // layout's positions.
            if (g.x1 <= g.x0) continue;
            const glm::vec2 lo(lg.x + g.x0 * k, line.baseline + g.y0 * k), hi(lg.x + g.x1 * k, line.baseline + g.y1 * k);
            // Upper left, upper right, lower right, lower left, as the headless text mesh has them.
            const ui::UiVertex q[4] = {{{lo.x, hi.y}, {g.u0, g.v1}, c},
                                       {{hi.x, hi.y}, {g.u1, g.v1}, c},
                                       {{hi.x, lo.y}, {g.u1, g.v0}, c},
                                       {{lo.x, lo.y}, {g.u0, g.v0}, c}};
            _mesh.AddQuad(q);
        }
    }
    text.ModifyMesh(_mesh);
}

// Returns false only when the graphic has no mesh path, which sends Item on to direct drawing.
// True means handled, even if the rect was empty and nothing was added.
bool UiMesher::MeshItem(const ui::DrawItem& item, bool worldSpace, UiDrawList& out) {
    const ui::Graphic* graphic = item.graphic.Get();
    if (!graphic->DrawsOwnMesh() && !graphic->HasMeshModifiers()) return false;
    const Rect rect = graphic->rectTransform().rect();
    if (rect.width <= 0.f || rect.height <= 0.f) return true;
    // Corner 0 is the lower left, 1 the upper left and 3 the lower right. The frame's white is not
    // used here, as vertices bring their own colours.
    Frame f{item.corners[0], item.corners[3] - item.corners[0], item.corners[1] - item.corners[0], glm::vec4(1.f)};
    const Texture2D* tex = nullptr;
    if (auto* text = dynamic_cast<const ui::Text*>(graphic)) {
        TextMesh(*text, worldSpace, glm::length(f.across) / rect.width);
    } else {
        graphic->BuildMesh(_mesh);
        tex = graphic->mainTexture();
        if (tex && (tex->pixels().empty() || tex->width() <= 0 || tex->height() <= 0)) tex = nullptr;
        if (!tex)
            for (ui::UiVertex& v : _mesh.vertices()) v.uv = glm::vec2(0.5f / GlyphAtlas::kSize);  // the atlas's white texel
    }
    Command(out, tex, worldSpace, item);
    const std::vector<ui::UiVertex>& verts = _mesh.vertices();
    const std::vector<std::uint32_t>& idx = _mesh.indices();
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        // A triangle that names a vertex the mesh does not have is left out.
        if (idx[t] >= verts.size() || idx[t + 1] >= verts.size() || idx[t + 2] >= verts.size()) continue;
        for (std::size_t k = t; k < t + 3; ++k) {
            const ui::UiVertex& v = verts[idx[k]];
            // Modifiers may push vertices outside the rect; shares below 0 or above 1 are mapped
            // just as well, so they are not clamped.
            const glm::vec2 share((v.position.x - rect.x) / rect.width, (v.position.y - rect.y) / rect.height);
            out.vertices.push_back({f.Map(share), v.uv, {v.color.r, v.color.g, v.color.b, v.color.a * item.groupAlpha}});
        }
        out.commands.back().count += 3;
    }
    return true;
}

void UiMesher::Item(const ui::DrawItem& item, bool worldSpace, UiDrawList& out) {
    const ui::Graphic* graphic = item.graphic.Get();
    // These checks come before either path, so a fully transparent item colour also skips graphics
    // that draw their own mesh.
    if (!graphic || item.color.a <= 0.f) return;
    if (item.clipped && (item.clip.width <= 0.f || item.clip.height <= 0.f)) return;
    if (MeshItem(item, worldSpace, out)) return;
    Frame f{item.corners[0], item.corners[3] - item.corners[0], item.corners[1] - item.corners[0],
            {item.color.r, item.color.g, item.color.b, item.color.a}};
    const glm::vec2 size = graphic->rectTransform().size();

    if (auto* img = dynamic_cast<const ui::Image*>(graphic)) {
        const Sprite* sprite = img->overrideSprite();
        const Texture2D* tex = sprite ? sprite->texture() : nullptr;
        glm::vec2 uvLo(0.f), uvHi(1.f);
        if (tex && !tex->pixels().empty() && tex->width() > 0 && tex->height() > 0) {
            const Rect r = sprite->rect();
            const glm::vec2 ts(static_cast<float>(tex->width()), static_cast<float>(tex->height()));
            // Sprite rects are in texture pixels: x from 64 to 128 in a 256 wide texture becomes u
            // from 0.25 to 0.5.
            uvLo = r.min() / ts;
            uvHi = r.max() / ts;
        } else {
            tex = nullptr;
            uvLo = uvHi = glm::vec2(0.5f / GlyphAtlas::kSize);  // the atlas's white texel
        }
        Command(out, tex, worldSpace, item);
        ImageItem(out, f, *img, size, uvLo, uvHi);
        return;
    }
    if (auto* raw = dynamic_cast<const ui::RawImage*>(graphic)) {
        const Texture2D* tex = raw->texture();
        glm::vec2 uvLo(0.5f / GlyphAtlas::kSize), uvHi = uvLo;
        // The uv window is passed on as it is, so it may reach beyond 0..1.
        if (tex && !tex->pixels().empty()) {
            uvLo = raw->uvRect().min();
            uvHi = raw->uvRect().max();
        } else {
            tex = nullptr;
        }
        Command(out, tex, worldSpace, item);
        Quad(out, f, {0, 0}, {1, 1}, uvLo, uvHi);
        return;
    }
    if (auto* text = dynamic_cast<const ui::Text*>(graphic)) {
        const Rect rect = graphic->rectTransform().rect();
        if (rect.width <= 0.f || rect.height <= 0.f) return;
        // The headless layout says where each glyph goes; glyphs are rasterised at the size they
        // show on screen and scaled back into the rect.
        const ui::TextLayout& layout = text->Layout();
        const Font& font = text->font() ? *text->font() : Font::Default();
        const std::vector<std::string> files = font.files();
        const float unitsToPixels = worldSpace ? 1.f : glm::length(f.across) / rect.width;
        const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(layout.fontSize) * unitsToPixels)));
        const float k = static_cast<float>(layout.fontSize) / static_cast<float>(px);
        Command(out, nullptr, worldSpace, item);
        for (const ui::LaidLine& line : layout.lines) {
            for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
                const ui::LaidGlyph& lg = layout.glyphs[static_cast<std::size_t>(i)];
                const std::string& file = lg.face >= 0 && lg.face < static_cast<int>(files.size()) ? files[static_cast<std::size_t>(lg.face)]
                                                                                                    : Font::FilePathOf(font.familyName());
                if (file.empty()) continue;
                const GlyphAtlas::Glyph& g = _atlas.Get(file, static_cast<std::uint32_t>(lg.codepoint), px);
                if (g.x1 <= g.x0) continue;
                // Glyph offsets are in raster pixels, so k takes them to local units first; only
                // then are the pen position and baseline added and the sum turned into shares of
                // the rect.
                glm::vec2 lo((lg.x + g.x0 * k - rect.x) / rect.width, (line.baseline + g.y0 * k - rect.y) / rect.height);
                glm::vec2 hi((lg.x + g.x1 * k - rect.x) / rect.width, (line.baseline + g.y1 * k - rect.y) / rect.height);
                Quad(out, f, lo, hi, {g.u0, g.v0}, {g.u1, g.v1});
            }
        }
    }
}

}  // namespace engine::window
