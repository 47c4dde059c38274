/*
 * Exercises sound effects and music playback from the calling side down to the audio sources.
 * Effects enter through an action list, a named KApi command or the static Play, and land on a
 * ring of sources owned by the first KSoundFX to wake; later players only lend it their clips.
 * Music alternates between two sources and fades from one to the other as the world steps. Both
 * fixtures build players on inactive objects, so settings are in place before waking, and own
 * short synthetic clips that the players merely refer to.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/core/KApi.h"
#include "corelib/sound/KMusicPlayer.h"
#include "corelib/sound/KSoundFX.h"
#include "corelib/utils/TQUtils.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ActionList.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using corelib_test::CorelibWorld;
using Strings = std::vector<std::string>;

// Makes a clip in memory at 1000 samples a second, so 0.5 s gives 500 samples. They share one
// constant non-zero level, which lets a test tell sound from silence by looking at a single mixed
// sample.
std::unique_ptr<engine::AudioClip> Clip(const std::string& name, float seconds, float level = 0.5f) {
    engine::WavData data;
    data.sampleRate = 1000;
    data.samples.assign(static_cast<std::size_t>(seconds * 1000), level);
    return engine::AudioClip::Create(name, std::move(data));
}

// What a scene hook calls: the studio's sound trigger by name.
class SfxHook : public engine::Behaviour {
    ENGINE_TYPE(SfxHook, engine::Behaviour, "tests.corelib.SfxHook")
public:
    // Action lists find the method by this string, so it must match the name given to
    // AddPersistentCall.
    static void Reflect(engine::TypeBuilder<SfxHook>& t) { t.Method("DispatchPlaySfx", &SfxHook::DispatchPlaySfx); }
    void DispatchPlaySfx(std::string name) { Vellmark::Utils::TQUtils::PlaySFX(name, false, 0.f); }
};

class KSoundTest : public CorelibWorld {
protected:
    void SetUp() override {
        CorelibWorld::SetUp();
        engine::TypeRegistry::Register<SfxHook>();
        // Tests pick these by position: 0 is click, 1 is coin and 2 is star.
        for (const char* n : {"click", "coin", "star"}) clips.push_back(Clip(n, 0.5f));
    }
    KSoundFX& MakePlayer(std::vector<engine::AudioClip*> list, int maxSFX = 5, const std::string& name = "SoundFX") {
        engine::Object& o = Make(name);
        // Waking is held back until the ring size and clips are set, because that is when the
        // player makes its sources and registers its clips.
        o.SetActive(false);
        KSoundFX& fx = o.AddComponent<KSoundFX>();
        fx.maxSFX = maxSFX;
        for (auto* c : list) fx.clips.emplace_back(c);
        o.SetActive(true);
        return fx;
    }
    // The name of the ring source that plays now, or "-".
    static std::string Playing(const KSoundFX& fx) {
        // Clips from earlier steps may still be sounding, so a time of 0 singles out the source
        // started since the last step.
        for (const auto& s : fx.audioPool())
            if (s->isPlaying() && s->time() == 0.f) return s->object().name();
        return "-";
    }
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

TEST_F(KSoundTest, PlaySfxFromAnActionListIsHeardThroughTheBackEnd) {
    KSoundFX& fx = MakePlayer({clips[0].get(), clips[1].get()});
    engine::Object& hookObject = Make("Hooks");
    SfxHook& hook = hookObject.AddComponent<SfxHook>();
    engine::ActionList list;
    ASSERT_TRUE(list.AddPersistentCall(hook, "DispatchPlaySfx", std::string("coin")));
    list.Invoke();
    engine::AudioSource* source = fx.audioPool()[0].Get();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->object().name(), "SFX_1");
    EXPECT_EQ(source->clip(), clips[1].get());
    EXPECT_TRUE(source->isPlaying());
    Step();
    // Room for 64 frames of two interleaved channels, mixed at the clip's own rate of 1000, which
    // is 64 ms of sound.
    std::vector<float> mix(64 * 2, 0.f);
    engine::AudioSystem::Mix(mix.data(), 64, 2, 1000);
    EXPECT_GT(mix[0], 0.f) << "the clip's samples reach the mixer";
    // Forty steps outlast the half-second clip, so the source has to stop without being told to.
    Step(40);
    EXPECT_FALSE(source->isPlaying()) << "the clip ended by itself";
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(KSoundTest, TheRingIsUsedRoundRobinAndUnknownNamesDoNotAdvanceIt) {
    KSoundFX& fx = MakePlayer({clips[0].get(), clips[1].get(), clips[2].get()});
    Strings used;
    for (int i = 0; i < 7; ++i) {
        // The command reads its parameter by type as well as by key, so the name is passed as a
        // std::string. Alternating two clips shows that the ring moves on by play, not by clip.
        KApi::Execute("PlaySFX", "id", std::string(i % 2 ? "coin" : "click"));
        used.push_back(Playing(fx));
        Step();
    }
    // With five sources, the sixth and seventh plays wrap round to SFX_1 and SFX_2.
    EXPECT_EQ(used, (Strings{"SFX_1", "SFX_2", "SFX_3", "SFX_4", "SFX_5", "SFX_1", "SFX_2"}));
    const int before = fx.playingIdx();
    KApi::Execute("PlaySFX", "id", std::string("boom"));
    // A value of the wrong type is read as an empty name, hence the empty brackets in the second
    // warning.
    KApi::Execute("PlaySFX", "id", 5);
    EXPECT_EQ(fx.playingIdx(), before);
    EXPECT_EQ(Warnings(), (Strings{"Clip not found <boom>", "Clip not found <>"}));
    log().Clear();
    // A missing "id" key is different: the handler throws, and the command layer turns that into a
    // warning instead of letting it escape.
    KApi::Execute("PlaySFX", "name", std::string("click"));
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Exception when executing command PlaySFX"), 1);
}

TEST_F(KSoundTest, ClipsAreRegisteredOnceAndAddSfxAddsMore) {
    // Same name as clips[0] but twice as long, so the map entry below shows that the first
    // registration wins.
    auto twin = Clip("click", 1.f);
    KSoundFX& fx = MakePlayer({clips[0].get(), twin.get()});
    EXPECT_EQ(Warnings(), (Strings{"ClipName click existed!"}));
    EXPECT_EQ(fx.clipMap().at("click").Get(), clips[0].get());

    engine::AudioClip* one = clips[1].get();
    KApi::Execute("AddSFX", "clip", one);
    KApi::Execute("AddSFX", "clips", std::vector<engine::AudioClip*>{clips[2].get()});
    KApi::Execute("AddSFX", "other", 1);
    // The three are click, coin and star; the call with an unknown key added nothing.
    EXPECT_EQ(fx.clipMap().size(), 3u);
    fx.InternalRemove(clips[1].get());
    EXPECT_EQ(fx.clipMap().count("coin"), 0u);
}

TEST_F(KSoundTest, ASecondPlayerAddsItsClipsAndADestroyedPlayerGivesUpItsCommands) {
    KSoundFX& first = MakePlayer({clips[0].get()});
    KSoundFX& second = MakePlayer({clips[1].get()}, 5, "Second");
    EXPECT_EQ(KSoundFX::api(), &first);
    EXPECT_TRUE(second.audioPool().empty()) << "the second makes no sources";
    KSoundFX::Play("coin");
    EXPECT_EQ(Playing(first), "SFX_1") << "its clips are reachable";
    world().Destroy(second.object());
    // The step lets the destruction take effect before the clip map is read.
    Step();
    EXPECT_EQ(first.clipMap().count("coin"), 0u) << "and leave with it";

    world().Destroy(first.object());
    Step();
    log().Clear();
    KApi::Execute("PlaySFX", "id", std::string("click"));
    EXPECT_EQ(Warnings(), (Strings{"KApi command not found <PlaySFX>"}));
    // The static call does not pass through the command table, so without a player it logs an
    // error of its own rather than the command warning.
    KSoundFX::Play("click");
    EXPECT_EQ(log().Count(engine::LogType::Error, "no KSoundFX has woken"), 1);

    KSoundFX& again = MakePlayer({clips[0].get()}, 2, "Again");
    KApi::Execute("PlaySFX", "id", std::string("click"));
    EXPECT_EQ(Playing(again), "SFX_1") << "a new player serves the commands";
}

// Builds music players with a chosen fade length, and holds two ten-second clips, long enough not
// to run out during these tests.
class KMusicTest : public CorelibWorld {
protected:
    KMusicPlayer& MakePlayer(float transition) {
        engine::Object& o = Make("Music");
        o.SetActive(false);
        KMusicPlayer& m = o.AddComponent<KMusicPlayer>();
        m.transitionTime = transition;
        o.SetActive(true);
        return m;
    }
    std::unique_ptr<engine::AudioClip> a = Clip("a", 10.f), b = Clip("b", 10.f);
};

TEST_F(KMusicTest, ASwitchCrossFadesOverTheTransitionTime) {
    KMusicPlayer& m = MakePlayer(1.f);
    ASSERT_EQ(m.sources.size(), 2u);
    EXPECT_EQ(m.sources[0]->object().name(), "music-1");
    engine::AudioSource& one = *m.sources[0];
    engine::AudioSource& two = *m.sources[1];
    m.Play(a.get());
    // The playing index starts at 0 and a new track goes to the other source, so the first one
    // lands on index 1 and the next returns to index 0.
    EXPECT_EQ(two.clip(), a.get()) << "the first track plays on music-2";
    EXPECT_TRUE(two.isPlaying());
    EXPECT_TRUE(two.loop());
    Step(60);
    EXPECT_FLOAT_EQ(two.volume(), 1.f);

    m.Play(b.get());
    EXPECT_EQ(one.clip(), b.get());
    EXPECT_FALSE(two.loop());
    // Fifteen of about sixty steps are a quarter of the fade. A straight fade would stand near
    // 0.25 and 0.75, and the bounds leave some slack around that.
    Step(15);
    EXPECT_GT(one.volume(), 0.2f);
    EXPECT_LT(one.volume(), 1.f);
    EXPECT_LT(two.volume(), 0.8f);
    EXPECT_GT(two.volume(), 0.f);
    // Together with the 15 above this makes 61 steps, one more than the fade needs, so its final
    // clean-up has run.
    Step(46);
    EXPECT_FLOAT_EQ(one.volume(), 1.f);
    EXPECT_FLOAT_EQ(two.volume(), 0.f);
    EXPECT_EQ(two.clip(), nullptr) << "the old track is cleared when the fade ends";

    const float t = one.time();
    m.Play(b.get());
    Step();
    EXPECT_GT(one.time(), t) << "the same clip is not restarted";
}

TEST_F(KMusicTest, NoTransitionSwitchesAtOnceAndAFrozenClockHoldsTheFade) {
    KMusicPlayer& zero = MakePlayer(0.f);
    zero.Play(a.get());
    // No step separates the two calls, so the volumes below were set by Play itself.
    zero.Play(b.get());
    EXPECT_FLOAT_EQ(zero.sources[0]->volume(), 1.f);
    EXPECT_FLOAT_EQ(zero.sources[1]->volume(), 0.f);

    KMusicPlayer& slow = MakePlayer(2.f);
    slow.Play(a.get());
    engine::Time::SetTimeScale(0.f);
    // These steps would cover the whole two-second fade if it followed unscaled time.
    Step(120);
    EXPECT_FLOAT_EQ(slow.sources[1]->volume(), 0.f) << "no progress while time stands";
    // The scale is global, so it must go back to 1 for the fade to move and for later code to see
    // normal time.
    engine::Time::SetTimeScale(1.f);
    Step(121);
    EXPECT_FLOAT_EQ(slow.sources[1]->volume(), 1.f);
}

TEST_F(KMusicTest, ControlsAndMisuse) {
    KMusicPlayer& m = MakePlayer(0.f);
    m.Play(nullptr);
    EXPECT_EQ(Warnings(), (Strings{"Something wrong? clip is null????"}));
    // The track still lands on the second source, which shows that the null call did not switch
    // sources.
    m.Play(a.get());
    engine::AudioSource& s = *m.sources[1];
    // Moves the track away from its start, so that the restart to time 0 further down can be seen.
    Step(30);
    m.Pause();
    EXPECT_FALSE(s.isPlaying());
    m.Resume();
    EXPECT_TRUE(s.isPlaying());
    m.Play();
    EXPECT_FLOAT_EQ(s.time(), 0.f) << "restarted";
    m.ClearAndStop();
    EXPECT_EQ(m.clip(), nullptr);
    EXPECT_EQ(m.playingIndex(), 0);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.volume(), 0.f);

    engine::Object& o = Make("Preset");
    o.SetActive(false);
    KMusicPlayer& preset = o.AddComponent<KMusicPlayer>();
    // A source list filled before waking is reported with its length.
    preset.sources.emplace_back(&o.AddComponent<engine::AudioSource>());
    log().Clear();
    o.SetActive(true);
    EXPECT_EQ(Warnings(), (Strings{"Source has been init with length: 1"}));
}

}  // namespace
