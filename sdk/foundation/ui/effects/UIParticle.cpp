/*
 * Draws a particle system's live particles as quads in a UI mesh. Awake finds the system and its
 * renderer, switches that renderer off and copies its texture into this graphic's material. From
 * then on LateUpdate marks the vertices dirty each frame, and PopulateMesh turns every particle
 * into a QuadInput for AddQuad, which works out the corners. With no system found, the frame
 * update, the replay and the mesh building all do nothing.
 */
#include "sdk/foundation/ui/effects/UIParticle.h"

#include <cmath>

#include "engine/core/Object.h"

namespace Halvern::UI::Util {

void UIParticle::Awake() {
    particle.Reset(GetComponent<engine::ParticleSystem>());
    particleRenderer.Reset(GetComponent<engine::Renderer>());
    if (engine::Renderer* r = particleRenderer.Get()) {
        r->SetEnabled(false);
        // A material is made only when the graphic has none; _ownMaterial owns it, since
        // SetMaterial is given a bare pointer.
        if (!material()) {
            _ownMaterial = std::make_unique<engine::Material>();
            SetMaterial(_ownMaterial.get());
        }
        engine::Material* shared = r->material();
        material()->SetMainTexture(shared ? shared->mainTexture() : nullptr);
    }
}

void UIParticle::LateUpdate() {
    // The particle pass advances the system; the mesh follows it each frame.
    if (particle) SetVerticesDirty();
}

void UIParticle::OnDestroy() {
    particle.Reset();
    particleRenderer.Reset();
}

void UIParticle::Replay() {
    engine::ParticleSystem* ps = particle.Get();
    if (!ps) return;
    // Clearing removes the particles still alive, so the replay does not start among leftovers of
    // the last run.
    ps->Stop(withChildren, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->Play(withChildren);
}

const engine::Texture2D* UIParticle::mainTexture() const {
    const engine::Material* m = material();
    return m ? m->mainTexture() : nullptr;
}

void UIParticle::PopulateMesh(engine::ui::UiMesh& mesh) const {
    const engine::ParticleSystem* ps = particle.Get();
    if (!IsActive() || !ps) return;
    const engine::Transform& space = transform();
    for (const engine::Particle& p : ps->particles()) {
        QuadInput q;
        // The conversion to two components drops the depth in the graphic's space.
        q.position = glm::vec2(space.InverseTransformPoint(p.position));
        q.size = glm::vec2(p.startSize);
        // The tint is the graphic's colour; rotation and uv keep their defaults, so these quads
        // are upright and show the whole texture.
        q.color = _color;
        AddQuad(mesh, q);
    }
}

void UIParticle::AddQuad(engine::ui::UiMesh& mesh, const QuadInput& in) {
    const float hx = in.size.x * 0.5f, hy = in.size.y * 0.5f;
    const glm::vec2 c = in.position;
    glm::vec2 corner[4];
    if (in.rotation == 0.f) {
        corner[0] = {c.x - hx, c.y - hy};
        corner[1] = {c.x - hx, c.y + hy};
        corner[2] = {c.x + hx, c.y + hy};
        corner[3] = {c.x + hx, c.y - hy};
    } else {
        // Each half-extent scales its own axis, so a rotated quad keeps its width and height.
        const float a = -in.rotation * 3.14159265358979f / 180.f;
        // The angle is negated, so a positive rotation turns clockwise with y up: for 90 degrees
        // and half-extents (2, 1), right is (0, -2) and up is (1, 0), which takes the lower left
        // corner to c + (-1, 2).
        const glm::vec2 right = hx * glm::vec2(std::cos(a), std::sin(a));
        const glm::vec2 up = hy * glm::vec2(std::cos(a + HALF_PI), std::sin(a + HALF_PI));
        corner[0] = c - right - up;
        corner[1] = c - right + up;
        corner[2] = c + right + up;
        corner[3] = c + right - up;
    }
    const float u0 = in.uv.x, vb = in.uv.y, u1 = in.uv.z, vt = in.uv.w;
    const engine::ui::UiVertex q[4] = {{corner[0], {u0, vb}, in.color},
                                       {corner[1], {u0, vt}, in.color},
                                       {corner[2], {u1, vt}, in.color},
                                       {corner[3], {u1, vb}, in.color}};
    mesh.AddQuad(q);
}

}  // namespace Halvern::UI::Util
