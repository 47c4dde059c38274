#pragma once
// Command-line options of the `hospital` program.
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<long long> frames;
    std::optional<double> seconds;  // simulated time
    std::string dataDir;
    std::string scene;  // name or build index
    std::optional<int> seed;
    std::string script;
    std::string dump;
    std::string dumpObjects;
    bool dumpInfo = false;  // info lines in the dump's log as well
    std::string screenshot;
    // --stand-ins FILE: a JSON object whose members replace members of project.json's "standIns"
    // (one outside service's script each), for this run.
    std::string standIns;
    // --window WxH: the window's size; given, it opens the window even without DISPLAY set.
    std::optional<std::pair<int, int>> window;
    bool help = false;

    // A run that ends by itself goes as fast as the CPU allows with the fixed frame delta.
    bool Bounded() const { return frames || seconds || !script.empty(); }
};

// Returns false with a message for unknown options and bad values.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
std::string Usage();

}  // namespace app
