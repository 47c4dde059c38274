/*
 * Registers the types that give the scene its look with TypeRegistry, one call per type; Light and
 * SpriteRenderer are among them, besides those the header names.
 */
#include "engine/render/RenderRegistration.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    TypeRegistry::Register<Light>();
    TypeRegistry::Register<Material>();
    TypeRegistry::Register<Mesh>();
    TypeRegistry::Register<MeshShape>();
    TypeRegistry::Register<Renderer>();
    TypeRegistry::Register<SpriteRenderer>();
}

}  // namespace engine
