#pragma once
// Builds the frame's SceneDrawList from the current world: the main camera (the first enabled
// camera tagged "MainCamera", else the first enabled camera; without one, an object tagged
// "MainCamera" seen through a default lens; without that, nothing 3D is drawn), every active
// MeshShape whose object has an enabled Renderer on a layer the camera draws, and every active
// ParticleSystem's particles (coloured by a Renderer on the same object when there is one; none
// while that renderer is disabled).
// Shapes behind the camera or past its far plane are left out. Shadows lie on the floor (y = 0)
// and fade out for shapes lifted up to 3 m above it. The light is the scene's Light::main(), or
// the default one.
#include "engine/render/SceneDrawList.h"

namespace engine {

class Camera;

class DrawListBuilder {
public:
    // The light used when the scene names none: from above, a little from the front left.
    static glm::vec3 DefaultLightDirection();
    // aspect: width over height of the picture.
    static void Build(float aspect, SceneDrawList& out);

    DrawListBuilder() = delete;
};

}  // namespace engine
