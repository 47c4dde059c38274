#pragma once
// Where the mix goes. Headless there is none: sources keep their play state and time (the
// virtual backend, AudioSystem itself) and nothing is heard. The window sets an output that
// plays the mix; once a frame, before the sources move on, AudioSystem hands it the frame's
// share of time, and it mixes that much with AudioSystem::Mix and plays it.
namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Plays the next `seconds` of the mix, starting at every voice's current time.
    virtual void Render(double seconds) = 0;
};

}  // namespace engine
