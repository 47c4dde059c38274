/*
 * Draws one frame in a fixed order: opaque meshes, blob shadows, transparent meshes, particles,
 * then UI triangles. Init must succeed first, because it builds the two shader programs, the white
 * texture and the UI vertex layout that Draw relies on. All scene items go through DrawMesh, which
 * fetches GPU copies from caches keyed by instance id and filled on first use. The passes share
 * OpenGL's global state (depth mask, blending, bound program), so each one depends on what the
 * previous one left set.
 */
#include "engine/window/GlRenderer.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/Texture2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/window/GlFunctions.h"

namespace engine::window {

// Each copy keeps its source's handle: ids are never reused, so a copy whose source has gone
// would otherwise stay on the GPU for good.
struct GlRenderer::GpuMesh {
    // ReleaseGone reads the pointer inside this handle; once it is null the source has gone and
    // the GPU copy can be freed.
    std::shared_ptr<TrackedHandle> source;
    unsigned vao = 0, vbo = 0, ibo = 0;
    int count = 0;
    // The names are not reset to 0 here, so this may run only once per copy, just before its entry
    // is dropped.
    void Release() {
        gl::DeleteVertexArrays(1, &vao);
        gl::DeleteBuffers(1, &vbo);
        gl::DeleteBuffers(1, &ibo);
    }
};
struct GlRenderer::GpuTexture {
    std::shared_ptr<TrackedHandle> source;
    unsigned id = 0;
    // The source's version at the last upload; a different value there makes TextureFor upload
    // again.
    unsigned version = 0;
    // Unlike a mesh, a texture entry lives on after this call when TextureFor replaces its image,
    // so the id is cleared to mark it as empty.
    void Release() {
        if (id) gl::DeleteTextures(1, &id);
        id = 0;
    }
};

namespace {

// The attribute locations 0, 1 and 2 must match the layout set up in MeshFor. Normals go through
// their own matrix, since the model matrix would tilt them under uneven scaling.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormal;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = uNormal * aNormal;
    vUv = aUv;
    gl_Position = uViewProj * uModel * vec4(aPos, 1.0);
}
)";

// A surface facing away from the light keeps half its colour; one facing it squarely gets 0.5 +
// 0.5 * uLightColor. uLight is the direction in which the light travels, hence the minus sign.
// Back faces flip their normal because culling is off and both sides are seen. With uBlob set,
// alpha fades from the centre to a circle touching the edges: uv (0.5, 0.5) gives 1, (0.75, 0.5)
// gives 0.5, and the corners give 0.
const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLight;
uniform vec3 uLightColor;
uniform int uHasTex;
uniform int uBlob;
uniform sampler2D uTex;
out vec4 outColor;
void main() {
    vec4 c = uColor;
    if (uHasTex == 1) c *= texture(uTex, vUv);
    if (uBlob == 1) c.a *= clamp(1.0 - length(vUv * 2.0 - 1.0), 0.0, 1.0);
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        c.rgb *= 0.5 + 0.5 * uLightColor * max(dot(n, -uLight), 0.0);
    }
    outColor = c;
}
)";

// Locations 0, 1 and 2 are position, uv and colour here, matching the UiVertex layout in Init
// rather than the mesh layout.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPos, 1.0);
}
)";

const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 outColor;
void main() { outColor = texture(uTex, vUv) * vColor; }
)";

// Returns 0 on failure, which is never a valid shader name, and puts the driver's log in error,
// cut to fit the buffer.
unsigned Compile(GLenum kind, const char* source, std::string& error) {
    unsigned s = gl::CreateShader(kind);
    gl::ShaderSource(s, 1, &source, nullptr);
    gl::CompileShader(s);
    int ok = 0;
    gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl::GetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        gl::DeleteShader(s);
        return 0;
    }
    return s;
}

unsigned Link(const char* vs, const char* fs, std::string& error) {
    unsigned v = Compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return 0;
    unsigned f = Compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) return 0;
    unsigned p = gl::CreateProgram();
    gl::AttachShader(p, v);
    gl::AttachShader(p, f);
    gl::LinkProgram(p);
    // Attached shaders are only marked for deletion here; OpenGL frees them together with the
    // program, so nobody has to keep their names.
    gl::DeleteShader(v);
    gl::DeleteShader(f);
    int ok = 0;
    gl::GetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl::GetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("program: ") + log;
        gl::DeleteProgram(p);
        return 0;
    }
    return p;
}

