#pragma once
// Small types of the looks: the primitive shapes an object can be drawn as.
#include "engine/core/EnumName.h"

namespace engine {

// Unit shapes, scaled by MeshShape's size: a box, a sphere, a capsule and a cylinder standing on
// the Y axis, a plane lying in XZ facing +Y, a quad standing in XY facing -Z (towards a camera
// that looks down +Z).
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad };

}  // namespace engine

ENGINE_ENUM_NAMES(engine::PrimitiveType, {engine::PrimitiveType::Box, "Box"}, {engine::PrimitiveType::Sphere, "Sphere"},
                  {engine::PrimitiveType::Capsule, "Capsule"}, {engine::PrimitiveType::Cylinder, "Cylinder"},
                  {engine::PrimitiveType::Plane, "Plane"}, {engine::PrimitiveType::Quad, "Quad"})
