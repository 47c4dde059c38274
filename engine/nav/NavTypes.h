#pragma once
// Small shared types of the navigation folder.
#include "engine/core/EnumName.h"

namespace engine {

// Where a requested path stands. A path that ends short of its destination (the destination lies
// on a part of the floor that cannot be reached) is partial; a destination away from every
// walkable area, or a request without a navigation mesh, is invalid.
enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };


}  // namespace engine

ENGINE_ENUM_NAMES(engine::NavMeshPathStatus, {engine::NavMeshPathStatus::PathComplete, "PathComplete"},
                  {engine::NavMeshPathStatus::PathPartial, "PathPartial"},
                  {engine::NavMeshPathStatus::PathInvalid, "PathInvalid"})
