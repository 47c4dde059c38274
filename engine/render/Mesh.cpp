/*
 * Fills a mesh from ready-made arrays or from OBJ text. OnLoaded reads the named file and hands
 * its text to ReadObj, which parses line by line into local arrays and moves them into the mesh
 * only when the whole text is good. Both Create and ReadObj finish with ComputeBounds, since the
 * box is stored and not worked out on demand.
 */
#include "engine/render/Mesh.h"

#include <charconv>
#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

// Also drops a carriage return at the end, so files with Windows line ends parse. The result is a
// view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits on spaces and tabs.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole word must be a number: "1.5x" stops early and is refused. from_chars ignores the
// locale, so the decimal sign is a point everywhere.
bool ParseFloat(std::string_view s, float& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseInt(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// An OBJ index (1-based, or negative from the end) to a 0-based one; -1 when out of range.
int Resolve(int index, std::size_t count) {
    // With 8 entries, 1 gives 0, -1 gives 7, and 9 or -9 gives -1. Index 0 does not exist in OBJ
    // and also gives -1.
    int n = static_cast<int>(count);
    int i = index > 0 ? index - 1 : n + index;
    return (index == 0 || i < 0 || i >= n) ? -1 : i;
}

}  // namespace

// The indices are taken as given: the caller must supply three per triangle, each below the vertex
// count.
std::unique_ptr<Mesh> Mesh::Create(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    auto m = std::make_unique<Mesh>();
    m->SetName(std::move(name));
    m->_vertices = std::move(vertices);
    m->_indices = std::move(indices);
    m->ComputeBounds();
    return m;
}

void Mesh::OnLoaded() {
    const std::string who = resourcePath().empty() ? name() : resourcePath();
    if (file.empty()) {
        Log::Error("Mesh '" + who + "': field 'file' is empty");
        return;
    }
    auto text = Files::ReadAll(Paths::Combine(Resources::Root(), file));
    // Stands when there is no text to parse; ReadObj replaces it with its own message when it
    // fails.
    std::string error = "the file could not be read";
    if (!text || !ReadObj(*text, error)) Log::Error("Mesh '" + who + "': '" + file + "': " + error);
}

bool Mesh::ReadObj(std::string_view text, std::string& error) {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Lets faces reuse a vertex whose position, texture coordinate and normal indices all match.
    // Corners that differ in any of them need separate vertices.
    std::map<std::tuple<int, int, int>, std::uint32_t> shared;  // (v, vt, vn) to vertex
    int lineNo = 0;
    // Empties the mesh as well, so a failed read leaves neither old nor partial geometry, and
    // resets the box to match.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        _vertices.clear();
        _indices.clear();
        ComputeBounds();
        return false;
    };
    std::size_t pos = 0;
    // A last line without a newline is still read. After a final newline one more empty line is
    // seen and skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        auto w = Words(line);
        // The trimmed line is not empty, so there is at least one word.
        const std::string_view kind = w[0];
        // Words after the third number are ignored.
        if (kind == "v" || kind == "vn") {
            glm::vec3 v(0.f);
            if (w.size() < 4 || !ParseFloat(w[1], v.x) || !ParseFloat(w[2], v.y) || !ParseFloat(w[3], v.z))
                return fail("'" + std::string(kind) + "' needs three numbers");
            (kind == "v" ? positions : normals).push_back(v);
        } else if (kind == "vt") {
            // With a single number the second coordinate stays 0.
            glm::vec2 v(0.f);
            if (w.size() < 2 || !ParseFloat(w[1], v.x) || (w.size() > 2 && !ParseFloat(w[2], v.y)))
                return fail("'vt' needs one or two numbers");
            uvs.push_back(v);
        } else if (kind == "f") {
            if (w.size() < 4) return fail("a face needs at least three corners");
            struct Corner {
                int v, t, n;  // -1: not given
            };
            std::vector<Corner> face;
            bool hasNormals = true;
            for (std::size_t c = 1; c < w.size(); ++c) {
                std::string_view corner = w[c];
                // 0 marks a part left out: "7//3" gives {7, 0, 3}, and "7" gives {7, 0, 0}.
                int idx[3] = {0, 0, 0};
                for (int part = 0; part < 3 && !corner.empty(); ++part) {
                    std::size_t slash = corner.find('/');
                    std::string_view num = corner.substr(0, slash);
                    if (!num.empty() && !ParseInt(num, idx[part])) return fail("'" + std::string(w[c]) + "' is not a face corner");
                    if (slash == std::string_view::npos) break;
                    corner.remove_prefix(slash + 1);
                }
                // Indices are resolved against what has been read so far, so a face can only name
                // data listed above it, and -1 means the latest entry at this point.
                Corner k{Resolve(idx[0], positions.size()), idx[1] ? Resolve(idx[1], uvs.size()) : -1,
                         idx[2] ? Resolve(idx[2], normals.size()) : -1};
                if (k.v < 0 || (idx[1] && k.t < 0) || (idx[2] && k.n < 0))
                    return fail("face corner '" + std::string(w[c]) + "' points past the listed data");
                // One corner without a normal makes the whole face flat, and normals given for its
                // other corners are overwritten below.
                hasNormals = hasNormals && k.n >= 0;
                face.push_back(k);
            }
            std::vector<std::uint32_t> corners;
            for (const Corner& k : face) {
                auto key = std::make_tuple(k.v, k.t, k.n);
                // A face lacking normals neither looks up nor registers vertices; otherwise
                // writing its flat normal would change the shading of another face.
                auto it = hasNormals ? shared.find(key) : shared.end();
                if (it != shared.end()) {
                    corners.push_back(it->second);
                    continue;
                }
                Vertex vert;
                vert.position = positions[static_cast<std::size_t>(k.v)];
                if (k.t >= 0) vert.uv = uvs[static_cast<std::size_t>(k.t)];
                if (k.n >= 0) {
                    glm::vec3 n = normals[static_cast<std::size_t>(k.n)];
                    // Normalizing a zero vector would give NaN, so such a corner keeps the default
                    // normal pointing up.
                    if (glm::length(n) > 0.f) vert.normal = glm::normalize(n);
                }
                vertices.push_back(vert);
                auto id = static_cast<std::uint32_t>(vertices.size() - 1);
                if (hasNormals) shared.emplace(key, id);
                corners.push_back(id);
            }
            if (!hasNormals) {
                // Flat: each corner of this face is its own vertex, so it can take the face's normal.
                glm::vec3 a = vertices[corners[0]].position, b = vertices[corners[1]].position, c = vertices[corners[2]].position;
                // The winding decides the side: (0,0,0), (1,0,0), (0,1,0) gives +Z. If the first
                // three corners lie on one line the product is zero and the normal points up
                // instead.
                glm::vec3 nrm = glm::cross(b - a, c - a);
                nrm = glm::length(nrm) > 0.f ? glm::normalize(nrm) : glm::vec3(0.f, 1.f, 0.f);
                for (auto id : corners) vertices[id].normal = nrm;
            }
            // A fan around the first corner: corners 0 1 2 3 give triangles 0 1 2 and 0 2 3, so n
            // corners make n - 2 triangles.
            for (std::size_t k = 1; k + 1 < corners.size(); ++k) {
                indices.push_back(corners[0]);
                indices.push_back(corners[k]);
                indices.push_back(corners[k + 1]);
            }
        }
    }
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    ComputeBounds();
    return true;
}

void Mesh::ComputeBounds() {
    if (_vertices.empty()) {
        _min = _max = glm::vec3(0.f);
        return;
    }
    // Starts from a real vertex, because starting from zero would stretch the box to the origin
    // for a mesh that lies away from it.
    _min = _max = _vertices.front().position;
    for (auto& v : _vertices) {
        _min = glm::min(_min, v.position);
        _max = glm::max(_max, v.position);
    }
}

}  // namespace engine
