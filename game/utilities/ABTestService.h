#pragma once
// Stand-in for the analytics and A/B-testing service's SDK: a custom event is an event name with
// one value string. Each call is recorded in the services call log as
// ("ABTest", "CustomEvent", {"name", "value"}); nothing is sent anywhere.
#include <string_view>

namespace hospital {

class ABTestService {
public:
    static constexpr const char* kService = "ABTest";

    static void CustomEvent(std::string_view name, std::string_view value);

    ABTestService() = delete;
};

}  // namespace hospital
