#pragma once
// What a stand-in is told to do: the member of the stand-in's name in project.json's "standIns",
// with the members a test set through Override laid over it. An absent or wrong-kind value reads
// as the caller's default.
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace engine::services {

class StandInSettings {
public:
    // The merged settings of one stand-in (an object, possibly empty).
    static Json Of(std::string_view standIn);
    // Members given here win over project.json until the next Statics reset.
    static void Override(std::string_view standIn, const Json& members);

    static double Number(std::string_view standIn, std::string_view member, double fallback);
    static bool Flag(std::string_view standIn, std::string_view member, bool fallback);

    StandInSettings() = delete;
};

}  // namespace engine::services
