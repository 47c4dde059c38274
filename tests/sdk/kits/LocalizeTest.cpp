/*
 * Tests how texts and fonts follow the chosen language. The string table is parsed into DataBase
 * and read through the current language of App, while FontManager picks the font data and carries
 * a language change to the registered texts and listeners. FontManager chooses its language when
 * Instance() is first called, so settings, font files, stored choice and the LANG variable must be
 * in place before that. Most tests write small resource files of their own, and one uses the real
 * content tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineRegistration.h"
#include "engine/core/Asset.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "sdk/HalvernRegistration.h"
#include "sdk/foundation/localize/ExtensionMethod.h"
#include "sdk/foundation/localize/FontChangeListener.h"
#include "sdk/foundation/localize/FontManager.h"
#include "sdk/foundation/localize/Locale.h"
#include "sdk/foundation/localize/LocaleHelper.h"
#include "sdk/foundation/localize/LocaleInfo.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/services/app/App.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using engine::SystemLanguage;
using Halvern::App;
using Halvern::Localize::FontChangeListener;
using Halvern::Localize::FontManager;
using Halvern::Localize::LocaleHelper;
using Halvern::Statics::DataBase;
using Halvern::Statics::ExtensionMethod;

// The first row gives the type of each column, not a text. In a raw string the double backslash
// reaches the JSON parser as it is and becomes a backslash and an n, which the lookup must then
// turn into a line break.
const char* kTable = R"([{"key": "string", "en": "string", "ko": "string"},
  {"key": "HI", "en": "Hi", "ko": "안녕"},
  {"key": "BYE", "en": "Bye", "ko": "잘 가"},
  {"key": "TWO", "en": "one\\ntwo", "ko": "하나\\n둘"},
  {"key": "NAME", "en": "Hello, {0} and {1}", "ko": "{0}, {1} 안녕"}])";

const char* kSettings = R"({"type": "Halvern.Localize.FontManagerSettings", "fields": {
  "_supportedLanguageInfos": [{"Language": "English", "Code": "en"}, {"Language": "Korean", "Code": "ko"}]}})";

class LocalizeTest : public sdk_testing::ResourceWorld {
protected:
    // Both sets of types are needed, since the files written below name engine fonts and materials
    // as well as the SDK's own font data.
    void SetUp() override {
        ResourceWorld::SetUp();
        engine::RegisterEngineTypes();
        Halvern::RegisterHalvernTypes();
    }
    // Fonts and materials are written in any case, but a language has a font only if its FontData
    // file exists. Passing false thus plays the case of a language without one.
    void WriteFonts(bool english, bool korean) {
        Write("Fonts/Latin.json", R"({"type": "engine.Font", "fields": {"familyName": "DejaVu Sans"}})");
        Write("Fonts/Hangul.json", R"({"type": "engine.Font", "fields": {"familyName": "NanumGothic"}})");
        Write("Fonts/LatinOutline.json", R"({"type": "engine.Material", "fields": {}})");
        Write("Fonts/HangulOutline.json", R"({"type": "engine.Material", "fields": {}})");
        if (english)
            Write("Fonts/FontData_English.json", R"({"type": "Halvern.Localize.FontData", "fields": {"_language": "English",
              "_FontAsset": {"asset": "Fonts/Latin"}, "_materialDataList": [{"Key": "Outline", "Material": {"asset": "Fonts/LatinOutline"}}]}})");
        if (korean)
            Write("Fonts/FontData_Korean.json", R"({"type": "Halvern.Localize.FontData", "fields": {"_language": "Korean",
              "_FontAsset": {"asset": "Fonts/Hangul"}, "_materialDataList": [{"Key": "Outline", "Material": {"asset": "Fonts/HangulOutline"}}]}})");
    }
    engine::ui::Text& MakeText(const std::string& name) { return Make(name).AddComponent<engine::ui::Text>(); }
    // Sets the fields by hand that a stored scene would otherwise fill. This has to happen before
    // the next Step, in which the listener starts.
    FontChangeListener& Listen(engine::ui::Text& text, const std::string& key = "Outline") {
        auto& l = text.object().AddComponent<FontChangeListener>();
        l._tmp.Reset(&text);
        l._materialKey = key;
        return l;
    }
    // Fixes the device language to English before SetUp runs, so that results do not depend on the
    // machine. A test that needs another one sets LANG again in a local object.
    sdk_testing::ScopedEnv english{"LANG", "en_US.UTF-8"};
};

TEST_F(LocalizeTest, LocaleReadsTheCurrentLanguagesColumn) {
    DataBase::Parse<Halvern::Statics::Locale>(kTable);
    struct Case {
        SystemLanguage language;
        const char* key;
        std::string expected;
    } cases[] = {
        {SystemLanguage::English, "HI", "Hi"},
        {SystemLanguage::Korean, "HI", "안녕"},
        {SystemLanguage::Korean, "TWO", "하나\n둘"},
        {SystemLanguage::English, "TWO", "one\ntwo"},
        {SystemLanguage::Hindi, "HI", "HI"},  // no column: the key
        {SystemLanguage::Korean, "MISSING", "MISSING"},
        {SystemLanguage::Korean, "", ""},
    };
    // A language without a column and a key without a row both give back the key itself, so a
    // missing text stays visible. An empty key gives an empty text.
    for (const auto& c : cases) {
        App::SetLanguage(c.language);
        EXPECT_EQ(ExtensionMethod::Locale(c.key), c.expected) << c.key;
    }
    EXPECT_EQ(log().Count(engine::LogType::Log, "<color=#FF0000>Not Found : MISSING</color>"), 1);
    App::SetLanguage(SystemLanguage::English);
    EXPECT_EQ(ExtensionMethod::Locale("NAME", {"Ann", "Bo"}), "Hello, Ann and Bo");
    // Doubled braces stand for plain ones, and a placeholder without an argument is left as
    // written.
    EXPECT_EQ(ExtensionMethod::FormatText("{{0}} {0} {2}", {"x"}), "{0} x {2}");
}

// Covers both ways to bind a text: the LocaleInfo component on Money and direct calls to
// LocaleHelper for the other two. One ChangeLanguage call must reach all three, along with their
// fonts.
TEST_F(LocalizeTest, ALanguageSwitchUpdatesEveryTextAndFontFromTheContentTables) {
    // Points the resources at the real content folder in place of the test's own, so table, fonts
    // and materials are those the program uses.
    engine::Resources::SetRoot(std::string(HOSPITAL_CONTENT_DIR) + "/resources");
    auto* table = engine::Resources::Load<engine::TextAsset>("text/statics/Locale_1");
    ASSERT_NE(table, nullptr);
    DataBase::Parse<Halvern::Statics::Locale>(table->text());

    auto& money = MakeText("Money");
    auto& hello = MakeText("Hello");
    auto& notice = MakeText("Notice");
    auto& info = money.object().AddComponent<Halvern::Localize::LocaleInfo>();
    info._tmp.Reset(&money);
    info._localeKey = "MONEY";
    for (auto* t : {&money, &hello, &notice}) Listen(*t, "Default");
    Step();  // LocaleInfo and the listeners start
    // The argument is remembered together with the key. That is why the Korean text further down
    // contains the name without a second call.
    LocaleHelper::Localize(&hello, "HELLO_NAME", {"Dana"});
    LocaleHelper::Localize(&notice, "UPDATE_NOTICE");
    EXPECT_EQ(money.text(), "Money");
    EXPECT_EQ(hello.text(), "Hello, Dana!");
    EXPECT_EQ(notice.text(), "A new version is out.\nPlease update.");

    FontManager::Instance().ChangeLanguage(SystemLanguage::Korean);
    EXPECT_EQ(App::Language(), SystemLanguage::Korean);
    EXPECT_TRUE(App::IsChangedLanguage());
    EXPECT_EQ(money.text(), "돈");
    EXPECT_EQ(hello.text(), "안녕하세요, Dana님!");
    EXPECT_EQ(notice.text(), "새 버전이 나왔습니다.\n업데이트해 주세요.");
    for (auto* t : {&money, &hello, &notice}) {
        ASSERT_NE(t->font(), nullptr);
        EXPECT_EQ(t->font()->familyName(), "NanumGothic");
        // Compares pointers: the listener must set the shared material asset itself and not a copy
        // of it.
        EXPECT_EQ(t->fontSharedMaterial(), engine::Resources::Load<engine::Material>("Fonts/NanumGothic_Default"));
    }
    FontManager::Instance().ChangeLanguage(SystemLanguage::English);
    EXPECT_EQ(money.text(), "Money");
    EXPECT_EQ(money.font()->familyName(), "DejaVu Sans");
    // A missing key, font or material would have left a warning or an error by now.
    EXPECT_EQ(log().Count(engine::LogType::Warning) + log().Count(engine::LogType::Error), 0);
}

TEST_F(LocalizeTest, ATextLocalisedTwiceFollowsItsLastKey) {
    Write("FontManagerSettings.json", kSettings);
    WriteFonts(true, true);
    DataBase::Parse<Halvern::Statics::Locale>(kTable);
    auto& text = MakeText("Label");
    LocaleHelper::Localize(&text, "HI");
    LocaleHelper::Localize(&text, "BYE");
    EXPECT_EQ(text.text(), "Bye");
    // The second call replaces the record of the first. With two records, the language change
    // could write the text of the older key.
    EXPECT_EQ(LocaleHelper::Count(), 1);
    FontManager::Instance().ChangeLanguage(SystemLanguage::Korean);
    EXPECT_EQ(text.text(), "잘 가");
}

TEST_F(LocalizeTest, DestroyedTextsAreDroppedAtTheNextChange) {
    Write("FontManagerSettings.json", kSettings);
    WriteFonts(true, true);
    DataBase::Parse<Halvern::Statics::Locale>(kTable);
    auto& kept = MakeText("Kept");
    auto& gone = MakeText("Gone");
    LocaleHelper::Localize(&kept, "HI");
    LocaleHelper::Localize(&gone, "HI");
    world().Destroy(gone.object());
    // Lets the destruction take effect before the language changes. The change then walks the
    // records and must drop this one without writing to it.
    Step();
    FontManager::Instance().ChangeLanguage(SystemLanguage::Korean);
    EXPECT_EQ(LocaleHelper::Count(), 1);
    EXPECT_EQ(kept.text(), "안녕");
    // An empty key is answered with a warning.
    LocaleHelper::Localize(&kept, "");
    EXPECT_EQ(log().Count(engine::LogType::Warning, "[LocaleHelper.Localize] key 가 null 이거나 empty 입니다."), 1);
}

// Korean is listed as supported but has no font data. The font falls back to English while the
// stored language does not, so the player's choice is there again at the next start.
TEST_F(LocalizeTest, AMissingFontFallsBackToEnglishForThisRunOnly) {
    Write("FontManagerSettings.json", kSettings);
    WriteFonts(true, false);
    auto& text = MakeText("Label");
    auto& listener = Listen(text);
    Step();
    FontManager::Instance().ChangeLanguage(SystemLanguage::Korean);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[FontManager] 해당 언어를 지원하지 않습니다. 영어를 사용하도록 합니다. 언어: Korean"), 1);
    ASSERT_NE(text.font(), nullptr);
    EXPECT_EQ(text.font()->familyName(), "DejaVu Sans");
    // The player's choice stays stored.
    EXPECT_EQ(App::Language(), SystemLanguage::Korean);
    // The default of -1 is no language used here, so the check fails if nothing was stored.
    EXPECT_EQ(engine::Prefs::GetInt(App::kLanguageKey, -1), static_cast<int>(SystemLanguage::Korean));
    EXPECT_TRUE(listener.IsRegistered());
}

TEST_F(LocalizeTest, AMissingEnglishFontLogsOneErrorAndStops) {
    Write("FontManagerSettings.json", kSettings);
    WriteFonts(false, false);
    FontManager& manager = FontManager::Instance();
    EXPECT_EQ(manager.CurrentFontAsset(), nullptr);
    EXPECT_EQ(manager.CurrentFontDefaultMaterial(), nullptr);
    // Two requests have been made by now but only one error is logged: the failed set-up counts as
    // done and is not tried again.
    EXPECT_EQ(log().Count(engine::LogType::Error, "no English font data"), 1);
    EXPECT_TRUE(manager.IsInited());
}

TEST_F(LocalizeTest, FirstRunTakesASupportedDeviceLanguage) {
    Write("FontManagerSettings.json", kSettings);
    WriteFonts(true, true);
    // Set before the first Instance(), which reads the device language because no earlier choice
    // is stored.
    sdk_testing::ScopedEnv korean("LANG", "ko_KR.UTF-8");
    FontManager& manager = FontManager::Instance();
    EXPECT_EQ(manager.CurrentLanguage(), SystemLanguage::Korean);
    // The language taken from the device is marked as a choice, so the next run takes the stored
    // one and no longer asks the device.
    EXPECT_TRUE(App::IsChangedLanguage());
    EXPECT_EQ(manager.CurrentFontAsset()->familyName(), "NanumGothic");
    EXPECT_EQ(log().Count(engine::LogType::Log, "언어 변경함."), 1);
}

TEST_F(LocalizeTest, AStoredChoiceWinsOverTheDeviceLanguage) {
    Write("FontManagerSettings.json", kSettings);
    WriteFonts(true, true);
    // Language and flag together are what an earlier run leaves behind. The flag tells a stored
    // choice from a mere default.
    App::SetLanguage(SystemLanguage::English);
    App::SetIsChangedLanguage(true);
    sdk_testing::ScopedEnv korean("LANG", "ko_KR.UTF-8");
    EXPECT_EQ(FontManager::Instance().CurrentLanguage(), SystemLanguage::English);
    EXPECT_EQ(log().Count(engine::LogType::Log, "언어 변경이력 발견."), 1);
}

TEST_F(LocalizeTest, EmptySettingsSupportEnglishAlone) {
    // Without a list of languages only English counts as supported, even though the Korean font
    // data exists.
    Write("FontManagerSettings.json", R"({"type": "Halvern.Localize.FontManagerSettings", "fields": {}})");
    WriteFonts(true, true);
    FontManager& manager = FontManager::Instance();
    manager.ChangeLanguage(SystemLanguage::Korean);
    // A language that is not supported is refused and the current one stays. This differs from a
    // supported language without a font, which is stored.
    EXPECT_EQ(manager.CurrentLanguage(), SystemLanguage::English);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[FontManager.ChangeLanguage] 지원하지 않는 언어 입니다. Korean"), 1);
}

TEST_F(LocalizeTest, AMaterialKeyTheFontLacksKeepsTheMaterialWithAWarning) {
    Write("FontManagerSettings.json", kSettings);
    WriteFonts(true, true);
    auto& text = MakeText("Odd");
    Listen(text, "Glow");
    Step();
    FontManager::Instance().ChangeLanguage(SystemLanguage::Korean);
    EXPECT_EQ(text.font()->familyName(), "NanumGothic");
    // The text had no material before and still has none, so the font changes while the material
    // is left alone.
    EXPECT_EQ(text.fontSharedMaterial(), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Odd 오브젝트가 필요로 하는 Material 을 찾지 못했습니다. materialName: Glow"), 1);
}

}  // namespace
