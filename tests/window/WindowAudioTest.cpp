#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/window/SdlAudioOutput.h"
#include "tests/window/WindowFixture.h"

namespace windowtests {
namespace {

// SDL's disk driver writes what the device plays to a file, so the test hears it.
TEST_F(WindowWorld, ASoundPlayedInTheWindowGoesThroughSdlAudio) {
    const auto file = std::filesystem::temp_directory_path() / ("hospital-audio-" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::string error;
    auto out = engine::window::SdlAudioOutput::Open(error);
    ASSERT_NE(out, nullptr) << error;
    EXPECT_EQ(out->driver(), "disk");
    engine::AudioSystem::SetOutput(out.get());

    engine::WavData wav;
    wav.sampleRate = 8000;
    wav.samples.assign(8000, 0.5f);  // one second of a constant level
    auto clip = engine::AudioClip::Create("tone", wav);
    auto& source = Make("Speaker").AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(clip.get());
    source.SetVolume(0.5f);
    // Through a group at half volume under a master at full: the group's volume reaches SDL.
    engine::AudioMixerGroup master, effects;
    effects.SetParent(&master);
    effects.SetVolume(0.5f);
    source.SetOutputGroup(&effects);
    source.Play();
    const std::int64_t lead = out->framesQueued();
    Step(30);  // half a second
    EXPECT_NEAR(static_cast<double>(out->framesQueued() - lead), 0.5 * engine::window::SdlAudioOutput::kRate, 2.0)
        << "each frame queues its own share of time";
    SDL_Delay(400);  // the device plays in real time; what is still queued at closing is dropped
    engine::AudioSystem::SetOutput(nullptr);
    out.reset();  // closing the device flushes the file

    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    ASSERT_GE(bytes.size(), sizeof(float) * 4);
    const auto* f = reinterpret_cast<const float*>(bytes.data());
    const std::size_t n = bytes.size() / sizeof(float);
    std::size_t loud = 0, silent = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::abs(f[i] - 0.125f) < 1e-3f) ++loud;  // the clip's level times the volume and the group's
        else if (f[i] == 0.f) ++silent;
    }
    EXPECT_GT(loud, 1000u) << "the tone reached the device";
    EXPECT_GT(silent, 0u) << "after the lead of silence";
    EXPECT_EQ(loud + silent, n) << "nothing else was played";
}

}  // namespace
}  // namespace windowtests
