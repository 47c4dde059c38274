#pragma once
// Registers the looks: Material, Mesh, MeshShape and Renderer.
namespace engine {
void RegisterRenderTypes();
}
