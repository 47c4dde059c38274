#pragma once
// Sends a frame to OpenGL 3.3 core: the scene's draw list (opaque shapes with depth, blob
// shadows, transparent shapes, particles as camera-facing soft quads), then the UI triangles on
// top (screen-space canvases in pixels, world-space ones through the camera), each clipped to
// its rect mask. Meshes and textures go to the GPU on first use and again when their pixels
// change; the GPU copy of one that has gone (unloaded, destroyed) is released at the next frame.
// Needs a current context; every call draws into the bound framebuffer.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/SceneDrawList.h"
#include "engine/window/UiMesher.h"

namespace engine::window {

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    // Compiles the shaders; false with the reason.
    bool Init(std::string& error);
    void Draw(const SceneDrawList& scene, const UiDrawList& ui, const GlyphAtlas& atlas, int width, int height);
    // The bound framebuffer's pixels, RGBA, bottom row first.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;
    // Meshes and textures held on the GPU now.
    int gpuMeshCount() const { return static_cast<int>(_meshes.size()); }
    int gpuTextureCount() const { return static_cast<int>(_textures.size()); }

private:
    struct GpuMesh;
    struct GpuTexture;
    GpuMesh& MeshFor(const Mesh& mesh);
    unsigned TextureFor(const Texture2D& texture);
    unsigned AtlasTexture(const GlyphAtlas& atlas);
    void ReleaseGone();
    void DrawMesh(const MeshDraw& d, const glm::mat4& viewProj, const SceneDrawList& scene, bool blob);
    void DrawUi(const UiDrawList& ui, const glm::mat4& screen, const glm::mat4& world, const GlyphAtlas& atlas, int width, int height);

    unsigned _meshProgram = 0, _uiProgram = 0;
    unsigned _uiVao = 0, _uiVbo = 0;
    unsigned _white = 0, _atlas = 0;
    unsigned _atlasVersion = 0;
    std::unordered_map<int, std::unique_ptr<GpuMesh>> _meshes;
    std::unordered_map<int, std::unique_ptr<GpuTexture>> _textures;
    struct Uniforms {
        int model = -1, viewProj = -1, normal = -1, color = -1, lit = -1, light = -1, lightColor = -1, hasTex = -1, blob = -1, tex = -1;
        int uiTransform = -1, uiTex = -1;
    } _u;
};

}  // namespace engine::window
