#pragma once
// Results of an ad request. The ad manager names this type AdManager::Code; it lives here so the
// helpers can use it before the manager exists. REWARED keeps its historical spelling.
#include "engine/core/EnumName.h"

namespace Halvern::Ads {

enum class AdManagerCode { NONE = 0, REWARED = 1, SUCCESS = 2, FAIL = 3, CANCEL = 4, LOAD_FAIL = 5, TIME_OUT = 6 };

}  // namespace Halvern::Ads

ENGINE_ENUM_NAMES(Halvern::Ads::AdManagerCode, {Halvern::Ads::AdManagerCode::NONE, "NONE"},
                  {Halvern::Ads::AdManagerCode::REWARED, "REWARED"}, {Halvern::Ads::AdManagerCode::SUCCESS, "SUCCESS"},
                  {Halvern::Ads::AdManagerCode::FAIL, "FAIL"}, {Halvern::Ads::AdManagerCode::CANCEL, "CANCEL"},
                  {Halvern::Ads::AdManagerCode::LOAD_FAIL, "LOAD_FAIL"},
                  {Halvern::Ads::AdManagerCode::TIME_OUT, "TIME_OUT"})
