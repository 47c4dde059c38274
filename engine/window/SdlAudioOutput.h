#pragma once
// Plays AudioSystem's mix through SDL audio: a queued (callback-free) stereo float device at
// 48 kHz, fed on the main loop with each frame's share of samples. A small lead of silence
// keeps frame jitter from starving the device; a queue that grows past a quarter second (a long
// stall) is dropped, so sound never lags far behind the game.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/audio/AudioOutput.h"

namespace engine::window {

class SdlAudioOutput : public AudioOutput {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    // nullptr with the reason when no device opens (the game then runs silent).
    static std::unique_ptr<SdlAudioOutput> Open(std::string& error);
    ~SdlAudioOutput() override;

    void Render(double seconds) override;
    // Frames handed to SDL so far (silence included), and the driver in use.
    std::int64_t framesQueued() const { return _framesQueued; }
    std::string driver() const;

private:
    SdlAudioOutput() = default;
    SDL_AudioDeviceID _device = 0;
    double _carry = 0;  // fractions of a frame not yet mixed
    std::int64_t _framesQueued = 0;
    std::vector<float> _buffer;
};

}  // namespace engine::window
