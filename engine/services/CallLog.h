#pragma once
// One ordered record of every call the system makes to an outside service's stand-in, with the
// frame it happened on. The state dump shows it; tests assert on it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::services {

struct ServiceCall {
    std::uint64_t frame = 0;
    std::string service;
    std::string call;
    nlohmann::ordered_json args;
};

class CallLog {
public:
    static void Append(std::string_view service, std::string_view call,
                       nlohmann::ordered_json args = nlohmann::ordered_json::object());
    static std::vector<ServiceCall> Entries();
    // Calls of one service (and, when given, one call name), in order.
    static std::vector<ServiceCall> Of(std::string_view service, std::string_view call = {});
    static void Clear();
    static nlohmann::ordered_json ToJson();
};

}  // namespace engine::services
