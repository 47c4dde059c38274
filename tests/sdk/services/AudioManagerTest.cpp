// The SDK audio manager: effects from the pool, music and playlists, ends that follow the pitch,
// stopping and clearing, the cache and the stored mute switches.
#include <gtest/gtest.h>

#include "../SdkFixture.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "sdk/services/audio/AudioManager.h"

namespace {

using Halvern::Core::Audio::AudioManager;
using Halvern::Core::Audio::AudioPlayInfo;
using Halvern::Core::Audio::PlayOption3D;

// The fixture every audio test here runs in. It writes two clips, "one" of a second and "two" of
// half a second, and the waits in the tests are derived from those two lengths.
class AudioManagerTest : public sdk_testing::ResourceWorld {
protected:
    void SetUp() override {
        ResourceWorld::SetUp();
        engine::RegisterAudioTypes();
        Clip("one", 1.0f);
        Clip("two", 0.5f);
    }
    // A clip of the given length at 1000 frames per second.
    void Clip(const std::string& name, float seconds) {
        engine::WavData w;
        w.sampleRate = 1000;
        // The length of a clip is its frame count over the rate, so 0.5 seconds becomes 500
        // samples at 1000 per second.
        w.samples.assign(static_cast<std::size_t>(seconds * 1000), 0.1f);
        Write("sounds/" + name + ".wav", engine::WavFile::Write(w));
        // The JSON beside the WAV names its type and sound file. Tests load by the path without an
        // extension, such as "sounds/one".
        Write("sounds/" + name + ".json",
              R"({"type": "engine.AudioClip", "fields": {"file": "sounds/)" + name + R"(.wav"}})");
    }
    // Counts 60 steps to a second. Adding 0.5 rounds instead of cutting off, so 0.7 gives 42 steps
    // even if the product comes out slightly below 42.
    void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
    static std::string ClipName(engine::AudioSource* s) { return s && s->clip() ? s->clip()->name() : "<none>"; }
};

TEST_F(AudioManagerTest, EffectsComeFromThePoolWithTheDefault3DOptionAndStopByKey) {
    // The keys are the addresses of these two objects. Both hold 0, but distinct objects have
    // distinct addresses, so the keys differ.
    static const char keyA = 0, keyB = 0;
    AudioPlayInfo a = AudioManager::PlaySFX(&keyA, "sounds/one");
    AudioPlayInfo b = AudioManager::PlaySFX(&keyB, "sounds/two", 0.5f);
    ASSERT_FALSE(a.IsEmpty());
    EXPECT_EQ(a.Source()->object().name(), "SFX_00");
    EXPECT_EQ(b.Source()->object().name(), "SFX_01");
    // No test code called Init before the first play, so this is the pool size the manager gives
    // itself.
    EXPECT_EQ(AudioManager::Instance().SfxPool().size(), 64u);
    EXPECT_FLOAT_EQ(a.Source()->dopplerLevel(), 1.f);
    EXPECT_FLOAT_EQ(a.Source()->maxDistance(), 500.f);
    EXPECT_FLOAT_EQ(b.Source()->volume(), 0.5f);
    EXPECT_TRUE(a.IsPlaying() && b.IsPlaying());

    // No time is stepped between the plays and these checks, so the half-second sound of keyB
    // cannot have ended by itself.
    AudioManager::StopAudio_TargetKey(&keyA);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_FALSE(AudioManager::Instance().PlayList().HasKey(&keyA));  // no key of nothing is kept

    // A given option is applied as it is, with spread and Doppler kept in range.
    PlayOption3D o = PlayOption3D::GenerateDefaultOption();
    o.SpatialBlend = 1;
    o.Spread = 720;
    o.DopplerLevel = -2;
    AudioPlayInfo c = AudioManager::PlaySFX("sounds/one", 1, 1, false, 0, o);
    EXPECT_FLOAT_EQ(c.Source()->spatialBlend(), 1.f);
    EXPECT_FLOAT_EQ(c.Source()->spread(), 360.f);
    EXPECT_FLOAT_EQ(c.Source()->dopplerLevel(), 0.f);

    // 1.2 seconds outlasts both the half-second clip of b and the one-second clip of c.
    Seconds(1.2);
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_FALSE(c.IsPlaying());
}

TEST_F(AudioManagerTest, ASoundsEndFollowsItsPitchAndNotTheTimeScale) {
    engine::Time::SetTimeScale(0);  // the game is paused; sound goes on
    AudioPlayInfo slow = AudioManager::PlaySFX("sounds/one", 1, 0.5f);  // two seconds long
    AudioPlayInfo fast = AudioManager::PlaySFX("sounds/one", 1, 2.f);   // half a second
    // At 0.7 seconds the fast sound is past its end at 1 / 2 = 0.5, while the slow one runs until
    // 1 / 0.5 = 2.
    Seconds(0.7);
    EXPECT_FALSE(fast.IsPlaying());
    EXPECT_TRUE(slow.IsPlaying());
    // Now 1.7 seconds in. An end worked out from the clip length alone, at 1.0, would already have
    // stopped the slow sound. The next wait reaches 2.2, past its real end.
    Seconds(1.0);
    EXPECT_TRUE(slow.IsPlaying());
    Seconds(0.5);
    EXPECT_FALSE(slow.IsPlaying());
    engine::Time::SetTimeScale(1);
}

TEST_F(AudioManagerTest, MusicRestartsOnEveryPlayAndARecordEndsWhenItsSourceMovesOn) {
    AudioPlayInfo first = AudioManager::PlayBGM("sounds/one");
    Seconds(0.5);
    EXPECT_GT(AudioManager::Instance().Bgm()->time(), 0.4f);
    // Playing the clip that is already on starts it again from zero instead of letting it run on.
    AudioManager::PlayBGM("sounds/one");
    EXPECT_FLOAT_EQ(AudioManager::Instance().Bgm()->time(), 0.f);
    EXPECT_TRUE(AudioManager::IsPlayingBGM());
    EXPECT_TRUE(first.IsPlaying());  // same source, same clip
    AudioManager::PlayBGM("sounds/two");
    EXPECT_FALSE(first.IsPlaying());  // the source plays another clip now
    // A path that cannot be loaded gives an empty record and a single warning.
    EXPECT_TRUE(AudioManager::PlayBGM("sounds/missing").IsEmpty());
    EXPECT_EQ(log().Count(engine::LogType::Warning, "[CacheAudio - OnPreloadAudio] Clip(sounds/missing) is null !"), 1);
}

TEST_F(AudioManagerTest, APlaylistPlaysItsClipsInTurnAndStoppingAllEndsIt) {
    // The empty and the missing entry are passed over, so "two" comes straight after "one". The
    // last argument turns looping off.
    AudioManager::PlayBGMList({"sounds/one", "", "sounds/missing", "sounds/two"}, 1, 1, false);
    engine::AudioSource* bgm = AudioManager::Instance().Bgm();
    EXPECT_EQ(ClipName(bgm), "one");
    // 1.1 seconds is past the end of "one" but well inside "two". The further 0.6 brings the total
    // to 1.7, beyond the 1.5 seconds both clips last together.
    Seconds(1.1);
    EXPECT_EQ(ClipName(bgm), "two");
    Seconds(0.6);
    EXPECT_FALSE(bgm->isPlaying());
    EXPECT_FALSE(AudioManager::Instance().IsPlayListRunning());  // without loop it ends after the last

    AudioManager::PlayBGMList({"sounds/one", "sounds/two"});
    Seconds(0.2);
    AudioManager::StopAudio_All();
    // The extra half second gives a playlist that had survived the stop time to start a clip
    // again.
    Seconds(0.5);
    EXPECT_FALSE(bgm->isPlaying());
    EXPECT_FALSE(AudioManager::Instance().IsPlayListRunning());

    AudioManager::PlayBGMList({"sounds/two"});  // loops by default
    // 1.2 seconds is two whole passes of the half-second clip and part of a third, so the music
    // can still be playing here only by looping.
    Seconds(1.2);
    EXPECT_TRUE(bgm->isPlaying());
    AudioManager::StopBGMList();
    EXPECT_FALSE(bgm->isPlaying());
    EXPECT_FALSE(AudioManager::Instance().IsPlayListRunning());
}

TEST_F(AudioManagerTest, ClearingStopsEverythingBeforeTheClipsAreUnloaded) {
    AudioManager::PlayBGMList({"sounds/one", "sounds/two"});
    AudioManager::PlaySFX("sounds/two");
    // The pointer is taken before clearing so that the clip's load state can still be read once
    // the cache no longer lists it.
    auto* two = engine::Resources::Load<engine::AudioClip>("sounds/two");
    ASSERT_EQ(two->loadState(), engine::AudioDataLoadState::Loaded);
    AudioManager::ClearAudio_All();
    EXPECT_EQ(AudioManager::Instance().Cache().Count(), 0);
    EXPECT_EQ(two->loadState(), engine::AudioDataLoadState::Unloaded);
    EXPECT_FALSE(AudioManager::Instance().IsPlayListRunning());
    // Without the clear, "one" would have ended at 1.0 and "two" would have followed, so a
    // playlist left running would show within this wait.
    Seconds(1.5);
    EXPECT_FALSE(AudioManager::Instance().Bgm()->isPlaying());  // the playlist did not start its next clip
    EXPECT_EQ(AudioManager::Instance().PlayList().KeyCount(), 0);
}

TEST_F(AudioManagerTest, AFullPoolWarnsAndTheNextSearchStartsAfterTheLastHandedOut) {
    AudioManager::Init(3);
    AudioPlayInfo a = AudioManager::PlaySFX("sounds/two");
    AudioPlayInfo b = AudioManager::PlaySFX("sounds/one");
    AudioPlayInfo c = AudioManager::PlaySFX("sounds/one");
    // With all three sources busy, a fourth play takes none of them over. It returns an empty
    // record and warns once.
    EXPECT_TRUE(AudioManager::PlaySFX("sounds/one").IsEmpty());
    EXPECT_EQ(log().Count(engine::LogType::Warning, "[AudioManager - GetSource] Need more SFX's Source !"), 1);
    // 0.6 seconds ends the half-second sound on the first source, while the other two play on
    // until 1.0. The next search begins after SFX_02, the last handed out, and so wraps round to
    // SFX_00.
    Seconds(0.6);  // SFX_00 is free again
    AudioPlayInfo d = AudioManager::PlaySFX("sounds/two");
    EXPECT_EQ(d.Source()->object().name(), "SFX_00");
}

TEST_F(AudioManagerTest, ACacheTrimKeepsWhatPlaysThenTheMostUsed) {
    // With these arguments fifteen clips stay cached untouched, and a sixteenth path cuts them to
    // 7 before it is added, which leaves 8.
    AudioManager::Init(4, 16, 8);
    for (int i = 0; i < 15; ++i) Clip("c" + std::to_string(i), 0.5f);
    // Two plays give c0 a higher use count than the clips that are merely cached. No time is
    // stepped in this test, so it is also still playing at the trim.
    AudioManager::PlaySFX("sounds/c0");
    AudioManager::PlaySFX("sounds/c0");
    for (int i = 1; i < 15; ++i) ASSERT_TRUE(AudioManager::CacheAudio("sounds/c" + std::to_string(i), false));
    AudioManager::PlaySFX("sounds/c1");  // playing
    EXPECT_EQ(AudioManager::Instance().Cache().Count(), 15);
    Clip("c15", 0.5f);
    AudioManager::CacheAudio("sounds/c15", false);  // the 16th path trims to 7 first
    auto& cache = AudioManager::Instance().Cache();
    EXPECT_EQ(cache.Count(), 8);
    // The two playing clips and the new one are certain to be there. The other five are not
    // checked, since c2 to c14 were each cached once and have equal claims.
    EXPECT_TRUE(cache.Contains("sounds/c0") && cache.Contains("sounds/c1") && cache.Contains("sounds/c15"));
}

TEST_F(AudioManagerTest, MuteSwitchesAreStoredAndAppliedToNewPlays) {
    AudioManager::SetIsMuteSFX(true);  // creates the service
    // The switch reaches the sources that already exist, and the play below shows that a later
    // sound is muted too. Music has its own switch and stays audible until that is set.
    for (auto& s : AudioManager::Instance().SfxPool()) EXPECT_TRUE(s->mute());
    EXPECT_EQ(engine::Prefs::GetInt("IsMuteSFX"), 1);
    EXPECT_TRUE(AudioManager::PlaySFX("sounds/one").Source()->mute());
    EXPECT_FALSE(AudioManager::Instance().Bgm()->mute());
    AudioManager::SetIsMuteBGM(true);
    EXPECT_TRUE(AudioManager::IsMuteBGM());
    EXPECT_TRUE(AudioManager::Instance().Bgm()->mute());
}

}  // namespace