// Leaves the new texture bound to the active unit, replacing whatever was bound there.
unsigned MakeTexture(int w, int h, const void* pixels, bool smooth) {
    unsigned id = 0;
    gl::GenTextures(1, &id);
    gl::BindTexture(GL_TEXTURE_2D, id);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Only level 0 is uploaded, and OpenGL's default minifying filter expects mipmaps. Without
    // this line the texture would be incomplete and would not sample properly.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

}  // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
    if (!_meshProgram) return;  // never initialised: no context to release from
    // If Init stopped partway, some names below are still 0, and OpenGL ignores a delete of 0. The
    // context must still be current here.
    for (auto& [id, m] : _meshes) m->Release();
    for (auto& [id, t] : _textures) t->Release();
    gl::DeleteTextures(1, &_white);
    if (_atlas) gl::DeleteTextures(1, &_atlas);
    gl::DeleteVertexArrays(1, &_uiVao);
    gl::DeleteBuffers(1, &_uiVbo);
    gl::DeleteProgram(_meshProgram);
    gl::DeleteProgram(_uiProgram);
}

bool GlRenderer::Init(std::string& error) {
    _meshProgram = Link(kMeshVertex, kMeshFragment, error);
    if (!_meshProgram) return false;
    _uiProgram = Link(kUiVertex, kUiFragment, error);
    if (!_uiProgram) return false;
    // A name the linked program does not use gives -1, and OpenGL silently ignores writes to that
    // location.
    auto U = [](unsigned p, const char* n) { return gl::GetUniformLocation(p, n); };
    _u.model = U(_meshProgram, "uModel");
    _u.viewProj = U(_meshProgram, "uViewProj");
    _u.normal = U(_meshProgram, "uNormal");
    _u.color = U(_meshProgram, "uColor");
    _u.lit = U(_meshProgram, "uLit");
    _u.light = U(_meshProgram, "uLight");
    _u.lightColor = U(_meshProgram, "uLightColor");
    _u.hasTex = U(_meshProgram, "uHasTex");
    _u.blob = U(_meshProgram, "uBlob");
    _u.tex = U(_meshProgram, "uTex");
    _u.uiTransform = U(_uiProgram, "uTransform");
    _u.uiTex = U(_uiProgram, "uTex");

    // Bound for untextured meshes, so that the sampler always has a valid texture.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _white = MakeTexture(1, 1, white, false);
    gl::GenVertexArrays(1, &_uiVao);
    gl::GenBuffers(1, &_uiVbo);
    gl::BindVertexArray(_uiVao);
    gl::BindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    gl::EnableVertexAttribArray(0);
    // Each attribute pointer records the buffer bound at this moment, so the vertex buffer has to
    // be bound first. DrawUi can then refill that buffer without describing the layout again.
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
    gl::BindVertexArray(0);
    return true;
}

// Uploads on the first request for an instance id and afterwards returns the stored copy without
// looking at the mesh data.
GlRenderer::GpuMesh& GlRenderer::MeshFor(const Mesh& mesh) {
    auto& slot = _meshes[mesh.InstanceId()];
    if (slot) return *slot;
    slot = std::make_unique<GpuMesh>();
    slot->source = mesh.Handle();
    gl::GenVertexArrays(1, &slot->vao);
    gl::GenBuffers(1, &slot->vbo);
    gl::GenBuffers(1, &slot->ibo);
    gl::BindVertexArray(slot->vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, slot->vbo);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Mesh::Vertex)), mesh.vertices().data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it must happen while that array
    // is bound. DrawMesh then binds only the array and still finds its indices.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ibo);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)), mesh.indices().data(), GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), reinterpret_cast<void*>(offsetof(Mesh::Vertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), reinterpret_cast<void*>(offsetof(Mesh::Vertex, normal)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), reinterpret_cast<void*>(offsetof(Mesh::Vertex, uv)));
    // Unbinding keeps later index buffer bindings from changing this mesh's array.
    gl::BindVertexArray(0);
    slot->count = static_cast<int>(mesh.indices().size());
    return *slot;
}

unsigned GlRenderer::TextureFor(const Texture2D& t) {
    auto& slot = _textures[t.InstanceId()];
    if (slot && slot->version == t.version()) return slot->id;
    if (!slot) {
        slot = std::make_unique<GpuTexture>();
        slot->source = t.Handle();
    }
    // On first use the id is 0 and this does nothing; after a version change it frees the old
    // image. A fresh texture is made because the size may differ too.
    slot->Release();
    slot->id = MakeTexture(t.width(), t.height(), t.pixels().data(), true);
    slot->version = t.version();
    return slot->id;
}

