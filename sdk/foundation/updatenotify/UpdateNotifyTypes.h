#pragma once

namespace Halvern::Util {

// The user's answer to the update notice (UpdateNotifyHelper::EResult).
enum class UpdateNotifyResult { Update = 1, NotNow = 2 };

}  // namespace Halvern::Util
