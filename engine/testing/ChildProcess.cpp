/*
 * Starts a program with redirected output and a filtered environment, then turns the way it ended
 * into one number. A pid from Spawn goes to Wait once, which blocks until the child ends and reaps
 * it.
 */
#include "engine/testing/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string_view>

#include <gtest/gtest.h>

extern char** environ;

namespace engine::testing {

pid_t ChildProcess::Spawn(const std::string& program, const std::vector<std::string>& args, const Options& options) {
    std::vector<std::string> all = args;
    all.insert(all.begin(), program);
    std::vector<char*> argv;
    // These pointers reach into the strings of `all`, which must stay unchanged until posix_spawn
    // has returned.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string err = options.stderrFile.empty() ? "/dev/null" : options.stderrFile;
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (options.keepDisplay || (!v.starts_with("DISPLAY=") && !v.starts_with("WAYLAND_DISPLAY="))) env.push_back(*e);
    }
    env.push_back(nullptr);
    pid_t pid = -1;
    // The program is taken as a path; PATH is not searched. Errors come back as the return value.
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(failed, 0) << "could not start " << program;
    return failed ? -1 : pid;
}

int ChildProcess::Wait(pid_t pid) {
    // Stops the -1 of a failed Spawn, which waitpid would read as "any child".
    if (pid <= 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // Exit code 3 gives 3; a child killed by signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace engine::testing
