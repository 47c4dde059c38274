/*
 * Lists the places that can ask for an interstitial and gives each its text. AdsHelper turns the
 * member into that text once, at the start of a show, and from there on only the text travels: to
 * the log, the prompt event and the ad manager. The numbers play no part in that path.
 */
#pragma once
// Where an interstitial is asked for; the member name is the placement text sent on.
#include "engine/core/EnumName.h"

namespace Halvern::DudozaDed::Ads {

// Values are written out, so inserting a member does not renumber the others. The numbered rooms
// run without a gap: room n has the value n + 2, so Room8 is 10.
enum class EInterstitialPlacement {
    // Not refused for an interstitial: it goes out as "Unknown", without the error that a rewarded
    // request logs.
    Unknown = 0,
    Reception = 1,
    ER = 2,
    Room1 = 3,
    Room2 = 4,
    Room3 = 5,
    Room4 = 6,
    Room5 = 7,
    Room6 = 8,
    Room7 = 9,
    Room8 = 10,
    LeftHallway = 11,
    BackHallway = 12,
    RightHallway = 13,
    FrontHallway = 14,
    MiddleHallway = 15,
    Pharmacy = 16,
    Storage = 17,
    Chairs = 18,
    OR = 19,
    ORHallway = 20,
};

}  // namespace Halvern::DudozaDed::Ads

// The texts are typed by hand, so renaming a member leaves its placement text as it was until the
// string is changed too. A new member needs a row of its own here.
ENGINE_ENUM_NAMES(Halvern::DudozaDed::Ads::EInterstitialPlacement,
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::Unknown, "Unknown"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::Reception, "Reception"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::ER, "ER"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::Room1, "Room1"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::Room2, "Room2"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::Room3, "Room3"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::Room4, "Room4"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::Room5, "Room5"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::Room6, "Room6"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::Room7, "Room7"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::Room8, "Room8"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::LeftHallway, "LeftHallway"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::BackHallway, "BackHallway"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::RightHallway, "RightHallway"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::FrontHallway, "FrontHallway"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::MiddleHallway, "MiddleHallway"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::Pharmacy, "Pharmacy"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::Storage, "Storage"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::Chairs, "Chairs"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::OR, "OR"},
                  {Halvern::DudozaDed::Ads::EInterstitialPlacement::ORHallway, "ORHallway"})
