#pragma once
// What one frame shows of the 3D scene, in the order it is drawn: opaque shapes, blob shadows
// on the ground, transparent shapes back to front, then particles as camera-facing quads. Built
// headless by DrawListBuilder from the scene's state; the window only sends it to the GPU.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace engine {

class Mesh;
class Texture2D;

struct MeshDraw {
    const Mesh* mesh = nullptr;
    glm::mat4 model{1.f};
    Color color;                        // the material's colour times the renderer's tint
    const Texture2D* texture = nullptr;  // none: plain colour
    bool lit = true;
    float depth = 0.f;                  // along the camera's forward axis, for sorting
};

// A soft dark ellipse lying on the ground under a shape.
struct ShadowDraw {
    glm::vec3 center{0.f};
    glm::vec2 halfSize{0.5f};  // across x and z
    float strength = 0.4f;     // [Limit: 0..1] alpha at the centre
};

struct ParticleDraw {
    glm::vec3 position{0.f};
    float size = 1.f;
    Color color;
};

struct SceneDrawList {
    bool hasCamera = false;
    glm::mat4 view{1.f};        // world to camera space (camera looks down +Z)
    glm::mat4 projection{1.f};  // camera space to clip space
    glm::vec3 cameraPosition{0.f};
    glm::vec3 cameraRight{1.f, 0.f, 0.f}, cameraUp{0.f, 1.f, 0.f};
    glm::vec3 lightDirection{0.f, -1.f, 0.f};  // where the light travels, unit length
    glm::vec3 lightColor{1.f};                 // its colour times its intensity
    Color clearColor;
    std::vector<MeshDraw> opaque;       // front to back
    std::vector<ShadowDraw> shadows;
    std::vector<MeshDraw> transparent;  // back to front
    std::vector<ParticleDraw> particles;

    void Clear();
    std::size_t size() const { return opaque.size() + shadows.size() + transparent.size() + particles.size(); }
};

}  // namespace engine
