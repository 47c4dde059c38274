/*
 * Checks how build settings are resolved from a JSON asset, an optional local asset and
 * environment variables. The tests write assets into the fixture's resource folder, call the
 * static getters and watch the log. Loaded settings are kept in static state, so the order of
 * getter calls matters, and a test that replaces the asset has to reset that state first. For the
 * keys tried here the environment wins over either asset.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Statics.h"
#include "engine/scene/ProjectSettings.h"
#include "sdk/HalvernRegistration.h"
#include "sdk/foundation/settings/BuildSetting.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using Halvern::BuildSetting;
using sdk_testing::ScopedEnv;

// _interstitial_aos is empty while its ios partner is filled, which would reveal an empty id
// falling back to the other platform.
const char* kAsset = R"({"type": "Halvern.BuildSetting", "fields": {
    "_dev": true, "_code": "qa", "_adjust": "", "_slack": "", "_isDeployAll": true, "_isOnDebugLogAtReleaseMode": true,
    "_interstitial_aos": "", "_interstitial_ios": "ios-is", "_banner_aos": "aos-bn", "_banner_ios": "ios-bn",
    "_rewardedVideo_aos": "aos-rv", "_rewardedVideo_ios": "ios-rv", "_mrec_aos": "aos-mr", "_mrec_ios": "ios-mr",
    "_appopen_ads_aos": "aos-ao", "_appopen_ads_ios": "ios-ao"}})";

class BuildSettingTest : public sdk_testing::ResourceWorld {
protected:
    void SetUp() override {
        ResourceWorld::SetUp();
        Halvern::RegisterHalvernTypes();
    }
};

TEST_F(BuildSettingTest, GettersReadTheAssetAndPickAdIdsByPlatform) {
    Write("Halvern/BuildSetting.json", kAsset);
    // This getter does not load the asset itself and gives false although the asset says true;
    // IS_DEV on the next line loads it. The two lines cannot change places.
    EXPECT_FALSE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());  // not loaded yet
    EXPECT_TRUE(BuildSetting::IS_DEV());
    EXPECT_TRUE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
    EXPECT_EQ(BuildSetting::CODE(), "qa");
    EXPECT_TRUE(BuildSetting::IS_DeployAll());
    EXPECT_EQ(BuildSetting::PartnerLogo(), nullptr);

    // The platform is read at the time of the call: changing it switches the ids without loading
    // the asset again.
    engine::ProjectSettings::Get().platform = "Android";
    EXPECT_EQ(BuildSetting::INTERSTITIAL_AD_ID(), "");  // the Android field even when empty
    EXPECT_EQ(BuildSetting::BANNER_AD_ID(), "aos-bn");
    EXPECT_EQ(BuildSetting::REWARDED_AD_ID(), "aos-rv");
    EXPECT_EQ(BuildSetting::MREC_AD_ID(), "aos-mr");
    EXPECT_EQ(BuildSetting::APPOPEN_AD_ID(), "aos-ao");
    engine::ProjectSettings::Get().platform = "iOS";
    EXPECT_EQ(BuildSetting::INTERSTITIAL_AD_ID(), "ios-is");
    EXPECT_EQ(BuildSetting::BANNER_AD_ID(), "ios-bn");
    EXPECT_EQ(BuildSetting::REWARDED_AD_ID(), "ios-rv");
    EXPECT_EQ(BuildSetting::MREC_AD_ID(), "ios-mr");
    EXPECT_EQ(BuildSetting::APPOPEN_AD_ID(), "ios-ao");
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(BuildSettingTest, SlackFallsBackByDeployKind) {
    struct Case {
        const char* slack;
        bool deployAll;
        const char* expected;
    } cases[] = {{"", true, "C07QWERTZU1"}, {"", false, "C04PLMNXKD8"}, {"CHAN", true, "CHAN"}, {"CHAN", false, "CHAN"}};
    for (const auto& c : cases) {
        // Forgets the settings loaded by the previous case, which would otherwise answer for the
        // new file; the resource root is then set again.
        engine::Statics::ResetAll();
        engine::Resources::SetRoot(_root.string());
        Write("Halvern/BuildSetting.json", std::string(R"({"type": "Halvern.BuildSetting", "fields": {"_slack": ")") +
                                               c.slack + R"(", "_isDeployAll": )" + (c.deployAll ? "true" : "false") + "}}");
        EXPECT_EQ(BuildSetting::SLACK(), c.expected);
    }
}

TEST_F(BuildSettingTest, KeysComeFromTheLocalAssetAndTheEnvironmentAndAreNeverLogged) {
    Write("Halvern/BuildSetting.json", kAsset);
    // The delimiter J is needed because the text has a closing parenthesis followed by a quote,
    // which would end a plain raw string.
    Write("Halvern/BuildSetting.local.json",
          R"J({"type": "Halvern.BuildSetting", "fields": {"_adjust": "local-token", "_adjust_secret": "(1,2,3,4,5)", "_code": "ignored"}})J");
    ScopedEnv secret("HALVERN_ADJUST_SECRET", "(9, 8, 7, 6, 5)");
    ScopedEnv banner("HALVERN_BANNER_AOS", "env-banner");
    engine::ProjectSettings::Get().platform = "Android";
    // The token has no variable set here and comes from the local asset; the secret is in both
    // places and the variable wins; the banner id aos-bn of the main asset gives way to its
    // variable as well.
    EXPECT_EQ(BuildSetting::ADJUST_KEY(), "local-token");
    EXPECT_EQ(BuildSetting::ADJUST_SECRET(), "(9, 8, 7, 6, 5)");
    EXPECT_EQ(BuildSetting::BANNER_AD_ID(), "env-banner");
    EXPECT_EQ(BuildSetting::CODE(), "qa");  // only keys come from the local asset
    for (const auto& e : log().Entries()) {
        EXPECT_EQ(e.message.find("local-token"), std::string::npos);
        EXPECT_EQ(e.message.find("9, 8"), std::string::npos);
    }
}

TEST_F(BuildSettingTest, MissingAssetIsOneClearErrorAndNeutralValues) {
    EXPECT_EQ(BuildSetting::singleton(), nullptr);
    EXPECT_EQ(BuildSetting::CODE(), "");
    EXPECT_FALSE(BuildSetting::IS_DEV());
    // The same default as for an empty _slack with _isDeployAll false.
    EXPECT_EQ(BuildSetting::SLACK(), "C04PLMNXKD8");
    EXPECT_EQ(BuildSetting::ADJUST_KEY(), "");
    auto errors = log().Messages(engine::LogType::Error);
    // Several getters looked for the asset in vain, yet the error is logged once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Halvern/BuildSetting"), std::string::npos);
    // It is found once it appears.
    Write("Halvern/BuildSetting.json", kAsset);
    EXPECT_EQ(BuildSetting::CODE(), "qa");
}

TEST_F(BuildSettingTest, CommittedContentCarriesNoKeys) {
    auto text = engine::Files::ReadAll(HOSPITAL_CONTENT_DIR "/resources/Halvern/BuildSetting.json");
    ASSERT_TRUE(text);
    auto doc = nlohmann::json::parse(*text);
    EXPECT_EQ(doc["type"], "Halvern.BuildSetting");
    // Every string field except _code has to be empty, so a new string field with a value fails
    // here as well; other types are passed over.
    for (const auto& [name, value] : doc["fields"].items()) {
        if (value.is_string() && name != "_code") {
            EXPECT_EQ(value, "") << name;
        }
    }
    EXPECT_NE(doc["fields"]["_code"], "");
}

TEST_F(BuildSettingTest, RemoteStaticAddressNeedsNoAsset) {
    ScopedEnv host("HALVERN_FIREBASE_HOST", "http://127.0.0.1:1");
    // No asset was written and the log stays empty, so this getter must work without looking for
    // one.
    EXPECT_EQ(BuildSetting::FIREBASE_URL(), "http://127.0.0.1:1/statics");
    EXPECT_TRUE(log().Entries().empty());
}

}  // namespace

namespace {

TEST_F(BuildSettingTest, CountryHostComesFromTheAssetUnlessTheEnvironmentNamesOne) {
    Write("Halvern/BuildSetting.json",
          R"({"type": "Halvern.BuildSetting", "fields": {"_code": "qa", "_countryHost": "http://127.0.0.1:9"}})");
    EXPECT_EQ(BuildSetting::COUNTRY_HOST(), "http://127.0.0.1:9");
    // Set after the asset was loaded and still preferred, so the variable is looked up when the
    // getter is called.
    ScopedEnv host("HALVERN_COUNTRY_HOST", "http://127.0.0.1:7");
    EXPECT_EQ(BuildSetting::COUNTRY_HOST(), "http://127.0.0.1:7");
}

}  // namespace
