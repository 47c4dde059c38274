#pragma once
// Sound samples. In content a clip is a data asset that names its WAV file under the resources
// folder: {"type": "engine.AudioClip", "fields": {"file": "sounds/click.wav"}}; it takes the
// asset's name ("click"). A file that is missing or not a WAV we read logs one error naming
// both files; the clip then has no samples (length 0) and plays silence that ends at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/core/Asset.h"
#include "engine/core/EnumName.h"

namespace engine {

enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

class AudioClip : public Asset {
    ENGINE_TYPE(AudioClip, Asset, "engine.AudioClip")
public:
    static void Reflect(TypeBuilder<AudioClip>& t) {
        t.Field("file", &AudioClip::file).Field("preloadAudioData", &AudioClip::preloadAudioData);
    }

    std::string file;               // relative to the resources folder
    bool preloadAudioData = true;   // false: read on first play or LoadAudioData

    // A clip made in code from samples (frames × channels, interleaved).
    static std::unique_ptr<AudioClip> Create(std::string name, WavData data);

    void OnLoaded() override;
    bool LoadAudioData();
    // Drops the samples; a later play reads the file again.
    void UnloadAudioData();
    AudioDataLoadState loadState() const { return _state; }

    float length() const;
    int samples() const { return _data.frames(); }  // frames
    int channels() const { return _data.channels; }
    int frequency() const { return _data.sampleRate; }
    // Sample of a channel at a frame; 0 outside the clip.
    float Sample(int frame, int channel) const;

private:
    WavData _data;
    AudioDataLoadState _state = AudioDataLoadState::Unloaded;
};

}  // namespace engine
