/*
 * Defines the enums that the analytics event methods take and pairs each value with the text
 * written to the call log through EnumName. The enums live in the services namespace, while the
 * name tables follow at global scope and therefore spell out every qualified name. A value added
 * to an enum needs a row in its table as well.
 */
#pragma once
// The game-analytics service's own vocabulary; the member names are what its log shows.
#include "engine/core/EnumName.h"

namespace engine::services {

enum class GAAdAction { Clicked = 0, Show = 1, FailedShow = 2, RewardReceived = 3, Loaded = 4, FailedLoad = 5 };
enum class GAAdType { Banner = 0, Interstitial = 1, RewardedVideo = 2 };
// Zero means Unknown here, but in the other enums it is a real case such as Clicked, Banner,
// Source or Start. A missing reason is therefore passed as an empty optional, not as a zero value.
enum class GAAdError { Unknown = 0, Offline = 1, NoFill = 2, InternalError = 3, InvalidRequest = 4, UnableToPrecache = 5 };
enum class GAResourceFlow { Source = 0, Sink = 1 };
enum class GAProgressionStatus { Start = 0, Complete = 1, Fail = 2 };

}  // namespace engine::services

// The text is what readers of the log see, so changing a string changes the logged output even
// when the enum member keeps its name.
ENGINE_ENUM_NAMES(engine::services::GAAdAction, {engine::services::GAAdAction::Clicked, "Clicked"},
                  {engine::services::GAAdAction::Show, "Show"}, {engine::services::GAAdAction::FailedShow, "FailedShow"},
                  {engine::services::GAAdAction::RewardReceived, "RewardReceived"},
                  {engine::services::GAAdAction::Loaded, "Loaded"},
                  {engine::services::GAAdAction::FailedLoad, "FailedLoad"})
ENGINE_ENUM_NAMES(engine::services::GAAdType, {engine::services::GAAdType::Banner, "Banner"},
                  {engine::services::GAAdType::Interstitial, "Interstitial"},
                  {engine::services::GAAdType::RewardedVideo, "RewardedVideo"})
ENGINE_ENUM_NAMES(engine::services::GAAdError, {engine::services::GAAdError::Unknown, "Unknown"},
                  {engine::services::GAAdError::Offline, "Offline"}, {engine::services::GAAdError::NoFill, "NoFill"},
                  {engine::services::GAAdError::InternalError, "InternalError"},
                  {engine::services::GAAdError::InvalidRequest, "InvalidRequest"},
                  {engine::services::GAAdError::UnableToPrecache, "UnableToPrecache"})
ENGINE_ENUM_NAMES(engine::services::GAResourceFlow, {engine::services::GAResourceFlow::Source, "Source"},
                  {engine::services::GAResourceFlow::Sink, "Sink"})
ENGINE_ENUM_NAMES(engine::services::GAProgressionStatus, {engine::services::GAProgressionStatus::Start, "Start"},
                  {engine::services::GAProgressionStatus::Complete, "Complete"},
                  {engine::services::GAProgressionStatus::Fail, "Fail"})
