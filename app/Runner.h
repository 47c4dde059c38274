#pragma once
// Runs the program: sets the engine up from the project settings, loads the first scene, plays
// the frames (and the script), and on the way out runs the pause and quit steps and the dump.
#include <atomic>
#include <memory>

#include "app/Options.h"

namespace app {

// Set by SIGINT/SIGTERM; the loop notices it at the next frame.
extern std::atomic<bool> g_stopRequested;

// Exit codes: 0 done, 1 could not start, 2 the script failed.
int Run(const Options& options);

}  // namespace app
