#pragma once
// Draws the live particles of the particle system on its own object as textured quads inside
// the UI, so they sort and clip like any other UI element. When it wakes it turns the system's
// renderer off (the system is then drawn only here) and takes the renderer's texture into its
// own material. Without a particle system it draws nothing.
// Particles live in world space: each is placed at its position in the graphic's space.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace Halvern::UI::Util {

class UIParticle : public engine::ui::Graphic {
    ENGINE_TYPE(UIParticle, engine::ui::Graphic, "Halvern.UI.Util.UIParticle")
public:
    static constexpr float HALF_PI = 1.5707964f;

    // One particle as drawn: centre in the graphic's space, full size, rotation in degrees,
    // colour and texture window (u0, v-bottom, u1, v-top).
    struct QuadInput {
        glm::vec2 position{0.f};
        glm::vec2 size{1.f};
        float rotation = 0.f;
        engine::Color color = engine::Color::White();
        glm::vec4 uv{0.f, 0.f, 1.f, 1.f};
    };

    static void Reflect(engine::TypeBuilder<UIParticle>& t) { t.Field("withChildren", &UIParticle::withChildren); }

    bool WithChildren() const { return withChildren; }
    void SetWithChildren(bool on) { withChildren = on; }
    engine::ParticleSystem* Particle() const { return particle.Get(); }
    engine::Renderer* ParticleRenderer() const { return particleRenderer.Get(); }

    // Starts the system again from time 0 (with its children when withChildren).
    void Replay();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void PopulateMesh(engine::ui::UiMesh& mesh) const override;
    bool DrawsOwnMesh() const override { return true; }
    // The material's main texture; nullptr (plain white) without one.
    const engine::Texture2D* mainTexture() const override;

    // The four corners of one particle, lower left, upper left, upper right, lower right before
    // rotation; a rotation turns the quad about its centre, keeping its width and height.
    static void AddQuad(engine::ui::UiMesh& mesh, const QuadInput& in);

    bool withChildren = true;

private:
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::Renderer> particleRenderer;
    std::unique_ptr<engine::Material> _ownMaterial;
};

}  // namespace Halvern::UI::Util
