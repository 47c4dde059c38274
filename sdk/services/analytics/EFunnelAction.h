/*
 * Defines the funnel actions and registers a text for each one.
 */
#pragma once
// Funnel actions; handlers send the member names.
#include "engine/core/EnumName.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

enum class EFunnelAction { Start = 0, End = 1, Open = 2 };

}  // namespace Halvern::Core::AnalyticsV2::Handlers

// The texts are written out by hand here, so renaming a member does not change what is sent unless
// its string is edited too.
ENGINE_ENUM_NAMES(Halvern::Core::AnalyticsV2::Handlers::EFunnelAction,
                  {Halvern::Core::AnalyticsV2::Handlers::EFunnelAction::Start, "Start"},
                  {Halvern::Core::AnalyticsV2::Handlers::EFunnelAction::End, "End"},
                  {Halvern::Core::AnalyticsV2::Handlers::EFunnelAction::Open, "Open"})
