/*
 * Turns an image's rect, sprite data and fill settings into textured quads, with no renderer
 * involved. Build picks a helper by image type and each helper appends to the same output list; a
 * sliced image without a sprite or border falls through to a single plain quad. Filled shapes are
 * worked out in a unit square and then mapped to rect and texture space alike, so the picture is
 * cut rather than squeezed. No state is kept between calls, and AddQuads copies a finished list
 * into a mesh.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kMaxTiles = 10000;

// The point of the unit square at normalised (u, v), in rect space and in UV space.
struct Mapper {
    Rect area, uv;
    glm::vec2 Pos(glm::vec2 n) const { return {area.x + n.x * area.width, area.y + n.y * area.height}; }
    glm::vec2 Uv(glm::vec2 n) const { return {uv.x + n.x * uv.width, uv.y + n.y * uv.height}; }
};

// p0 and t0 are the lower left corner, p1 and t1 the upper right.
UiQuad Box(glm::vec2 p0, glm::vec2 p1, glm::vec2 t0, glm::vec2 t1) {
    UiQuad q;
    q.position[0] = {p0.x, p0.y};
    q.position[1] = {p0.x, p1.y};
    q.position[2] = {p1.x, p1.y};
    q.position[3] = {p1.x, p0.y};
    q.uv[0] = {t0.x, t0.y};
    q.uv[1] = {t0.x, t1.y};
    q.uv[2] = {t1.x, t1.y};
    q.uv[3] = {t1.x, t0.y};
    return q;
}

Rect Fitted(const ImageGeometryInput& in) {
    Rect r = in.rect;
    // A zero sprite size or rect height would divide by zero below, so the rect is then used
    // whole.
    if (!in.preserveAspect || !in.hasSprite || in.spriteSize.x <= 0.f || in.spriteSize.y <= 0.f || r.height <= 0.f) return r;
    const float aspect = in.spriteSize.x / in.spriteSize.y;
    // The rect is wider than the sprite, so width gives way. A 200x100 rect with a square sprite
    // becomes 100 wide, and pivot.x 0.5 shifts it right by 50, half the spare width.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) * in.pivot.x;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * in.pivot.y;
        r.height = h;
    }
    return r;
}

void Sliced(const ImageGeometryInput& in, std::vector<UiQuad>& out) {
    const Rect& r = in.rect;
    glm::vec4 b = in.border;
    // Where the rect is smaller than both borders, they shrink in proportion.
    const float bx = b.x + b.z, by = b.y + b.w;
    // Borders of 30 and 10 in a rect 20 wide scale by 0.5 to 15 and 5, leaving a middle column of
    // zero width. The UV borders below stay whole, so the corners are squeezed, not cropped.
    if (bx > r.width && bx > 0.f) {
        const float k = r.width / bx;
        b.x *= k;
        b.z *= k;
    }
    if (by > r.height && by > 0.f) {
        const float k = r.height / by;
        b.y *= k;
        b.w *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    const Rect& t = in.uv;
    const float us[4] = {t.xMin(), t.xMin() + in.uvBorder.x, t.xMax() - in.uvBorder.z, t.xMax()};
    const float vs[4] = {t.yMin(), t.yMin() + in.uvBorder.y, t.yMax() - in.uvBorder.w, t.yMax()};
    // Neighbouring cells share the same cut values, so no gaps open between them. All nine quads
    // go out even where a cell has no area.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) out.push_back(Box({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}));
}

void Tiled(const ImageGeometryInput& in, std::vector<UiQuad>& out) {
    const Rect& r = in.rect;
    glm::vec2 tile = in.spriteSize;
    if (!in.hasSprite || tile.x <= 0.f || tile.y <= 0.f) {
        out.push_back(Box(r.min(), r.max(), in.uv.min(), in.uv.max()));
        return;
    }
    // The small slack keeps rounding from counting an extra sliver tile. Doubling both sides cuts
    // the count to about a quarter: 10x10 tiles in a 2000x2000 rect give 40,000, and at 20x20
    // exactly 10,000, which is accepted.
    auto count = [](float len, float step) { return static_cast<long long>(std::ceil(len / step - 1e-4f)); };
    while (count(r.width, tile.x) * count(r.height, tile.y) > kMaxTiles) tile *= 2.f;
    for (float y = r.yMin(); y < r.yMax() - 1e-4f; y += tile.y) {
        const float y1 = std::min(y + tile.y, r.yMax());
        for (float x = r.xMin(); x < r.xMax() - 1e-4f; x += tile.x) {
            const float x1 = std::min(x + tile.x, r.xMax());
            // The part of a tile that fits, used to cut its UVs by the same share. With 64 wide
            // tiles in a 200 wide rect the fourth column is 8 wide and shows 0.125 of the sprite.
            const glm::vec2 share((x1 - x) / tile.x, (y1 - y) / tile.y);
            out.push_back(Box({x, y}, {x1, y1}, in.uv.min(), in.uv.min() + share * in.uv.size()));
        }
    }
}

// Where a ray from c at an angle (degrees) leaves the unit square.
glm::vec2 Exit(glm::vec2 c, float degrees) {
    float a = std::fmod(degrees, 360.f);
    if (a < 0.f) a += 360.f;
    a *= kPi / 180.f;
    const glm::vec2 d(std::cos(a), std::sin(a));
    float t = 1e9f;
    for (int i = 0; i < 2; ++i) {
        // A direction along an axis leaves a tiny rounding residue in the other component. From a
        // centre on the border that residue could give a distance of 0 and collapse the ray onto
        // the centre.
        if (std::fabs(d[i]) < 1e-6f) continue;
        const float edge = d[i] > 0.f ? 1.f : 0.f;
        const float ti = (edge - c[i]) / d[i];
        if (ti >= 0.f) t = std::min(t, ti);
    }
    glm::vec2 p = c + d * t;
    return glm::clamp(p, glm::vec2(0.f), glm::vec2(1.f));
}

void Radial(const ImageGeometryInput& in, const Mapper& m, std::vector<UiQuad>& out) {
    // Each method: the centre, and the angle range [lo, hi] (degrees) it sweeps for each origin.
    glm::vec2 c;
    float lo, hi;
    // Wraps any origin into 0..3, negatives included: 5 becomes 1 and -1 becomes 3.
    const int o = ((in.fillOrigin % 4) + 4) % 4;
    switch (in.fillMethod) {
        case FillMethod::Radial90: {
            static constexpr float centres[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float starts[4] = {0.f, 270.f, 180.f, 90.f};
            c = {centres[o][0], centres[o][1]};
            lo = starts[o];
            hi = lo + 90.f;
            break;
        }
        case FillMethod::Radial180: {
            static constexpr float centres[4][2] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float starts[4] = {0.f, 270.f, 180.f, 90.f};
            c = {centres[o][0], centres[o][1]};
            lo = starts[o];
            hi = lo + 180.f;
            break;
        }
        default: {
            static constexpr float towards[4] = {270.f, 0.f, 90.f, 180.f};
            c = {0.5f, 0.5f};
            lo = hi = towards[o];
            hi += 360.f;
            break;
        }
    }
    // Half of a clockwise Radial360 from the top has a0 450 and sweep 180. The corners at 45 and
    // -45 degrees are passed after 45 and 135, so the ring is top middle, upper right, lower
    // right, bottom middle: three triangles over the right half.
    const float sweep = (hi - lo) * in.fillAmount;
    // Clockwise runs from hi down (for the full circle hi and lo are the same ray).
    const float a0 = in.fillClockwise ? hi : lo;
    const float dir = in.fillClockwise ? -1.f : 1.f;
    std::vector<std::pair<float, glm::vec2>> ring;  // (swept degrees, point)
    ring.push_back({0.f, Exit(c, a0)});
    const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const glm::vec2& k : corners) {
        const glm::vec2 d = k - c;
        // A Radial90 centre is itself a corner and has no angle from there.
        if (glm::dot(d, d) < 1e-10f) continue;
        const float a = std::atan2(d.y, d.x) * 180.f / kPi;
        float s = std::fmod((a - a0) * dir, 360.f);
        if (s < 0.f) s += 360.f;
        // A corner on the first or last ray is already in the ring through Exit; adding it again
        // would make an empty triangle.
        if (s > 1e-3f && s < sweep - 1e-3f) ring.push_back({s, k});
    }
    ring.push_back({sweep, Exit(c, a0 + dir * sweep)});
    // The corners come in fixed order, not sweep order. The two end rays stay in place, so the fan
    // starts and stops where the fill does.
    std::sort(ring.begin() + 1, ring.end() - 1, [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        const glm::vec2 p[3] = {c, ring[i].second, ring[i + 1].second};
        UiQuad q;
        for (int k = 0; k < 4; ++k) {
            const glm::vec2 n = p[std::min(k, 2)];
            q.position[k] = m.Pos(n);
            q.uv[k] = m.Uv(n);
        }
        out.push_back(q);
    }
}

void Filled(const ImageGeometryInput& in, std::vector<UiQuad>& out) {
    // std::clamp passes NaN through and the test below would miss it, so NaN is turned into 0
    // first.
    const float f = std::clamp(std::isnan(in.fillAmount) ? 0.f : in.fillAmount, 0.f, 1.f);
    if (f <= 0.f) return;
    const Mapper m{Fitted(in), in.uv};
    if (in.fillMethod == FillMethod::Horizontal || in.fillMethod == FillMethod::Vertical) {
        const int axis = in.fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 n0(0.f), n1(1.f);
        if (in.fillOrigin == 1) n0[axis] = 1.f - f;
        else n1[axis] = f;
        out.push_back(Box(m.Pos(n0), m.Pos(n1), m.Uv(n0), m.Uv(n1)));
        return;
    }
    // Radial multiplies its sweep by fillAmount unchecked, so it gets a copy holding the clamped
    // value.
    ImageGeometryInput clamped = in;
    clamped.fillAmount = f;
    Radial(clamped, m, out);
}

}  // namespace

std::vector<UiQuad> ImageGeometry::Build(const ImageGeometryInput& in) {
    std::vector<UiQuad> out;
    if (in.rect.width <= 0.f || in.rect.height <= 0.f) return out;
    const bool bordered = in.border != glm::vec4(0.f);
    switch (in.type) {
        case ImageType::Sliced:
            if (in.hasSprite && bordered) {
                Sliced(in, out);
                return out;
            }
            break;
        case ImageType::Tiled: Tiled(in, out); return out;
        case ImageType::Filled: Filled(in, out); return out;
        case ImageType::Simple: break;
    }
    const Rect r = Fitted(in);
    out.push_back(Box(r.min(), r.max(), in.uv.min(), in.uv.max()));
    return out;
}

void AddQuads(UiMesh& mesh, const std::vector<UiQuad>& quads, Color color) {
    for (const UiQuad& q : quads) {
        const UiVertex v[4] = {{q.position[0], q.uv[0], color},
                               {q.position[1], q.uv[1], color},
                               {q.position[2], q.uv[2], color},
                               {q.position[3], q.uv[3], color}};
        // The corner order is kept, so a fan triangle arrives with its third corner doubled.
        mesh.AddQuad(v);
    }
}

}  // namespace engine::ui
