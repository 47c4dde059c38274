#pragma once
// Small types of the tween library.
#include "engine/core/EnumName.h"

namespace engine {

// Restart: every loop runs from the start. Yoyo: odd loops run backwards. Incremental: each loop
// continues from where the previous one ended (the change is added again).
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine

ENGINE_ENUM_NAMES(engine::LoopType, {engine::LoopType::Restart, "Restart"}, {engine::LoopType::Yoyo, "Yoyo"},
                  {engine::LoopType::Incremental, "Incremental"})
