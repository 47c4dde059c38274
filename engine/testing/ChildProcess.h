#pragma once
// Runs a program as a child of the test: standard error into a file, standard output nowhere.
// Without keepDisplay the child sees no DISPLAY or WAYLAND_DISPLAY, so a program that would open
// a window stays headless whatever the machine has.
#include <sys/types.h>

#include <string>
#include <vector>

namespace engine::testing {

class ChildProcess {
public:
    struct Options {
        std::string stderrFile;
        bool keepDisplay = false;
    };

    // The child's id, or -1 (with a test failure) when it could not start. args exclude the program.
    static pid_t Spawn(const std::string& program, const std::vector<std::string>& args, const Options& options);
    // The exit code, or 128 plus the signal that ended it.
    static int Wait(pid_t pid);

    ChildProcess() = delete;
};

}  // namespace engine::testing
