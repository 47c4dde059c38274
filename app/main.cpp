/*
 * Parses the command line, installs the stop signals and hands over to the runner, whose result
 * becomes the exit code.
 */
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Runner.h"

namespace {
// A signal handler may do very little, so this one stores a flag and leaves the stopping to
// others.
void OnSignal(int) { app::g_stopRequested.store(true); }
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    std::string error;
    if (!app::ParseOptions(args, options, error)) {
        std::fprintf(stderr, "hospital: %s\n%s", error.c_str(), app::Usage().c_str());
        return 1;
    }
    if (options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    return app::Run(options);
}
