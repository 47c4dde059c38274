/*
 * Defines the funnel categories and registers their texts.
 */
#pragma once
// Funnel categories; handlers send the member names.
#include "engine/core/EnumName.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

enum class EFunnelCategory { Tutorial = 0, Normal = 1 };

}  // namespace Halvern::Core::AnalyticsV2::Handlers

// Stands outside the namespace, hence the full qualification. A new category needs its own pair
// here.
ENGINE_ENUM_NAMES(Halvern::Core::AnalyticsV2::Handlers::EFunnelCategory,
                  {Halvern::Core::AnalyticsV2::Handlers::EFunnelCategory::Tutorial, "Tutorial"},
                  {Halvern::Core::AnalyticsV2::Handlers::EFunnelCategory::Normal, "Normal"})
