/*
 * Checks sound from the WAV bytes up to the mixed output. Clips are built in memory from constant
 * samples, so an expected level is a plain product of gains and an expected position is a count of
 * frames. Stepping the world moves sources on by 1/60 second a frame, while the mixer is called
 * directly with a small buffer and needs no step. The content tests write JSON and WAV files under
 * the fixture's data directory, point Resources at it, and then load by path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::WavData;
using engine::WavFile;

// Builds a clip body of one repeated value: 0.25 seconds at 8000 Hz gives 2000 samples. The
// channel count stays at its default, and the low default rate keeps long clips small, 10 seconds
// being 10000 samples.
WavData Constant(float seconds, float value, int rate = 1000) {
    WavData w;
    w.sampleRate = rate;
    w.samples.assign(static_cast<std::size_t>(seconds * rate), value);
    return w;
}

TEST(WavFileTest, SixteenBitRoundTripsAndBrokenFilesSayWhy) {
    WavData w;
    w.channels = 2;
    w.sampleRate = 22050;
    w.samples = {0.f, 0.5f, -0.5f, 1.f, -1.f, 0.25f};
    std::string error;
    // Samples pass through 16-bit integers, whose steps are about 1/32768 or 0.00003, so a
    // tolerance of 1e-4 covers the rounding.
    auto back = WavFile::Read(WavFile::Write(w), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->sampleRate, 22050);
    ASSERT_EQ(back->samples.size(), w.samples.size());
    for (std::size_t i = 0; i < w.samples.size(); ++i) EXPECT_NEAR(back->samples[i], w.samples[i], 1e-4f);

    const std::string good = WavFile::Write(w);
    // The RIFF header takes 12 bytes and the fmt chunk 8 + 16, so 36 bytes end just before the
    // data chunk.
    std::string noData = good.substr(0, 36);
    std::string badFormat = good;
    // The format tag follows the 12-byte RIFF header and the 8-byte chunk header, so its low byte
    // is at 20. The rest of the file stays valid, which leaves the encoding as the one thing to
    // refuse.
    badFormat[20] = 2;  // ADPCM
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "not a RIFF/WAVE file"},
        {"text", "hello, this is not a sound file", "not a RIFF/WAVE file"},
        {"truncated data", good.substr(0, good.size() - 3), "'data' chunk runs past the end"},
        {"no data chunk", noData, "no data chunk"},
        {"compressed", badFormat, "unsupported encoding (format 2"},
    };
    // The message is matched as a substring, so the reader may add details around it.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string e;
        EXPECT_FALSE(WavFile::Read(c.bytes, e));
        EXPECT_NE(e.find(c.error), std::string::npos) << e;
    }
}

class AudioTest : public engine::testing::World {
protected:
    void SetUp() override {
        engine::testing::World::SetUp();
        engine::RegisterAudioTypes();
    }
    // Makes a new object with one source on it. Play on awake is switched off so that a sound
    // starts when the test asks for it, not on the first step.
    AudioSource& Source(AudioClip* clip, bool loop = false) {
        auto& s = Make("Speaker").AddComponent<AudioSource>();
        s.SetPlayOnAwake(false);
        s.SetClip(clip);
        s.SetLoop(loop);
        return s;
    }
};

// Thirty frames are half a second of real time, and the position grows by 0.5 whether the time
// scale is 0 or 2. Pitch 2 then covers one second of the clip in the same thirty frames, giving
// 2.0. The clip lasts 10 seconds, so looping does not wrap the position here.
TEST_F(AudioTest, SourcesKeepRealTimeUnderTimeScaleZeroAndTwo) {
    auto clip = AudioClip::Create("music", Constant(10.f, 0.1f));
    AudioSource& s = Source(clip.get(), true);
    s.Play();
    EXPECT_FLOAT_EQ(s.time(), 0.f);
    engine::Time::SetTimeScale(0.f);
    Step(30);
    EXPECT_NEAR(s.time(), 0.5f, 1e-4f);
    engine::Time::SetTimeScale(2.f);
    Step(30);
    EXPECT_NEAR(s.time(), 1.0f, 1e-4f);
    s.SetPitch(2.f);
    Step(30);
    EXPECT_NEAR(s.time(), 2.0f, 1e-4f) << "pitch, not time scale, speeds a sound up";
}

TEST_F(AudioTest, ALoopingSourceStopsWhenAskedAndAOneShotClipEndsByItself) {
    auto clip = AudioClip::Create("loop", Constant(0.5f, 0.1f));
    AudioSource& s = Source(clip.get(), true);
    s.Play();
    // Two seconds pass in a half-second clip, so the position has wrapped several times and must
    // still lie below the length.
    Step(120);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_LT(s.time(), 0.5f);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    Step(60);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.f);

    s.SetLoop(false);
    s.Play();
    // 29 frames are 0.483 seconds, just short of the 0.5-second clip, and two more make 0.517,
    // just past it.
    Step(29);
    EXPECT_TRUE(s.isPlaying());
    Step(2);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, DelayPauseAndOneShots) {
    auto clip = AudioClip::Create("blip", Constant(0.5f, 0.1f));
    AudioSource& s = Source(clip.get());
    // The delay of 0.25 seconds is 15 frames. A source that waits already counts as playing, but
    // its position stays at 0.
    s.PlayDelayed(0.25f);
    EXPECT_TRUE(s.isPlaying());
    Step(14);
    EXPECT_FLOAT_EQ(s.time(), 0.f);
    // The fifteenth frame uses up the delay; the next 15 play 0.25 seconds of the clip.
    Step();
    Step(15);
    EXPECT_NEAR(s.time(), 0.25f, 1e-4f);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    Step(30);
    EXPECT_NEAR(s.time(), 0.25f, 1e-4f);
    s.UnPause();
    // Resumes from the paused position: 0.25 plus 6 frames, or 0.1 seconds, is 0.35. The 30 frames
    // spent paused add nothing.
    Step(6);
    EXPECT_NEAR(s.time(), 0.35f, 1e-4f);

    s.PlayOneShot(clip.get());
    s.PlayOneShot(clip.get(), 0.5f);
    EXPECT_EQ(s.oneShotCount(), 2) << "one-shots overlap";
    s.Stop();
    EXPECT_EQ(s.oneShotCount(), 0) << "Stop ends every sound on the source";
    s.PlayOneShot(clip.get());
    // 31 frames outlast the half-second clip, so the one-shot removes itself from the count
    // without a Stop.
    Step(31);
    EXPECT_EQ(s.oneShotCount(), 0);
    EXPECT_FALSE(s.isPlaying());

    s.Play();
    s.object().SetActive(false);
    EXPECT_FALSE(s.isPlaying()) << "deactivating stops the source";
}

TEST_F(AudioTest, TheMixerAddsVoicesWithVolumeMuteAndDistance) {
    auto clip = AudioClip::Create("dc", Constant(1.f, 0.5f, 8000));
    AudioSource& near = Source(clip.get());
    near.SetVolume(0.5f);
    near.Play();
    float out[8];
    // Four frames of two channels fill the eight floats. Clip and output share a rate of 8000 Hz,
    // and the constant 0.5 at volume 0.5 gives 0.25 in both channels.
    engine::AudioSystem::Mix(out, 4, 2, 8000);
    for (float v : out) EXPECT_NEAR(v, 0.25f, 1e-5f);
    near.SetMute(true);
    engine::AudioSystem::Mix(out, 4, 2, 8000);
    for (float v : out) EXPECT_EQ(v, 0.f);
    near.SetMute(false);

    // The listener and both sources start at the origin, and the second source is then moved 10
    // units away. With full spatial blend and a minimum distance of 1 its gain is 1 / 10, so it
    // adds 0.05 to the 0.25 of the first, which is not spatial and keeps its level.
    Make("Ears").AddComponent<engine::AudioListener>();
    AudioSource& far = Source(clip.get());
    far.SetSpatialBlend(1.f);
    far.SetMinDistance(1.f);
    far.transform().SetPosition({10, 0, 0});
    far.Play();
    engine::AudioSystem::Mix(out, 4, 2, 8000);
    EXPECT_NEAR(out[0], 0.25f + 0.5f * 0.1f, 1e-4f) << "logarithmic roll-off: min / distance";
}

TEST_F(AudioTest, MixerGroupsScaleAndMuteTheSourcesThatPlayThroughThem) {
    auto clip = AudioClip::Create("dc", Constant(1.f, 0.5f, 8000));
    AudioSource& s = Source(clip.get());
    s.Play();
    engine::AudioMixerGroup master, effects;
    // The source feeds effects and effects feeds master, so both gains apply to what is heard.
    effects.SetParent(&master);
    s.SetOutputGroup(&effects);
    // One setting of the two groups and the sample level it must give. The clip supplies 0.5, so
    // two groups at half volume leave 0.5 * 0.5 * 0.5 = 0.125.
    struct Case {
        const char* name;
        float master, effects;
        bool masterMuted, effectsMuted;
        float level;
    };
    const Case cases[] = {
        {"full volume all the way", 1.f, 1.f, false, false, 0.5f},
        {"volumes multiply down the chain", 0.5f, 0.5f, false, false, 0.125f},
        {"a muted group is silent", 1.f, 1.f, false, true, 0.f},
        {"a muted parent silences the groups under it", 1.f, 1.f, true, false, 0.f},
        {"a group at volume 0", 1.f, 0.f, false, false, 0.f},
    };
    float out[8];
    // The same source plays on through the cases, so each case sets all four group values and
    // inherits none from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        master.SetVolume(c.master);
        effects.SetVolume(c.effects);
        master.SetMute(c.masterMuted);
        effects.SetMute(c.effectsMuted);
        engine::AudioSystem::Mix(out, 4, 2, 8000);
        for (float v : out) EXPECT_NEAR(v, c.level, 1e-5f);
    }
    EXPECT_TRUE(s.isPlaying()) << "a muted group keeps time running in silence";

    // A chain that loops back plays silent instead of walking for ever.
    master.SetVolume(1.f);
    master.SetMute(false);
    effects.SetVolume(1.f);
    effects.SetMute(false);
    // Effects already has master as its parent, so this closes the loop. Both groups are audible
    // at full volume, which means the silence can come from the loop alone.
    master.SetParent(&effects);
    engine::AudioSystem::Mix(out, 4, 2, 8000);
    EXPECT_EQ(out[0], 0.f);
    master.SetParent(nullptr);
    s.SetOutputGroup(nullptr);
    engine::AudioSystem::Mix(out, 4, 2, 8000);
    EXPECT_NEAR(out[0], 0.5f, 1e-5f) << "without a group the source plays straight out";
}

TEST_F(AudioTest, MixerGroupsLoadFromContentWithTheirParent) {
    const auto root = std::filesystem::path(dataDir()) / "res";
    std::filesystem::create_directories(root / "audio");
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // on disk before Load reads it.
    std::ofstream(root / "audio" / "Master.json") << R"({"type": "engine.AudioMixerGroup", "fields": {"volume": 0.8}})";
    std::ofstream(root / "audio" / "Music.json")
        << R"({"type": "engine.AudioMixerGroup", "fields": {"volume": 0.5, "mute": true, "parent": {"asset": "audio/Master"}}})";
    std::ofstream(root / "audio" / "Loud.json") << R"({"type": "engine.AudioMixerGroup", "fields": {"volume": 2}})";
    engine::Resources::SetRoot(root.string());

    // The path is relative to the root and leaves off the extension. Loading Music also brings in
    // Master through its parent reference, which the test does not load itself.
    auto* music = engine::Resources::Load<engine::AudioMixerGroup>("audio/Music");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->parent(), nullptr);
    EXPECT_EQ(music->parent()->name(), "Master");
    EXPECT_TRUE(music->mute());
    // Mute wins over the volumes. Once it is lifted the result is 0.5 * 0.8 = 0.4.
    EXPECT_EQ(music->EffectiveVolume(), 0.f);
    music->SetMute(false);
    EXPECT_NEAR(music->EffectiveVolume(), 0.4f, 1e-6f);

    // A field out of range does not fail the load: the group still arrives, and one error is
    // logged.
    auto* loud = engine::Resources::Load<engine::AudioMixerGroup>("audio/Loud");
    ASSERT_NE(loud, nullptr);
    EXPECT_EQ(loud->volume(), 1.f) << "the refused value keeps the default";
    EXPECT_EQ(log().Count(engine::LogType::Error, "expected a volume from 0 to 1, found 2"), 1);
}

TEST_F(AudioTest, ClipsLoadFromContentAndABadFileIsNamed) {
    const auto root = std::filesystem::path(dataDir()) / "res";
    std::filesystem::create_directories(root / "sounds");
    // Binary mode matters, since text mode on Windows would alter sample bytes that look like line
    // ends.
    std::ofstream(root / "sounds" / "ding.wav", std::ios::binary) << WavFile::Write(Constant(0.25f, 0.2f, 8000));
    std::ofstream(root / "sounds" / "ding.json") << R"({"type": "engine.AudioClip", "fields": {"file": "sounds/ding.wav"}})";
    // The RIFF and WAVE tags are in place, so reading gets past the first check and fails on the
    // absent fmt chunk.
    std::ofstream(root / "sounds" / "broken.wav", std::ios::binary) << "RIFF....WAVEjunk";
    std::ofstream(root / "sounds" / "broken.json") << R"({"type": "engine.AudioClip", "fields": {"file": "sounds/broken.wav"}})";
    engine::Resources::SetRoot(root.string());

    auto* ding = engine::Resources::Load<AudioClip>("sounds/ding");
    ASSERT_NE(ding, nullptr);
    EXPECT_EQ(ding->name(), "ding");
    EXPECT_FLOAT_EQ(ding->length(), 0.25f);
    EXPECT_EQ(ding->frequency(), 8000);

    auto* broken = engine::Resources::Load<AudioClip>("sounds/broken");
    // A clip whose file cannot be read is still returned, with a failed state and length 0, so
    // code that holds it gets silence and no null pointer.
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->loadState(), engine::AudioDataLoadState::Failed);
    EXPECT_EQ(broken->length(), 0.f);
    EXPECT_EQ(log().Count(engine::LogType::Error, "AudioClip 'sounds/broken': 'sounds/broken.wav': no fmt chunk"), 1);
    AudioSource& s = Source(broken);
    s.Play();
    Step();
    EXPECT_FALSE(s.isPlaying()) << "silence that ends at once";
}

TEST_F(AudioTest, PlayOnAnInactiveSourceDoesNothingAsPlayOneShotDoes) {
    auto clip = AudioClip::Create("blip", Constant(1.f, 0.1f));
    // The silence function makes the source unable to play, either through its object or through
    // its own enabled flag.
    struct Case {
        const char* name;
        std::function<void(AudioSource&)> silence;
    };
    const Case cases[] = {
        {"inactive object", [](AudioSource& s) { s.object().SetActive(false); }},
        {"disabled source", [](AudioSource& s) { s.SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource& s = Source(clip.get());
        c.silence(s);
        s.Play();
        EXPECT_FALSE(s.isPlaying());
        s.PlayDelayed(0.1f);
        EXPECT_FALSE(s.isPlaying());
        s.PlayOneShot(clip.get());
        EXPECT_FALSE(s.isPlaying());
        // Both switches are turned on whichever one the case used. The 6 frames that follow equal
        // the 0.1-second delay, so a request kept from the inactive time would show up here.
        s.object().SetActive(true);
        s.SetEnabled(true);
        Step(6);
        EXPECT_FALSE(s.isPlaying()) << "with playOnAwake off, waking plays nothing";
        EXPECT_FLOAT_EQ(s.time(), 0.f);
        s.Play();
        EXPECT_TRUE(s.isPlaying()) << "once active it plays";
        world().DestroyImmediate(s.object());
    }
}

}  // namespace
