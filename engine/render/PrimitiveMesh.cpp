/*
 * Builds triangle meshes for the primitive shapes in code and caches them. Each shape appends
 * vertices and indices to a Builder: round shapes are stacks of rings joined by strips, flat faces
 * are quads or discs. The filled arrays are then moved into Mesh::Create. One winding rule holds
 * throughout: for a triangle a, b, c the cross product (b - a) x (c - a) points the same way as
 * the face's normal, so a new shape must list its corners in that order. Get and Capsule build a
 * mesh on first request and return a reference to the kept one.
 */
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <map>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

using Vertex = Mesh::Vertex;

// Indices count from the start of v, so several parts can be appended to one Builder without
// rebasing.
struct Builder {
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;

    std::uint32_t Add(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
        v.push_back({p, n, uv});
        return static_cast<std::uint32_t>(v.size() - 1);
    }
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) { i.insert(i.end(), {a, b, c}); }
    // Corners in order around the face.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
        // Corners are not shared between faces, so each face keeps its own flat normal and full
        // texture square; a box has 24 vertices and 36 indices.
        auto ia = Add(a, n, {0, 0}), ib = Add(b, n, {1, 0}), ic = Add(c, n, {1, 1}), id = Add(d, n, {0, 1});
        Tri(ia, ib, ic);
        Tri(ia, ic, id);
    }
};

constexpr int kSegments = 24;  // around the Y axis
constexpr int kRings = 12;     // pole to pole of a sphere

void Box(Builder& b) {
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.f, 1.f}) {
            glm::vec3 n(0.f), u(0.f), w(0.f);
            n[axis] = side;
            u[(axis + 1) % 3] = h;
            // The factor `side` mirrors w on the negative faces, which keeps their winding
            // outward. On the X axis w is z = 0.5 for the +X face and z = -0.5 for the -X face.
            w[(axis + 2) % 3] = h * side;
            glm::vec3 c = n * h;
            b.Quad(c - u - w, c + u - w, c + u + w, c - u + w, n);
        }
    }
}

// A ring of vertices around Y at height y with radius r; normals from `normalAt`.
template <class F>
std::uint32_t Ring(Builder& b, float y, float r, float v, F normalAt) {
    std::uint32_t first = static_cast<std::uint32_t>(b.v.size());
    // Inclusive, so a ring has 25 vertices: the last lies where the first does but has u = 1
    // instead of 0. Without it the last segment would run the texture backwards.
    for (int s = 0; s <= kSegments; ++s) {
        float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
        glm::vec3 dir(std::cos(a), 0.f, std::sin(a));
        b.Add({dir.x * r, y, dir.z * r}, normalAt(dir), {static_cast<float>(s) / kSegments, v});
    }
    return first;
}

// Both arguments are first indices returned by Ring, with `upper` the higher ring; swapped, the
// wall would face inwards.
void Strip(Builder& b, std::uint32_t lower, std::uint32_t upper) {
    for (std::uint32_t s = 0; s < kSegments; ++s) {
        b.Tri(lower + s, upper + s, upper + s + 1);
        b.Tri(lower + s, upper + s + 1, lower + s + 1);
    }
}

// Rings of a rounded cap or sphere: latitude from `from` to `to` (radians, -pi/2 south pole),
// centred at height cy, an ellipsoid of radius rxz across and ry up (normals are the ellipsoid's).
void Rounded(Builder& b, float cy, float rxz, float ry, float from, float to, int rings, float v0, float v1) {
    std::uint32_t prev = 0;
    for (int k = 0; k <= rings; ++k) {
        float lat = from + (to - from) * static_cast<float>(k) / rings;
        float c = std::cos(lat), sn = std::sin(lat);
        float v = v0 + (v1 - v0) * static_cast<float>(k) / rings;
        std::uint32_t ring = Ring(b, cy + sn * ry, c * rxz, v, [&](glm::vec3 d) {
            // An ellipsoid's normal divides by the radii where the position multiplies by them.
            // With rxz 0.5 and ry 0.25 at 45 degrees it is about 1.41 outwards and 2.83 up before
            // normalising, so a flat cap's normals lean upwards.
            glm::vec3 n = d * (c / rxz) + glm::vec3(0, sn / ry, 0);
            return glm::length(n) > 0.f ? glm::normalize(n) : glm::vec3(0, sn < 0 ? -1.f : 1.f, 0);
        });
        if (k > 0) Strip(b, prev, ring);
        prev = ring;
    }
}

