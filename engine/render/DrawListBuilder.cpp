/*
 * Turns the current world into flat lists of meshes, particles and shadows for one picture. Build
 * first sets the background and light, then has FindView fill a View with the eye, lens, far plane
 * and layer mask. It walks the world's objects once, tests each against that View and adds what
 * passes to the lists. Sorting comes last, because it needs the depth stored with each mesh.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The defaults matter: FindView's last fallback sets only position, rotation and projection, so
// the far plane of 1000 and the mask with every layer bit set come from here.
struct View {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::mat4 projection{1.f};
    float farPlane = 1000.f;
    int cullingMask = -1;
};

bool FindView(float aspect, View& v) {
    Camera* cam = Camera::main();
    if (!cam) {
        auto all = Camera::allCameras();
        if (!all.empty()) cam = all.front();
    }
    if (cam) {
        v.position = cam->transform().position();
        v.rotation = cam->transform().rotation();
        // The camera's own projection follows Device's screen; ours follows the picture.
        if (cam->orthographic()) {
            // The orthographic size is half the picture's height: size 5 at aspect 1.6 gives a
            // half width of 8, so 16 by 10 units are seen.
            float h = cam->orthographicSize(), w = h * aspect;
            v.projection = glm::orthoLH_NO(-w, w, -h, h, cam->nearClipPlane(), cam->farClipPlane());
        } else {
            v.projection = glm::perspectiveLH_NO(glm::radians(cam->fieldOfView()), aspect, cam->nearClipPlane(), cam->farClipPlane());
        }
        v.farPlane = cam->farClipPlane();
        v.cullingMask = cam->cullingMask();
        return true;
    }
    World* w = World::Current();
    if (!w) return false;
    auto tagged = w->FindWithTag("MainCamera");
    if (tagged.empty()) return false;
    v.position = tagged.front()->transform().position();
    v.rotation = tagged.front()->transform().rotation();
    // The far distance here must agree with View::farPlane, which the culling in Build uses.
    v.projection = glm::perspectiveLH_NO(glm::radians(60.f), aspect, 0.3f, 1000.f);
    return true;
}

constexpr float kShadowFade = 3.f;  // [Units: m] a shape this high above the floor casts none

// Alpha is multiplied too, so two half-transparent colours give 0.25.
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

glm::vec3 DrawListBuilder::DefaultLightDirection() { return glm::normalize(glm::vec3(0.35f, -1.f, 0.6f)); }

void DrawListBuilder::Build(float aspect, SceneDrawList& out) {
    // Background and light are set before the early return below, so a picture without a camera
    // still has them.
    out.Clear();
    out.clearColor = {0.19f, 0.3f, 0.47f, 1.f};
    out.lightDirection = DefaultLightDirection();
    out.lightColor = glm::vec3(1.f);
    if (const Light* light = Light::main()) {
        out.lightDirection = light->direction();
        const Color c = light->color();
        // May exceed 1 per channel, as the intensity goes up to 8.
        out.lightColor = glm::vec3(c.r, c.g, c.b) * light->intensity();
    }
    World* world = World::Current();
    View view;
    // A zero, negative or NaN aspect falls back to a square picture.
    if (!world || !FindView(aspect > 0.f ? aspect : 1.f, view)) return;
    out.hasCamera = true;
    // The view matrix undoes the camera's placement. It is built from position and rotation alone,
    // so any scale on the camera's object has no effect.
    out.view = glm::inverse(glm::translate(glm::mat4(1.f), view.position) * glm::mat4_cast(view.rotation));
    out.projection = view.projection;
    out.cameraPosition = view.position;
    out.cameraRight = view.rotation * glm::vec3(1, 0, 0);
    out.cameraUp = view.rotation * glm::vec3(0, 1, 0);
    const glm::vec3 forward = view.rotation * glm::vec3(0, 0, 1);

    for (Object* o : world->AllObjects()) {
        // The mask has one bit per layer: layer 3 is drawn when the bit worth 8 is set.
        if (!o->activeInHierarchy() || !(view.cullingMask & (1 << o->layer()))) continue;
        auto* renderer = o->GetComponent<Renderer>();
        // A disabled renderer hides the particles too (a UI graphic may draw them instead).
        if (auto* ps = o->GetComponent<ParticleSystem>(); ps && !(renderer && !renderer->enabled())) {
            Color c = renderer ? renderer->color() : Color::White();
            if (renderer && renderer->material()) c = Times(renderer->material()->color(), c);
            for (const Particle& p : ps->particles()) out.particles.push_back({p.position, p.startSize, c});
        }
        auto* shape = o->GetComponent<MeshShape>();
        // Comes after the particles, so an object without a shape still shows them.
        if (!shape || !renderer || !renderer->enabled()) continue;
        const Mesh& mesh = shape->Geometry();
        if (mesh.empty()) continue;
        glm::vec3 lo, hi;
        shape->WorldBounds(lo, hi);
        // Left out when the whole box lies behind the camera or past the far plane.
        float nearest = 1e30f, farthest = -1e30f;
        // The bits of i pick a corner: i = 5 takes hi.x, lo.y and hi.z. Distances are measured
        // along the view direction, so a box reaching from -2 to 3 spans the camera and is kept.
        for (int i = 0; i < 8; ++i) {
            glm::vec3 c((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
            float d = glm::dot(c - view.position, forward);
            nearest = std::min(nearest, d);
            farthest = std::max(farthest, d);
        }
        if (farthest < 0.f || nearest > view.farPlane) continue;

        MeshDraw d;
        // Only a pointer is stored, so the mesh must stay alive and in place while the list is in
        // use.
        d.mesh = &mesh;
        d.model = shape->WorldMatrix();
        const Material* m = renderer->material();
        d.color = m ? Times(m->color(), renderer->color()) : renderer->color();
        d.texture = m ? m->mainTexture() : nullptr;
        d.lit = m ? m->lit() : true;
        d.depth = glm::dot((lo + hi) * 0.5f - view.position, forward);
        // Alpha below 1 from the tint is enough: an opaque material under a renderer colour of
        // alpha 0.5 goes to the blended list.
        const bool transparent = (m && m->transparent()) || d.color.a < 1.f;
        (transparent ? out.transparent : out.opaque).push_back(d);

        // On the floor (y = 0), fading as the shape rises; none for what stands below it.
        const float lift = std::max(0.f, lo.y);
        if (shape->castsShadow() && d.color.a > 0.f && hi.y > 0.f && lift < kShadowFade) {
            ShadowDraw s;
            // Raised 1 cm so that the shadow does not share a plane with a floor at y = 0.
            s.center = {(lo.x + hi.x) * 0.5f, 0.01f, (lo.z + hi.z) * 0.5f};
            // 0.6 of the full width instead of half: a shape 2 m wide gets a half size of 1.2 and
            // its shadow reaches 0.2 m past each side.
            s.halfSize = {(hi.x - lo.x) * 0.6f, (hi.z - lo.z) * 0.6f};
            // An opaque shape 1.5 m up gets 0.35 * 0.5 = 0.175; one touching or cutting the floor
            // gets the full 0.35.
            s.strength = 0.35f * std::min(1.f, d.color.a) * (1.f - lift / kShadowFade);
            out.shadows.push_back(s);
        }
    }
    // Near to far lets a depth test reject hidden surfaces early. Transparent draws need far to
    // near for blending, and the stable sort keeps those of equal depth in world order.
    std::sort(out.opaque.begin(), out.opaque.end(), [](const MeshDraw& a, const MeshDraw& b) { return a.depth < b.depth; });
    std::stable_sort(out.transparent.begin(), out.transparent.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });
}

}  // namespace engine
