/*
 * Selects the routine SimpleLoadingView starts for the icon when the partial overlay is shown:
 * Spin for Rotation, HeartBeat otherwise.
 */
#pragma once
// How the partial overlay's icon moves.
#include "engine/core/EnumName.h"

namespace Halvern::Util {

enum class EPartsOfScreenIconDirectingStyle { Rotation = 0, HeartBeat = 1 };

}  // namespace Halvern::Util

ENGINE_ENUM_NAMES(Halvern::Util::EPartsOfScreenIconDirectingStyle, {Halvern::Util::EPartsOfScreenIconDirectingStyle::Rotation, "Rotation"},
                  {Halvern::Util::EPartsOfScreenIconDirectingStyle::HeartBeat, "HeartBeat"})
