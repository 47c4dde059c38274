/*
 * Checks the app object's static interface: the stored language, the routine host, the single
 * instance, flags and events, screen resolution, and registered names. Much of it works before an
 * app object exists, and tests of that part call the static methods directly. Routines need an
 * object to run on, so their test first shows the refusal without one and then creates it.
 * Language and screen size live in shared static state, which is why the table-driven tests set it
 * up afresh for each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Device.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/testing/WorldFixture.h"
#include "sdk/HalvernRegistration.h"
#include "sdk/services/analytics/AnalyticsString.h"
#include "sdk/services/app/App.h"

namespace {

using Halvern::App;
using engine::LogType;
using engine::Prefs;
using engine::SystemLanguage;

class AppTest : public engine::testing::World {
protected:
    App& MakeApp(const std::string& name = "App") { return Make(name).AddComponent<App>(); }
};

TEST_F(AppTest, TheLanguageComesFromItsKeyNotTheDevice) {
    struct Case {
        const char* name;
        int stored;  // -2: nothing stored
        SystemLanguage expected;
    };
    const Case cases[] = {
        {"nothing stored", -2, SystemLanguage::English},
        {"Korean", 23, SystemLanguage::Korean},
        {"Afrikaans", 0, SystemLanguage::Afrikaans},
        {"not a language", 99, SystemLanguage::English},
        {"negative", -1, SystemLanguage::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts like a new process: statics are reset, the data path is set again, the
        // preferences are emptied and the case's value is stored, all before Language() is first
        // read. Stored 0 is a real language, so it must not be taken for a missing value.
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(dataDir());
        Prefs::DeleteAll();
        if (c.stored != -2) Prefs::SetInt("ha_l", c.stored);
        EXPECT_EQ(App::Language(), c.expected);
        EXPECT_FALSE(App::IsChangedLanguage());
    }
}

TEST_F(AppTest, SettingTheLanguageWritesBothKeysOnlyOnAChange) {
    Prefs::SetInt("ha_l", 23);
    // Equal to the stored 23, so the change marker ha_cl must not even be created.
    App::SetLanguage(SystemLanguage::Korean);  // the value it already has
    EXPECT_FALSE(Prefs::HasKey("ha_cl"));
    EXPECT_FALSE(App::IsChangedLanguage());

    App::SetLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(Prefs::GetInt("ha_l"), 22);
    EXPECT_EQ(Prefs::GetInt("ha_cl"), 1);
    EXPECT_TRUE(App::IsChangedLanguage());
    EXPECT_EQ(App::Language(), SystemLanguage::Japanese);
    App::SetIsChangedLanguage(false);
    // The default of -1 tells a stored 0 from a missing key: clearing the flag writes 0 and does
    // not delete the key.
    EXPECT_EQ(Prefs::GetInt("ha_cl", -1), 0);
}

TEST_F(AppTest, TheRoutineHostNeedsTheAppObject) {
    int steps = 0;
    // The captures belong to the lambda object and not to the coroutine, so body has to outlive
    // the routines made from it.
    auto body = [&]() -> engine::Routine {
        for (;;) {
            ++steps;
            co_await engine::NextFrame();
        }
    };
    // Creating the routine does not run its body. With no app object to host it the caller gets an
    // empty handle, and steps is still 0 afterwards.
    EXPECT_TRUE(App::Coroutine(body()).IsEmpty());
    engine::RoutineHandle target;
    App::SwapCoroutine(target, body());
    EXPECT_TRUE(target.IsEmpty());
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(log().Count(LogType::Error, "[Halvern.App.Coroutine] no app object exists yet"), 1);
    EXPECT_EQ(log().Count(LogType::Error, "[Halvern.App.SwapCoroutine]"), 1);

    MakeApp();
    engine::RoutineHandle a = App::Coroutine(body());
    EXPECT_TRUE(a.IsRunning());
    EXPECT_EQ(steps, 1);  // the first step runs at once
    Step();
    EXPECT_EQ(steps, 2);
    App::CancelCoroutine(a);
    EXPECT_FALSE(a.IsRunning());

    int other = 0;
    auto second = [&]() -> engine::Routine {
        for (;;) {
            ++other;
            co_await engine::NextFrame();
        }
    };
    target = App::Coroutine(body());
    // Stops the routine in target, starts the new one and stores its handle. The new routine takes
    // its first step at once, so other is 1 here and 2 after the next frame.
    App::SwapCoroutine(target, second());
    EXPECT_TRUE(target.IsRunning());
    const int stepsAfterSwap = steps;
    Step();
    EXPECT_EQ(steps, stepsAfterSwap);  // the old one was stopped
    EXPECT_EQ(other, 2);
    // A second handle to the same routine. Releasing empties target, so only this copy can show
    // that the routine itself was stopped.
    engine::RoutineHandle kept = target;
    App::ReleaseCoroutine(target);
    EXPECT_TRUE(target.IsEmpty());
    EXPECT_FALSE(kept.IsRunning());
    // Swapping in an empty routine starts nothing and leaves the target empty.
    App::SwapCoroutine(target, engine::Routine());
    EXPECT_TRUE(target.IsEmpty());
}

TEST_F(AppTest, ASecondAppObjectDestroysItself) {
    App& first = MakeApp("First");
    EXPECT_EQ(App::singleton(), &first);
    EXPECT_FALSE(App::IsInitialized());
    first.MarkInitialized();
    EXPECT_TRUE(App::IsInitialized());

    App& second = MakeApp("Second");
    // The first object already holds the place, so the claim fails. The second is gone after the
    // next frame, and the initialized flag set through the first one stays.
    EXPECT_FALSE(second.ClaimSingleton());
    Step();
    EXPECT_EQ(App::singleton(), &first);
    EXPECT_EQ(world().Find("Second"), nullptr);
    EXPECT_NE(world().Find("First"), nullptr);
    EXPECT_TRUE(App::IsInitialized());

    App::RegistDontDestroy();
    EXPECT_EQ(first.object().scene(), &world().DontDestroyScene());
}

TEST_F(AppTest, FlagsAndTheRemoteConfigEvent) {
    // Set from another thread, then joined, so the write is complete before the main thread reads
    // the flag.
    std::thread([] { App::SetIsInitedFirebase(true); }).join();
    EXPECT_TRUE(App::IsInitedFirebase());
    App::SetIsWaitingUMPProc(true);
    EXPECT_TRUE(App::IsWaitingUMPProc());
    int raised = 0;
    // Kept in a variable because removal is given the same delegate that was added. The second
    // raise then finds no handler, and the count stays at 1.
    engine::Delegate<void()> handler([&] { ++raised; });
    App::AddOnChangedRemoteConfig(handler);
    App::RaiseOnChangedRemoteConfig();
    App::RemoveOnChangedRemoteConfig(handler);
    App::RaiseOnChangedRemoteConfig();
    EXPECT_EQ(raised, 1);
}

// The type names the wanted short side, and the long side follows the ratio: 1080x2340 at 720
// gives 2340 * 720 / 1080 = 1560. A value outside the enumeration, such as 7, is handled like 720.
TEST_F(AppTest, ResolutionsKeepTheShortSideAndTheRatio) {
    struct Case {
        int w, h;
        App::ResolutionType type;
        int expectedW, expectedH;
    };
    const Case cases[] = {
        {1080, 2340, App::ResolutionType::_720, 720, 1560},
        {600, 1000, App::ResolutionType::_720, 600, 1000},     // smaller than asked: native
        {2340, 1080, App::ResolutionType::_720, 1560, 720},    // landscape
        {1080, 2340, App::ResolutionType::_1080, 1080, 2340},
        {1440, 2560, App::ResolutionType::_900, 900, 1600},
        {1080, 2340, App::ResolutionType::Native, 1080, 2340},
        {1080, 2340, static_cast<App::ResolutionType>(7), 720, 1560},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + engine::EnumName(c.type));
        engine::ProjectSettings settings;
        settings.screen.width = c.w;
        settings.screen.height = c.h;
        settings.screen.safeArea = {0, 0, static_cast<float>(c.w), static_cast<float>(c.h)};
        // Puts the case's native size back, so the scaling of the previous case does not carry
        // over.
        engine::ProjectSettings::Set(settings);
        App::SetResolution(c.type);
        EXPECT_EQ(engine::Device::screenWidth(), c.expectedW);
        EXPECT_EQ(engine::Device::screenHeight(), c.expectedH);
        EXPECT_EQ(engine::Device::safeArea().width, static_cast<float>(c.expectedW));
    }
}

TEST_F(AppTest, TypesAndSentNamesAreRegistered) {
    using Halvern::AnalyticsString;
    // Enumerator names are sent as text, so renaming one changes what is sent. The trailing
    // underscore of shopopen_cool_ is part of the name.
    EXPECT_EQ(engine::EnumName(AnalyticsString::FB_Placement::levelend), "levelend");
    EXPECT_EQ(static_cast<int>(AnalyticsString::FB_Placement::levelend), 3);
    EXPECT_EQ(engine::EnumName(AnalyticsString::AD_Placement::shopopen_cool_), "shopopen_cool_");
    EXPECT_EQ(engine::EnumName(AnalyticsString::ItemID::BonusGame), "BonusGame");
    Halvern::RegisterHalvernTypes();
    for (const char* name : {"Halvern.App", "Halvern.Menu", "Halvern.AdjustEvents"}) {
        SCOPED_TRACE(name);
        // Types are looked up by their full dotted name, and a null result would mean the
        // registration above missed one.
        EXPECT_NE(engine::TypeRegistry::Find(name), nullptr);
    }
}

}  // namespace
