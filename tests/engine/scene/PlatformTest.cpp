/*
 * Tests what the engine reports about the application and the device it runs on. Values start from
 * the project settings, the environment or the data folder, and some can be replaced while
 * running, such as the frame rate and the screen. Tests that depend on settings edit the fixture's
 * copy and hand it to ProjectSettings::Set before asking for a value.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "SceneProbes.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"

namespace scenetest {
namespace {

using engine::Application;
using engine::Device;

class PlatformTest : public SceneFixture {};

TEST_F(PlatformTest, ApplicationFactsComeFromTheProjectSettings) {
    settings.version = "3.1.0";
    settings.identifier = "com.test.ward";
    settings.platform = "Android";
    settings.targetFrameRate = 45;
    engine::ProjectSettings::Set(settings);
    EXPECT_EQ(Application::version(), "3.1.0");
    EXPECT_EQ(Application::identifier(), "com.test.ward");
    EXPECT_EQ(Application::platform(), "Android");
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_EQ(Application::targetFrameRate(), 45);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Application::persistentDataPath(), dataDir());
    EXPECT_FALSE(Application::quitRequested());
    // Quit only notes the request and the exit code; the process goes on, so the test can read
    // both.
    Application::Quit(3);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 3);
}

TEST_F(PlatformTest, OpenURLAcceptsOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"https://example.com/store", true}, {"http://example.com", true},    {"HTTPS://EXAMPLE.COM", true},
        {"file:///etc/passwd", false},       {"javascript:alert(1)", false},   {"market://details?id=x", false},
        {"https://", false},                 {"", false},                      {"-n http://x", false},
    };
    std::vector<std::string> expected;
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Clearing the log makes the count below apply to this address alone.
        log().Clear();
        Application::OpenURL(c.url);
        if (c.opened) expected.push_back(c.url);
        EXPECT_EQ(log().Count(engine::LogType::Warning, "only http and https"), c.opened ? 0 : 1);
    }
    // Accepted addresses are kept in order and as they were typed, capitals included; refused ones
    // leave no entry.
    EXPECT_EQ(Application::openedURLs(), expected);
}

TEST_F(PlatformTest, LogMessagesReachTheHookUntilRemoved) {
    std::vector<std::string> seen;
    // The callback refers to the local list, so it must be removed before the test ends.
    Application::LogCallback cb = [&](const std::string& m, const std::string&, engine::LogType t) {
        seen.push_back(std::string(engine::LogTypeName(t)) + ": " + m);
    };
    Application::AddLogMessageReceived(cb);
    engine::Log::Warning("careful");
    Application::RemoveLogMessageReceived(cb);
    engine::Log::Warning("unheard");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("careful"), std::string::npos);
}

// The first request creates an identifier of 32 characters and stores it in the data folder. The
// file ends in a newline that is not part of the identifier, so reading it back has to drop that.
TEST_F(PlatformTest, DeviceIdentifierIsMadeOnceAndKept) {
    const std::string id = Device::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
    auto kept = engine::Files::ReadAll(engine::Paths::Combine(dataDir(), "device-id"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, id + "\n");
    // A fresh start with the same data folder reads the same identifier back.
    engine::Statics::ResetAll();
    // The path is set again before the identifier is asked for, so the lookup goes to the same
    // folder and the file has to supply the value.
    engine::Paths::SetPersistentDataPath(dataDir());
    EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
    EXPECT_FALSE(Device::operatingSystem().empty());
    EXPECT_FALSE(Device::deviceModel().empty());
}

TEST_F(PlatformTest, SystemLanguageFromLang) {
    const char* old = std::getenv("LANG");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    struct Case {
        const char* lang;
        engine::SystemLanguage expected;
    };
    // The language part decides, except for Chinese, where the region picks the script. C and an
    // empty value count as English, while a language that is not recognised gives Unknown. LANG is
    // read afresh on each request, so the cases can follow one another in one process.
    for (const Case& c : std::vector<Case>{{"ko_KR.UTF-8", engine::SystemLanguage::Korean},
                                           {"ja_JP", engine::SystemLanguage::Japanese},
                                           {"zh_TW.UTF-8", engine::SystemLanguage::ChineseTraditional},
                                           {"zh_CN.UTF-8", engine::SystemLanguage::ChineseSimplified},
                                           {"pt_BR.UTF-8", engine::SystemLanguage::Portuguese},
                                           {"C.UTF-8", engine::SystemLanguage::English},
                                           {"", engine::SystemLanguage::English},
                                           {"xx_YY", engine::SystemLanguage::Unknown}}) {
        SCOPED_TRACE(c.lang);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(engine::EnumName(Device::systemLanguage()), engine::EnumName(c.expected));
    }
    unsetenv("LANG");
    EXPECT_EQ(Device::systemLanguage(), engine::SystemLanguage::English);
    // If LANG was not set at the start, the unsetenv above has already restored that state.
    if (saved) setenv("LANG", saved->c_str(), 1);
}

TEST_F(PlatformTest, ScreenIsTheConfiguredSizeUntilTheWindowSetsIt) {
    // The safe area starts at 50 and is 1180 high, which leaves 50 free at both ends of the 1280.
    settings.screen = {720, 1280, 300.f, {0, 50, 720, 1180}};
    engine::ProjectSettings::Set(settings);
    EXPECT_EQ(Device::screenWidth(), 720);
    EXPECT_EQ(Device::screenHeight(), 1280);
    EXPECT_FLOAT_EQ(Device::dpi(), 300.f);
    EXPECT_EQ(Device::safeArea(), (engine::SafeArea{0, 50, 720, 1180}));
    // Replaces the whole description, safe area included, and not just the width and height.
    Device::SetScreen({1920, 1080, 96.f, {0, 0, 1920, 1080}});
    EXPECT_EQ(Device::screenWidth(), 1920);
    EXPECT_EQ(Device::safeArea().height, 1080.f);
}

}  // namespace
}  // namespace scenetest
