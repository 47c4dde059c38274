#pragma once
// RIFF/WAVE reading and writing: PCM of 8, 16, 24 or 32 bits and 32-bit float, any channel count
// (WAVE_FORMAT_EXTENSIBLE included). Samples are floats in [-1, 1], channels interleaved.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WavData {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<float> samples;  // frames × channels

    int frames() const { return channels > 0 ? static_cast<int>(samples.size() / static_cast<std::size_t>(channels)) : 0; }
};

class WavFile {
public:
    // nullopt with `error` saying what is wrong (not RIFF/WAVE, no fmt or data chunk, an
    // unsupported encoding, a chunk that runs past the end of the file).
    static std::optional<WavData> Read(std::string_view bytes, std::string& error);
    // 16-bit PCM.
    static std::string Write(const WavData& wav);

    WavFile() = delete;
};

}  // namespace engine
