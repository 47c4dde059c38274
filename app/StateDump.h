#pragma once
// The state dump: what a scripted run leaves behind for its checks.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace app {

struct DumpOptions {
    std::string objectPattern;  // glob over object paths; empty: no objects
    bool includeInfo = false;
};

nlohmann::ordered_json BuildDump(engine::World& world, const DumpOptions& options);
// Written atomically; false (and a log line) when it cannot be written.
bool WriteDump(engine::World& world, const DumpOptions& options, const std::string& file);

// '*' matches any run of characters (slashes included), '?' one character.
bool GlobMatch(std::string_view pattern, std::string_view text);

}  // namespace app
