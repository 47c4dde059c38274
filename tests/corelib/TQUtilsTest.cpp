/*
 * Checks the small gameplay helpers: sound requests with a repeat limit, pooled sounds and
 * particle effects, timed recycling, map lookups with conversion, button wiring, and saving files
 * and emptying folders. TQUtilsTest collects the PlaySFX commands in played and builds pools from
 * templates; Idle counts the copies waiting in a pool, so it shows whether one is taken or back.
 * Time passes only through Step, at 60 frames a second. TQFileIOTest works on real files below the
 * fixture's data folder.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <any>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/core/KApi.h"
#include "corelib/pool/KPool.h"
#include "corelib/utils/AutoRecycle.h"
#include "corelib/utils/TQFileIO.h"
#include "corelib/utils/TQParticleFX.h"
#include "corelib/utils/TQSoundFX.h"
#include "corelib/utils/TQUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace {

namespace fs = std::filesystem;
using corelib_test::CorelibWorld;
using corelib_test::Listener;
using nx::corelib::KPool;
using nx::corelib::KPoolPolicy;
using Strings = std::vector<std::string>;
using Vellmark::Utils::AutoRecycle;
using Vellmark::Utils::TQFileIO;
using Vellmark::Utils::TQParticleFX;
using Vellmark::Utils::TQSoundFX;
using Vellmark::Utils::TQUtils;

std::unique_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    engine::WavData data;
    data.sampleRate = 1000;
    // At 1000 samples a second the count gives the length directly: 0.5 s makes 500 samples.
    data.samples.assign(static_cast<std::size_t>(seconds * 1000), 0.1f);
    return engine::AudioClip::Create(name, std::move(data));
}

class TQUtilsTest : public CorelibWorld {
protected:
    void SetUp() override {
        CorelibWorld::SetUp();
        engine::TypeRegistry::Register<engine::AudioSource>();
        // Takes the place of a real player and notes the requested ids in order, so a held-back
        // sound is simply absent from the list.
        KApi::RegisterCommand("PlaySFX", KApi::Command([this](const KApi::Args& args) -> std::any {
                                  played.push_back(std::any_cast<std::string>(args.at("id")));
                                  return {};
                              }));
    }
    // A pool of template copies carrying one component of type C.
    template <class C>
    void MakePool(const std::string& id) {
        // The template's name is also the pool's id, under which Idle and the helpers find it.
        engine::Object& t = world().CreateObject(id, &world().TemplateScene());
        t.AddComponent<C>();
        KPool::CreateTemplatePool(t, std::make_shared<KPoolPolicy>());
    }
    // The pool must exist, since the result of FindPool is used without a check.
    int Idle(const std::string& id) { return static_cast<int>(KPool::FindPool(id)->queue.size()); }

    Strings played;
};

TEST_F(TQUtilsTest, PlaySfxHoldsBackRepeatsOnlyWhenAsked) {
    TQUtils::PlaySFX("coin", true, 0.5f);
    // Ten frames are about 0.17 s, still inside the 0.5 s during which a repeat is held back.
    Step(10);
    TQUtils::PlaySFX("coin", true, 0.5f);
    EXPECT_EQ(played, (Strings{"coin"}));
    EXPECT_EQ(TQUtils::sfxName().count("coin"), 1u);
    // Together with the ten frames before, 31 frames or about 0.52 s have passed since the first
    // coin.
    Step(21);  // 0.5 s of game time has passed
    TQUtils::PlaySFX("coin", true, 0.5f);
    EXPECT_EQ(played, (Strings{"coin", "coin"}));

    played.clear();
    // Without the flag the interval of 1 s has no effect, and the id is not entered in the cache
    // either.
    for (int i = 0; i < 3; ++i) TQUtils::PlaySFX("tap", false, 1.f);
    EXPECT_EQ(played, (Strings{"tap", "tap", "tap"}));
    EXPECT_EQ(TQUtils::sfxName().count("tap"), 0u);

    // No time has passed since the last coin, so only the emptied cache can let the next one
    // through.
    TQUtils::ClearSfxIdCache();
    TQUtils::PlaySFX("coin", true, 0.5f);
    EXPECT_EQ(played.back(), "coin") << "the cache was emptied";
}

TEST_F(TQUtilsTest, AOneShotIsStoppedAfterItsClipLengthInRealTimeAtAnyTimeScale) {
    MakePool<engine::AudioSource>("Sfx3D");
    engine::Object& host = Make("Sounds");
    // The clips have to be in the list before the component wakes, because that is when they are
    // registered.
    host.SetActive(false);
    TQSoundFX& fx = host.AddComponent<TQSoundFX>();
    // The test owns the clip and the player only refers to it, so it has to stay alive through the
    // loop.
    auto clip = Clip("ding", 1.f);
    fx.clips.emplace_back(clip.get());
    host.SetActive(true);

    for (float scale : {0.5f, 1.f, 2.f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        TQSoundFX::Play("ding", {1.f, 2.f, 3.f}, 0.25f);
        ASSERT_EQ(Idle("Sfx3D"), 0);
        // 58 frames are 0.97 s and 61 are 1.02 s, on either side of the clip's 1 s. Counted in
        // game time, the source would return too late at scale 0.5 and too early at scale 2.
        Step(58);
        EXPECT_EQ(Idle("Sfx3D"), 0) << "still playing after 58 frames of real time";
        Step(3);
        ASSERT_EQ(Idle("Sfx3D"), 1) << "back in the pool after the clip's length";
        // A returned source is stopped and has lost its clip, but it keeps the position and volume
        // of its last use.
        auto* s = KPool::FindPool("Sfx3D")->queue.front()->go->GetComponent<engine::AudioSource>();
        EXPECT_FALSE(s->isPlaying());
        EXPECT_EQ(s->clip(), nullptr);
        EXPECT_EQ(s->transform().position(), glm::vec3(1.f, 2.f, 3.f));
        EXPECT_FLOAT_EQ(s->volume(), 0.25f);
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(TQUtilsTest, AnUnknownClipGivesItsSourceBackAndMissingPlayersAreReported) {
    TQSoundFX::Play("ding", {}, 1.f);
    EXPECT_EQ(log().Count(engine::LogType::Error, "no TQSoundFX has woken"), 1) << "played before any player woke";

    MakePool<engine::AudioSource>("Sfx3D");
    TQSoundFX& fx = Make("Sounds").AddComponent<TQSoundFX>();
    TQSoundFX::Play("nothing", {}, 1.f);
    EXPECT_EQ(Warnings(), (Strings{"Clip not found <nothing>"}));
    EXPECT_EQ(Idle("Sfx3D"), 1) << "as many idle sources as before";

    world().Destroy(fx.object());
    // The player gives up its role only when it is really destroyed, at the end of this frame.
    Step();
    log().Clear();
    TQSoundFX::Play("nothing", {}, 1.f);
    EXPECT_EQ(log().Count(engine::LogType::Error, "no TQSoundFX has woken"), 1) << "the destroyed player is forgotten";
}

TEST_F(TQUtilsTest, ASecondPlayersClipsJoinTheSharedRegistryWhileItLives) {
    MakePool<engine::AudioSource>("Sfx3D");
    // Two clips share the name ding but are different objects, so comparing pointers later tells
    // which one was kept.
    auto ding = Clip("ding", 0.5f), dong = Clip("dong", 0.5f), ding2 = Clip("ding", 0.5f);
    engine::Object& first = Make("First");
    first.SetActive(false);
    first.AddComponent<TQSoundFX>().clips.emplace_back(ding.get());
    first.SetActive(true);
    engine::Object& second = Make("Second");
    second.SetActive(false);
    auto& fx2 = second.AddComponent<TQSoundFX>();
    fx2.clips.emplace_back(dong.get());
    fx2.clips.emplace_back(ding2.get());
    second.SetActive(true);
    EXPECT_EQ(Warnings(), (Strings{"ClipName ding existed!"}));
    EXPECT_EQ(TQSoundFX::api(), first.GetComponent<TQSoundFX>());
    EXPECT_EQ(TQSoundFX::api()->clipMap().at("ding").Get(), ding.get()) << "the first registration stays";

    TQSoundFX::Play("dong", {}, 1.f);
    EXPECT_EQ(Idle("Sfx3D"), 0) << "the second player's clip is reachable";
    world().Destroy(second);
    Step();
    // The second player takes away only what it had registered itself. Its own ding was refused,
    // so the entry of the first player stays.
    EXPECT_EQ(TQSoundFX::api()->clipMap().count("dong"), 0u);
    EXPECT_EQ(TQSoundFX::api()->clipMap().count("ding"), 1u);
}

TEST_F(TQUtilsTest, ParticleEffectsComeFromThePoolAndAreReportedWhenMissing) {
    MakePool<Listener>("Smoke");
    engine::Object& parent = Make("Parent");
    // Moved away from the origin so that world and local positions give different results.
    parent.transform().SetPosition({10.f, 0.f, 0.f});
    engine::Object* a = TQParticleFX::PlayAt("Smoke", {1.f, 1.f, 1.f}, &parent.transform());
    ASSERT_NE(a, nullptr);
    // The position is a world position even though a parent is given.
    EXPECT_EQ(a->transform().position(), glm::vec3(1.f, 1.f, 1.f));
    engine::Object* b = TQParticleFX::PlayAtLocalPos("Smoke", {1.f, 0.f, 0.f}, &parent.transform());
    // The local position is added to the parent: 10 + 1 = 11.
    EXPECT_EQ(b->transform().position(), glm::vec3(11.f, 0.f, 0.f));
    engine::Object* c = TQParticleFX::PlayAtWithOffset("Smoke", {0.f, 2.f, 0.f}, &parent.transform());
    EXPECT_EQ(c->transform().position(), glm::vec3(10.f, 2.f, 0.f));
    // No pool has this name, so the result is null and callers have to be ready for that.
    EXPECT_EQ(TQParticleFX::Play("Fire"), nullptr);
    EXPECT_EQ(Warnings(), (Strings{"Effect <Fire> not found!"}));
}

TEST_F(TQUtilsTest, AutoRecycleReturnsAfterEachEnableUnlessCancelled) {
    engine::Object& t = world().CreateObject("Coin", &world().TemplateScene());
    t.transform().SetLocalPosition({0.f, 1.f, 0.f});
    t.AddComponent<AutoRecycle>().lifeTimeSecs = 2.f;
    KPool::CreateTemplatePool(t, std::make_shared<KPoolPolicy>());

    engine::Object* coin = KPool::Get("Coin");
    coin->transform().SetLocalPosition({5.f, 5.f, 5.f});
    // 119 frames are just under the lifetime of 2 s and the two that follow take it past.
    Step(119);
    EXPECT_TRUE(coin->activeSelf());
    Step(2);
    EXPECT_FALSE(coin->activeSelf()) << "returned 2 s after the take";
    EXPECT_EQ(KPool::TakenCount(), 0u);

    // The pool hands out the returned object again, which makes the moved position from the first
    // use a real test of the reset.
    EXPECT_EQ(KPool::Get("Coin"), coin);
    EXPECT_EQ(coin->transform().localPosition(), glm::vec3(0.f, 1.f, 0.f)) << "the woken pose is restored";
    // Disabled after 1 s of 2; the 120 frames that follow run well past the old deadline.
    Step(60);
    coin->GetComponent<AutoRecycle>()->SetEnabled(false);
    Step(120);
    EXPECT_TRUE(coin->activeSelf()) << "a disable cancels the return";
    EXPECT_EQ(KPool::TakenCount(), 1u);

    engine::Object& loose = Make("Loose");
    loose.SetActive(false);
    // Set while the object is inactive, because the countdown begins when it is enabled.
    loose.AddComponent<AutoRecycle>().lifeTimeSecs = 0.5f;
    loose.SetActive(true);
    Step(31);
    EXPECT_FALSE(loose.activeSelf()) << "an object the pool does not know is deactivated";

    engine::Object& forever = Make("Forever");
    forever.SetActive(false);
    // A negative lifetime means no return at all; 600 frames are 10 s.
    forever.AddComponent<AutoRecycle>().lifeTimeSecs = -1.f;
    forever.SetActive(true);
    Step(600);
    EXPECT_TRUE(forever.activeSelf());
}

enum class Mood { Calm = 0, Busy = 2 };

TEST_F(TQUtilsTest, GetDataPramConvertsOrGivesTheDefault) {
    // The key "empty" exists but holds no value, and the lookup treats it like a missing key.
    const TQUtils::DataMap data{{"n", 7},      {"f", 2.5f},  {"s", std::string("12")}, {"word", std::string("abc")},
                                {"mood", 2},   {"empty", std::any()}};
    EXPECT_EQ(TQUtils::GetDataPram<int>(data, "n"), 7);
    // The stored type need not match the requested one: an int is given as float here, and below a
    // string as int and an int as an enum.
    EXPECT_EQ(TQUtils::GetDataPram<float>(data, "n"), 7.f);
    EXPECT_EQ(TQUtils::GetDataPram<int>(data, "f"), 2);
    EXPECT_EQ(TQUtils::GetDataPram<int>(data, "s"), 12);
    EXPECT_EQ(TQUtils::GetDataPram<std::string>(data, "n"), "7");
    EXPECT_EQ(TQUtils::GetDataPram<Mood>(data, "mood"), Mood::Busy);
    EXPECT_TRUE(Warnings().empty());

    struct Case {
        // A pointer, so that a null map can be tested beside an empty one.
        const TQUtils::DataMap* map;
        std::string key;
        // When false, a missing key still gives the default but nothing is logged.
        bool logNull;
        std::string warning;  // empty: none
    };
    const TQUtils::DataMap none;
    const std::vector<Case> cases = {
        {nullptr, "n", true, "[GetDataPram] Data dict is null or empty !!"},
        {&none, "n", true, "[GetDataPram] Data dict is null or empty !!"},
        {&data, "missing", true, "[GetDataPram] Data dict cannot find key: missing"},
        {&data, "empty", true, "[GetDataPram] Data dict cannot find key: empty"},
        {&data, "missing", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        log().Clear();
        EXPECT_EQ(TQUtils::GetDataPram<int>(c.map, c.key, c.logNull), 0);
        EXPECT_EQ(Warnings(), c.warning.empty() ? Strings{} : Strings{c.warning});
    }
    log().Clear();
    // The key is found but "abc" is not a number, so the default comes back with one warning.
    EXPECT_EQ(TQUtils::GetDataPram<int>(data, "word"), 0);
    EXPECT_EQ(Warnings().size(), 1u) << "a failed conversion is logged";
}

TEST_F(TQUtilsTest, ButtonEventsFromAFlatListSkipPairsOfOtherKinds) {
    engine::Object& o = Make("Button");
    auto& button = o.AddComponent<engine::ui::Button>();
    Listener& l = o.AddComponent<Listener>();
    const TQUtils::Action hit = TQUtils::Action::Bind(&l, &Listener::Hit);
    // The list is read in pairs of button and action. Only the first pair fits; the second has no
    // button and the third no action, so one click gives one hit.
    TQUtils::SetupButtonsEvents({&button, hit, std::string("not a button"), hit, &button, 5});
    button.onClick.Invoke();
    EXPECT_EQ(l.hits, 1);
    TQUtils::RemoveButtonsEvent({&button, hit});
    button.onClick.Invoke();
    EXPECT_EQ(l.hits, 1);
    TQUtils::SetupButton(&button, hit);
    // Setting up the same action twice must not double it: the click below raises the hits from 1
    // to 2, not 3.
    TQUtils::SetupButton(&button, hit);
    button.onClick.Invoke();
    EXPECT_EQ(l.hits, 2);
}

TEST_F(TQUtilsTest, SmallMaths) {
    engine::Object& o = Make("Node");
    o.transform().SetPosition({1.f, 0.f, 0.f});
    o.transform().SetLocalScale({1.f, 4.f, 1.f});
    // With the object at height 0 and a vertical scale of 4, the centre is at 8 and the top at 16,
    // while x stays at 1.
    EXPECT_EQ(TQUtils::CalculateVerticalCenter(o.transform()), glm::vec3(1.f, 8.f, 0.f));
    EXPECT_EQ(TQUtils::CalculateVerticalTop(o.transform()), glm::vec3(1.f, 16.f, 0.f));
    const engine::Color lin = TQUtils::ConvertGammaToLinear({0.5f, 0.f, 1.f, 0.3f});
    // Follows the sRGB curve: ((0.5 + 0.055) / 1.055) to the power 2.4 is about 0.214. A plain
    // power of 2.2 gives about 0.218 and misses the tolerance. Alpha is not converted.
    EXPECT_NEAR(lin.r, 0.214f, 1e-3f);
    EXPECT_FLOAT_EQ(lin.g, 0.f);
    EXPECT_FLOAT_EQ(lin.b, 1.f);
    EXPECT_FLOAT_EQ(lin.a, 0.3f);
}

class TQFileIOTest : public CorelibWorld {
protected:
    std::string Path(const std::string& rel) const { return (fs::path(dataDir()) / rel).string(); }
    static void Write(const std::string& path, const std::string& text) {
        // Makes the parent folders itself, which SaveFileToPath does not do, as the missing-folder
        // check shows.
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << text;
    }
};

TEST_F(TQFileIOTest, SavingIsAtomicAndLoadingReportsWhatIsMissing) {
    const std::string file = Path("notes.txt");
    EXPECT_TRUE(TQFileIO::SaveFileToPath(file, "old"));
    // A successful save is logged as a warning too, so tests that count warnings have to clear the
    // log after it.
    EXPECT_EQ(Warnings(), (Strings{"file saved at " + file}));
    EXPECT_EQ(TQFileIO::LoadFileDataFromPath(file), "old");
    // A missing file gives no value, which keeps it apart from a file with empty text.
    EXPECT_EQ(TQFileIO::LoadFileDataFromPath(Path("none.txt")), std::nullopt);

    // A write that fails part way (the file-size limit) leaves the old content.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // fails with an error that can be handled.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, so that the old value can be set again without special
    // rights.
    small.rlim_cur = 2;
    setrlimit(RLIMIT_FSIZE, &small);
    log().Clear();
    // The result is kept and checked later, because the limit holds for the whole process and
    // would also cut off other files written meanwhile. The limit is lifted before the signal gets
    // its old handler back.
    const bool saved = TQFileIO::SaveFileToPath(file, "a much longer text");
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    EXPECT_EQ(log().Count(engine::LogType::Error, "Can not write: " + file + "\n"), 1);
    EXPECT_EQ(TQFileIO::LoadFileDataFromPath(file), "old");

    log().Clear();
    EXPECT_FALSE(TQFileIO::SaveFileToPath(Path("no/such/folder/x.txt"), "x"));
    EXPECT_EQ(log().Count(engine::LogType::Error, "Can not write: "), 1);
}

TEST_F(TQFileIOTest, CleanFolderKeepsTheExceptionsAndNeverLeavesTheFolder) {
    const std::string folder = Path("area");
    // Two files to keep, one to drop and one in nested folders, so that removal has to go below
    // the first level.
    for (const char* f : {"keep.txt", "also.json", "drop.txt", "sub/deep/x.txt"}) Write(folder + "/" + f, "x");
    const std::string outside = Path("outside");
    Write(outside + "/precious.txt", "x");
    // Both links point outside the folder; following either would remove the precious file.
    fs::create_directory_symlink(outside, folder + "/link");
    fs::create_symlink(outside + "/precious.txt", folder + "/filelink");

    TQFileIO::CleanFolder(folder, std::vector<std::string>{"keep.txt", "also.json"});
    Strings left;
    for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path().filename().string());
    // The iterator gives entries in no fixed order, so they are sorted before the comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (Strings{"also.json", "keep.txt"}));
    EXPECT_TRUE(fs::exists(outside + "/precious.txt")) << "links are removed, not followed";

    // Without a list of exceptions everything inside goes, but the folder itself stays.
    TQFileIO::CleanFolder(folder, std::nullopt);
    EXPECT_TRUE(fs::is_empty(folder));
    // This passes the real root folder, so the refusal has to come before the first removal. The
    // empty path is refused in the same way.
    TQFileIO::CleanFolder("/", std::nullopt);
    TQFileIO::CleanFolder("", std::nullopt);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "CleanFolder refused"), 2);
}

}  // namespace
