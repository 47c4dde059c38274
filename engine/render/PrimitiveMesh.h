#pragma once
// The unit meshes of the primitive shapes, each fitting the box from -0.5 to 0.5 on every axis it
// spans (a plane and a quad are flat), with outward normals. Built once per type and kept.
// A capsule drawn `width` across and `height` up keeps round caps: Capsule(width, height) is the
// unit capsule whose caps come out round once it is scaled to that size (Get gives the one for
// a capsule twice as high as wide).
#include "engine/render/Mesh.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class PrimitiveMesh {
public:
    static const Mesh& Get(PrimitiveType type);
    static const Mesh& Capsule(float width, float height);
    // A fresh copy (for callers that want to own it).
    static std::unique_ptr<Mesh> Build(PrimitiveType type);

    PrimitiveMesh() = delete;
};

}  // namespace engine
