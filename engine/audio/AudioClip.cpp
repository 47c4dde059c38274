/*
 * Holds a sound's samples and tracks whether they are loaded. Create starts out Loaded with
 * samples from code; a content clip is read from its WAV file by LoadAudioData, either from
 * OnLoaded or later on demand. UnloadAudioData frees the samples of a file clip, after which
 * LoadAudioData can read them again.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/Resources.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, WavData data) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->_data = std::move(data);
    clip->_state = AudioDataLoadState::Loaded;
    return clip;
}

void AudioClip::OnLoaded() {
    if (preloadAudioData) LoadAudioData();
}

bool AudioClip::LoadAudioData() {
    // Only Loaded returns early, so a Failed clip tries its file again, and logs again, on each
    // call.
    if (_state == AudioDataLoadState::Loaded) return true;
    if (file.empty()) {
        // Made in code and unloaded, or a content clip without a file: nothing to read.
        if (!resourcePath().empty()) Log::Error("AudioClip '" + resourcePath() + "': field 'file' is empty");
        _state = AudioDataLoadState::Failed;
        return false;
    }
    const std::string path = Paths::Combine(Resources::Root(), file);
    auto bytes = Files::ReadAll(path);
    // Stands as the reason when ReadAll gives nothing; otherwise WavFile::Read receives it for its
    // own message.
    std::string error = "the file could not be read";
    std::optional<WavData> wav;
    if (bytes) wav = WavFile::Read(*bytes, error);
    if (!wav) {
        Log::Error("AudioClip '" + (resourcePath().empty() ? name() : resourcePath()) + "': '" + file + "': " + error);
        // Clears samples, rate and channel count together, so nothing of an earlier load remains.
        _data = WavData{};
        _state = AudioDataLoadState::Failed;
        return false;
    }
    _data = std::move(*wav);
    _state = AudioDataLoadState::Loaded;
    return true;
}

void AudioClip::UnloadAudioData() {
    if (file.empty()) return;  // a clip made in code keeps its samples
    _data.samples.clear();
    // clear() alone keeps the capacity; this asks for the memory back. Rate and channel count
    // stay.
    _data.samples.shrink_to_fit();
    _state = AudioDataLoadState::Unloaded;
}

float AudioClip::length() const {
    // 22050 frames at 44100 per second last 0.5 s; a clip without a rate has length 0.
    return _data.sampleRate > 0 ? static_cast<float>(_data.frames()) / static_cast<float>(_data.sampleRate) : 0.f;
}

float AudioClip::Sample(int frame, int channel) const {
    if (frame < 0 || frame >= _data.frames() || channel < 0 || channel >= _data.channels) return 0.f;
    // Samples are interleaved: in stereo, frame 3 of channel 1 is at 3 * 2 + 1 = 7.
    return _data.samples[static_cast<std::size_t>(frame) * static_cast<std::size_t>(_data.channels) + static_cast<std::size_t>(channel)];
}

}  // namespace engine
