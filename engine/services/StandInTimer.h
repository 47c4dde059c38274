#pragma once
// When a stand-in answers. Outside SDKs answer in their own time, not the game's, so the delay
// counts unscaled seconds of the current world's frames (a time scale of 0 does not hold them
// back, and headless runs repeat exactly). Without a world the answer comes at once.
//
// OnMainLoop runs the answer inside a frame of the main loop. OnWorker runs it on a thread of its
// own once the delay has passed, as SDKs that call back from their own threads do; the frame waits
// for that thread, so runs repeat exactly.
#include <functional>

namespace engine::services {

class StandInTimer {
public:
    static void OnMainLoop(double delaySeconds, std::function<void()> answer);
    static void OnWorker(double delaySeconds, std::function<void()> answer);
    // Waits for every worker answer started so far (tests).
    static void JoinWorkers();

    StandInTimer() = delete;
};

}  // namespace engine::services
