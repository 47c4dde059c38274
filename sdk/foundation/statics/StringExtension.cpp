/*
 * Looks up one configuration row per call; the numeric readers take their text from
 * RemoteConfigToString and pass it to the matching CollectionExtensions parser with 0 as the
 * fallback.
 */
#include "sdk/foundation/statics/StringExtension.h"

#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"
#include "sdk/foundation/util/CollectionExtensions.h"

namespace Halvern::Statics {

using Util::CollectionExtensions;

std::string StringExtension::RemoteConfigToString(std::string_view key) {
    const RemoteConfig* row = DataBase::Get<RemoteConfig>(key);
    // The text is returned as a copy, and a missing row looks the same to the caller as a row with
    // an empty value.
    return row ? row->value : std::string();
}

std::int32_t StringExtension::RemoteConfigToInt(std::string_view key) {
    return CollectionExtensions::IntValue(RemoteConfigToString(key), 0);
}

std::int64_t StringExtension::RemoteConfigToLong(std::string_view key) {
    return CollectionExtensions::LongValue(RemoteConfigToString(key), 0);
}

float StringExtension::RemoteConfigToFloat(std::string_view key) {
    return CollectionExtensions::FloatValue(RemoteConfigToString(key), 0);
}

double StringExtension::RemoteConfigToDouble(std::string_view key) {
    return CollectionExtensions::DoubleValue(RemoteConfigToString(key), 0);
}

}  // namespace Halvern::Statics
