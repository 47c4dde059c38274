/*
 * Names the choices an upgrade is described by: whom it serves, what it improves and how it is
 * paid for. The values are plain labels with fixed numbers and carry no behaviour.
 */
#pragma once
#include "engine/core/EnumName.h"

namespace hospital {

enum class UpgradeSubject { Player = 0, Staff = 1 };
enum class UpgradeType { Speed = 0, TreatmentSpeed = 1, Employ = 2, Profit = 3 };
enum class UpgradeMethod { Money = 0, Ads = 1 };

}  // namespace hospital

// These lists are separate from the enums, so a new enumerator needs its own pair here.
ENGINE_ENUM_NAMES(hospital::UpgradeSubject, {hospital::UpgradeSubject::Player, "Player"}, {hospital::UpgradeSubject::Staff, "Staff"})
ENGINE_ENUM_NAMES(hospital::UpgradeType, {hospital::UpgradeType::Speed, "Speed"},
                  {hospital::UpgradeType::TreatmentSpeed, "TreatmentSpeed"}, {hospital::UpgradeType::Employ, "Employ"},
                  {hospital::UpgradeType::Profit, "Profit"})
ENGINE_ENUM_NAMES(hospital::UpgradeMethod, {hospital::UpgradeMethod::Money, "Money"}, {hospital::UpgradeMethod::Ads, "Ads"})
