#pragma once
// Readers of the remote configuration: the `value` text of the "RemoteConfig" row under a key,
// converted on every read. A missing row or a text that does not parse gives empty text or 0.
#include <cstdint>
#include <string>
#include <string_view>

namespace Halvern::Statics {

class StringExtension {
public:
    static std::string RemoteConfigToString(std::string_view key);
    static std::int32_t RemoteConfigToInt(std::string_view key);
    static std::int64_t RemoteConfigToLong(std::string_view key);
    static float RemoteConfigToFloat(std::string_view key);
    static double RemoteConfigToDouble(std::string_view key);

    StringExtension() = delete;
};

}  // namespace Halvern::Statics