unsigned GlRenderer::AtlasTexture(const GlyphAtlas& atlas) {
    if (_atlas && _atlasVersion == atlas.version()) return _atlas;
    if (!_atlas) {
        _atlas = MakeTexture(GlyphAtlas::kSize, GlyphAtlas::kSize, atlas.pixels().data(), true);
    } else {
        // The atlas size is fixed, so the existing storage is overwritten in place and the texture
        // name stays the same.
        gl::BindTexture(GL_TEXTURE_2D, _atlas);
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::kSize, GlyphAtlas::kSize, GL_RGBA, GL_UNSIGNED_BYTE, atlas.pixels().data());
    }
    _atlasVersion = atlas.version();
    return _atlas;
}

void GlRenderer::DrawMesh(const MeshDraw& d, const glm::mat4& viewProj, const SceneDrawList& scene, bool blob) {
    GpuMesh& m = MeshFor(*d.mesh);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling: with
    // scale (2, 1, 1), a normal's x is multiplied by 0.5 instead of 2. The model matrix must be
    // invertible, so no axis may have scale 0.
    glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(d.model)));
    gl::UniformMatrix4fv(_u.model, 1, GL_FALSE, glm::value_ptr(d.model));
    gl::UniformMatrix4fv(_u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    gl::UniformMatrix3fv(_u.normal, 1, GL_FALSE, glm::value_ptr(normal));
    gl::Uniform4f(_u.color, d.color.r, d.color.g, d.color.b, d.color.a);
    gl::Uniform1i(_u.lit, d.lit ? 1 : 0);
    gl::Uniform3f(_u.light, scene.lightDirection.x, scene.lightDirection.y, scene.lightDirection.z);
    gl::Uniform3f(_u.lightColor, scene.lightColor.x, scene.lightColor.y, scene.lightColor.z);
    gl::Uniform1i(_u.blob, blob ? 1 : 0);
    // A texture with no pixels or a zero size counts as absent, and the mesh is drawn in its plain
    // colour.
    const bool textured = d.texture && !d.texture->pixels().empty() && d.texture->width() > 0 && d.texture->height() > 0;
    gl::Uniform1i(_u.hasTex, textured ? 1 : 0);
    // The unit is chosen before TextureFor runs, because an upload there binds to whichever unit
    // is active.
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, textured ? TextureFor(*d.texture) : _white);
    gl::BindVertexArray(m.vao);
    gl::DrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::ReleaseGone() {
    std::erase_if(_meshes, [](auto& entry) {
        if (entry.second->source->ptr) return false;
        // Erasing an entry frees only the C++ object, so the OpenGL names have to be deleted
        // first.
        entry.second->Release();
        return true;
    });
    std::erase_if(_textures, [](auto& entry) {
        if (entry.second->source->ptr) return false;
        entry.second->Release();
        return true;
    });
}

