/*
 * Plays the game's mixed sound by pushing samples into SDL's queue instead of answering a
 * callback. Open starts the device with a little silence queued; after that, each Render call
 * mixes as many frames as the elapsed time needs and appends them.
 */
#include "engine/window/SdlAudioOutput.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine::window {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& error) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = nullptr;  // queued
    // The final 0 allows no format changes, so SDL converts if the hardware differs and the
    // requested format holds throughout.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!dev) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    out->_device = dev;
    // About three frames of silence ahead of the first sound.
    out->_buffer.assign(static_cast<std::size_t>(kRate / 20) * kChannels, 0.f);
    SDL_QueueAudio(dev, out->_buffer.data(), static_cast<Uint32>(out->_buffer.size() * sizeof(float)));
    out->_framesQueued = kRate / 20;
    SDL_PauseAudioDevice(dev, 0);
    return out;
}

SdlAudioOutput::~SdlAudioOutput() {
    // Unregisters first, so the audio system is not left pointing at a destroyed output.
    if (AudioSystem::output() == this) AudioSystem::SetOutput(nullptr);
    if (_device) SDL_CloseAudioDevice(_device);
}

std::string SdlAudioOutput::driver() const {
    const char* d = SDL_GetCurrentAudioDriver();
    return d ? d : "";
}

void SdlAudioOutput::Render(double seconds) {
    if (!_device || seconds <= 0) return;
    // The fraction carries over to avoid drift: 800.4 gives 800 frames now and 0.4 later.
    const double want = seconds * kRate + _carry;
    const int frames = static_cast<int>(std::floor(want));
    _carry = want - frames;
    if (frames <= 0) return;
    const Uint32 queued = SDL_GetQueuedAudioSize(_device);
    // More than a quarter second waiting is dropped to limit the delay.
    if (queued > static_cast<Uint32>(kRate / 4 * kChannels * sizeof(float))) SDL_ClearQueuedAudio(_device);
    _buffer.resize(static_cast<std::size_t>(frames) * kChannels);
    AudioSystem::Mix(_buffer.data(), frames, kChannels, kRate);
    SDL_QueueAudio(_device, _buffer.data(), static_cast<Uint32>(_buffer.size() * sizeof(float)));
    _framesQueued += frames;
}

}  // namespace engine::window