// A capsule in the unit box whose caps are `cap` high each (at most 0.5: then it is a sphere).
void CapsuleInto(Builder& b, float cap) {
    const float hp = glm::half_pi<float>();
    // Height of each cap's centre above or below the middle. A cap of 0.25 gives 0.25, so the caps
    // reach from there to exactly -0.5 and 0.5.
    const float body = 0.5f - cap;
    Rounded(b, -body, 0.5f, cap, -hp, 0.f, kRings / 2, 0.f, 0.25f);
    if (body > 0.f) {
        // The wall has its own rings at the caps' edges. The cap normals are horizontal there too,
        // so the join does not show in the shading.
        std::uint32_t low = Ring(b, -body, 0.5f, 0.25f, [](glm::vec3 d) { return d; });
        std::uint32_t high = Ring(b, body, 0.5f, 0.75f, [](glm::vec3 d) { return d; });
        Strip(b, low, high);
    }
    Rounded(b, body, 0.5f, cap, 0.f, hp, kRings / 2, 0.75f, 1.f);
}

void Disc(Builder& b, float y, float r, float ny) {
    std::uint32_t centre = b.Add({0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
    std::uint32_t first = static_cast<std::uint32_t>(b.v.size());
    for (int s = 0; s <= kSegments; ++s) {
        float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
        b.Add({std::cos(a) * r, y, std::sin(a) * r}, {0, ny, 0}, {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
    }
    for (std::uint32_t s = 0; s < kSegments; ++s) {
        // The two rim vertices swap places with the facing, so both the top and the bottom disc
        // wind outwards.
        if (ny > 0) b.Tri(centre, first + s + 1, first + s);
        else b.Tri(centre, first + s, first + s + 1);
    }
}

Builder Make(PrimitiveType type) {
    Builder b;
    const float hp = glm::half_pi<float>();
    switch (type) {
        case PrimitiveType::Box: Box(b); break;
        case PrimitiveType::Sphere: Rounded(b, 0.f, 0.5f, 0.5f, -hp, hp, kRings, 0.f, 1.f); break;
        case PrimitiveType::Capsule: CapsuleInto(b, 0.25f); break;
        case PrimitiveType::Cylinder: {
            std::uint32_t low = Ring(b, -0.5f, 0.5f, 0.f, [](glm::vec3 d) { return d; });
            std::uint32_t high = Ring(b, 0.5f, 0.5f, 1.f, [](glm::vec3 d) { return d; });
            Strip(b, low, high);
            Disc(b, 0.5f, 0.5f, 1.f);
            Disc(b, -0.5f, 0.5f, -1.f);
            break;
        }
        case PrimitiveType::Plane: b.Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0}); break;
        case PrimitiveType::Quad: b.Quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1}); break;
    }
    return b;
}

}  // namespace

std::unique_ptr<Mesh> PrimitiveMesh::Build(PrimitiveType type) {
    Builder b = Make(type);
    return Mesh::Create(std::string(EnumName(type)), std::move(b.v), std::move(b.i));
}

const Mesh& PrimitiveMesh::Capsule(float width, float height) {
    // Quantised so that a floor of capsules of a few sizes builds a few meshes.
    float share = height > 0.f ? std::clamp(width * 0.5f / height, 0.f, 0.5f) : 0.5f;
    // Steps run from 0 to 32, so at most 33 meshes are built. A capsule 0.6 wide and 1.8 high has
    // share 0.167, which rounds to step 11: its caps come out 0.309 high for a radius of 0.3.
    int step = static_cast<int>(std::lround(share * 64.f));
    static std::map<int, std::unique_ptr<Mesh>> meshes;
    auto& m = meshes[step];
    if (!m) {
        Builder b;
        CapsuleInto(b, static_cast<float>(step) / 64.f);
        m = Mesh::Create("Capsule", std::move(b.v), std::move(b.i));
    }
    return *m;
}

const Mesh& PrimitiveMesh::Get(PrimitiveType type) {
    // Indexed by the enum's value, so the array must grow with PrimitiveType.
    static std::array<std::unique_ptr<Mesh>, 6> meshes;
    auto& m = meshes[static_cast<std::size_t>(type)];
    if (!m) m = Build(type);
    return *m;
}

}  // namespace engine
