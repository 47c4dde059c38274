/*
 * Lists the stats an upgrade node can raise and gives each value a text name; a new value needs a
 * name too.
 */
#pragma once
#include "engine/core/EnumName.h"

namespace hospital {

enum class NodeType { MoveSpeed = 0, TreatmentSpeed = 1, Income = 2 };

}  // namespace hospital

ENGINE_ENUM_NAMES(hospital::NodeType, {hospital::NodeType::MoveSpeed, "MoveSpeed"},
                  {hospital::NodeType::TreatmentSpeed, "TreatmentSpeed"}, {hospital::NodeType::Income, "Income"})