void GlRenderer::Draw(const SceneDrawList& scene, const UiDrawList& ui, const GlyphAtlas& atlas, int width, int height) {
    ReleaseGone();
    gl::Viewport(0, 0, width, height);
    gl::Disable(GL_SCISSOR_TEST);
    gl::ClearColor(scene.clearColor.r, scene.clearColor.g, scene.clearColor.b, 1.f);
    // Clearing obeys the depth mask and the scissor box, so both are reset first; otherwise old
    // depth values or part of the old picture could remain.
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl::Disable(GL_CULL_FACE);
    const glm::mat4 viewProj = scene.projection * scene.view;

    // Without a camera the scene is skipped, leaving the clear colour with the UI on top.
    if (scene.hasCamera) {
        gl::UseProgram(_meshProgram);
        gl::Uniform1i(_u.tex, 0);
        gl::Enable(GL_DEPTH_TEST);
        // Equal depth has to pass: the second draw of each transparent shape lands exactly on the
        // depth its first draw wrote, and GL_LESS would reject it.
        gl::DepthFunc(GL_LEQUAL);
        gl::Disable(GL_BLEND);
        for (const MeshDraw& d : scene.opaque) DrawMesh(d, viewProj, scene, false);

        gl::Enable(GL_BLEND);
        // Alpha has its own factors so that blending does not thin out the target: source alpha
        // 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where using the colour factors would give 0.75.
        gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Shadows and particles are tested against the scene's depth but write none, so they
        // cannot hide one another.
        gl::DepthMask(GL_FALSE);
        const Mesh& plane = PrimitiveMesh::Get(PrimitiveType::Plane);
        for (const ShadowDraw& s : scene.shadows) {
            MeshDraw d;
            d.mesh = &plane;
            // Half sizes are doubled into full widths: halfSize (0.5, 1.5) gives scale (1, 1, 3).
            // The y scale stays 1 so that the matrix can be inverted in DrawMesh.
            d.model = glm::scale(glm::translate(glm::mat4(1.f), s.center), glm::vec3(s.halfSize.x * 2.f, 1.f, s.halfSize.y * 2.f));
            d.color = {0.f, 0.f, 0.f, s.strength};
            d.lit = false;
            DrawMesh(d, viewProj, scene, true);
        }
        // Each transparent shape shows only its nearest surface: its depth first, then its colour.
        for (const MeshDraw& d : scene.transparent) {
            gl::DepthMask(GL_TRUE);
            gl::ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            DrawMesh(d, viewProj, scene, false);
            gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            gl::DepthMask(GL_FALSE);
            DrawMesh(d, viewProj, scene, false);
        }
        const Mesh& quad = PrimitiveMesh::Get(PrimitiveType::Quad);
        const glm::vec3 forward = glm::cross(scene.cameraRight, scene.cameraUp);
        for (const ParticleDraw& p : scene.particles) {
            MeshDraw d;
            d.mesh = &quad;
            // The matrix columns are the quad's axes and position. Using the camera's right and up
            // as the first two turns the quad to face the camera, with p.size as its scale.
            d.model = glm::mat4(glm::vec4(scene.cameraRight * p.size, 0.f), glm::vec4(scene.cameraUp * p.size, 0.f),
                                glm::vec4(forward, 0.f), glm::vec4(p.position, 1.f));
            d.color = p.color;
            d.lit = false;
            DrawMesh(d, viewProj, scene, true);
        }
        gl::DepthMask(GL_TRUE);
    }
    // Maps pixels to the screen with the origin at the bottom left and y up, the same convention
    // the scissor box uses.
    const glm::mat4 screen = glm::ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height), -1.f, 1.f);
    DrawUi(ui, screen, viewProj, atlas, width, height);
    gl::BindVertexArray(0);
}

void GlRenderer::DrawUi(const UiDrawList& ui, const glm::mat4& screen, const glm::mat4& world, const GlyphAtlas& atlas, int width,
                        int height) {
    if (ui.commands.empty()) return;
    gl::UseProgram(_uiProgram);
    gl::Uniform1i(_u.uiTex, 0);
    gl::Disable(GL_DEPTH_TEST);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::BindVertexArray(_uiVao);
    gl::BindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    // Replaces the whole buffer every frame; the commands below then draw ranges of it by first
    // vertex and count.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.vertices.size() * sizeof(UiVertex)), ui.vertices.data(), GL_STREAM_DRAW);
    // Brought up to date once before the loop, since commands without a texture of their own all
    // share it.
    const unsigned atlasId = AtlasTexture(atlas);
    gl::ActiveTexture(GL_TEXTURE0);
    for (const UiDrawCommand& c : ui.commands) {
        if (!c.count) continue;
        gl::UniformMatrix4fv(_u.uiTransform, 1, GL_FALSE, glm::value_ptr(c.worldSpace ? world : screen));
        gl::BindTexture(GL_TEXTURE_2D, c.texture ? TextureFor(*c.texture) : atlasId);
        // A clip rect is in screen pixels, so it is applied only to screen-space commands.
        if (c.clipped && !c.worldSpace) {
            gl::Enable(GL_SCISSOR_TEST);
            // Rounds outwards so that partly covered pixels are kept: x from 10.4 to 50.2 becomes
            // 10 to 51, a width of 41. Limiting to the window and flooring the size at 0 matters
            // because OpenGL rejects a negative width or height.
            int x = static_cast<int>(std::floor(c.clip.x)), y = static_cast<int>(std::floor(c.clip.y));
            int x1 = static_cast<int>(std::ceil(c.clip.xMax())), y1 = static_cast<int>(std::ceil(c.clip.yMax()));
            x = std::clamp(x, 0, width);
            y = std::clamp(y, 0, height);
            gl::Scissor(x, y, std::max(0, std::min(x1, width) - x), std::max(0, std::min(y1, height) - y));
        } else {
            gl::Disable(GL_SCISSOR_TEST);
        }
        gl::DrawArrays(GL_TRIANGLES, static_cast<int>(c.first), static_cast<int>(c.count));
    }
    gl::Disable(GL_SCISSOR_TEST);
}

std::vector<std::uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Rows are packed tightly, matching the width * height * 4 size of the vector.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // the picture is opaque
    return px;
}

}  // namespace engine::window
