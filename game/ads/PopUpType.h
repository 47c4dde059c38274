/*
 * The kind of offer, which decides the AdController timer that PopUpReward re-arms.
 */
#pragma once
#include "engine/core/EnumName.h"

namespace hospital {

enum class PopUpType { Money = 0, Boost = 1 };

}  // namespace hospital

ENGINE_ENUM_NAMES(hospital::PopUpType, {hospital::PopUpType::Money, "Money"}, {hospital::PopUpType::Boost, "Boost"})
