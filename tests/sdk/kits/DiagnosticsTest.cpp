/*
 * Tests the small development aids: the frame rate meter, the on-screen log lines, timing, texture
 * scaling, sprite sorting and icon sets. The rate meter writes its line into the screen printer,
 * so its tests read the result back through the printer's "FPS" handler. Time is under the tests'
 * control through given frame lengths and a clock moved by hand, which makes exact figures
 * possible. Whether the printer also gets a drawing object depends on a setting file, which a test
 * writes before it first uses the printer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ProjectSettings.h"
#include "sdk/HalvernRegistration.h"
#include "sdk/foundation/diagnostics/AppleMultipleIconsHelper.h"
#include "sdk/foundation/diagnostics/BenchmarkUtil.h"
#include "sdk/foundation/diagnostics/FrameHelper.h"
#include "sdk/foundation/diagnostics/ScreenLogPrinter.h"
#include "sdk/foundation/diagnostics/SpriteImport.h"
#include "sdk/foundation/diagnostics/TextureScaleUtil.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using namespace Halvern::Util;

class DiagnosticsTest : public sdk_testing::ResourceWorld {
protected:
    // The types are registered so that the resource files written by the tests, which name their
    // type as text, can be turned into objects.
    void SetUp() override {
        ResourceWorld::SetUp();
        Halvern::RegisterHalvernTypes();
    }
    // Must come before the first use of the printer, which decides by this setting whether to make
    // its drawing object.
    void Dev(bool dev) {
        Write("Halvern/BuildSetting.json",
              std::string(R"({"type": "Halvern.BuildSetting", "fields": {"_dev": )") + (dev ? "true" : "false") + "}}");
    }
    const std::string& FpsLine() { return ScreenLogPrinter::Instance().GetPrinterHandler("FPS").Log(); }
};

TEST_F(DiagnosticsTest, WithoutAveragingTheLineShowsTheCurrentRate) {
    Dev(true);
    FrameHelper::Init(false, 0);
    // This frame gives no sample. The two after it give 1 / 0.02 = 50 and 1 / 0.025 = 40, which
    // become the highest and the lowest rate.
    Step(1, 1.0 / 50.0);  // the meter starts
    Step(1, 1.0 / 50.0);
    Step(1, 1.0 / 40.0);
    EXPECT_EQ(FpsLine(), "MIN: 40,  MAX: 50,  FPS: 40");
    EXPECT_FLOAT_EQ(FrameHelper::FPS(), 40.f);
    FrameHelper::Clear();
    // With the largest float as the lowest rate, the next sample is certain to be below it. The 45
    // that follows thus becomes both lowest and highest.
    EXPECT_EQ(FrameHelper::MinFPS(), std::numeric_limits<float>::max());
    Step(1, 1.0 / 45.0);
    EXPECT_EQ(FpsLine(), "MIN: 45,  MAX: 45,  FPS: 45") << "after Clear the lowest rate starts afresh";
}

TEST_F(DiagnosticsTest, AveragesRaiseTheChangeEventOnlyOnceTheRingIsFullAndOnMovesOfOne) {
    Dev(false);
    std::vector<float> changes;
    FrameHelper::AddOnChangeFrameListener([&](float avg) { changes.push_back(avg); });
    FrameHelper::Init(true, 8);
    // A frame length of 1/64 s is exact in binary, so the samples carry no rounding error into the
    // average.
    for (int i = 0; i < 7; ++i) Step(1, 1.0 / 64.0);  // the meter samples from its first frame on
    EXPECT_FALSE(FrameHelper::ValidAvgFPS());
    Step(1, 1.0 / 64.0);  // the eighth sample fills the ring
    EXPECT_TRUE(FrameHelper::ValidAvgFPS());
    EXPECT_FLOAT_EQ(FrameHelper::AvgFPS(), 64.f);
    EXPECT_FLOAT_EQ(FrameHelper::MinFPS(), 64.f) << "afresh from the frame that filled the ring";
    // The ring now holds seven samples of 64 and one of 68: (448 + 68) / 8 = 64.5.
    Step(1, 1.0 / 68.0);  // the average moves by 0.5: no event
    EXPECT_TRUE(changes.empty());
    // Six of 64, one of 68 and one of 76 give (384 + 68 + 76) / 8 = 66. It is the mean of the
    // rates, not frames divided by total time.
    Step(1, 1.0 / 76.0);  // by 2 in all
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0], 66.f, 1e-3);
    // The line is kept up to date although this is not a development build. Only the drawing
    // depends on that.
    EXPECT_EQ(FpsLine(), "MIN: 64,  MAX: 76,  AVG: 66");
}

TEST_F(DiagnosticsTest, FiguresRoundToOneDecimalTiesToEven) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {{59.94f, "59.9"}, {60.f, "60"}, {0.25f, "0.2"}, {0.35f, "0.3"}, {12.25f, "12.2"}};
    for (const auto& c : cases) EXPECT_EQ(FrameHelper::Figure(c.value), c.text) << c.value;
}

TEST_F(DiagnosticsTest, PrinterLinesAndTheDrawingObject) {
    Dev(true);
    ScreenLogPrinter& p = ScreenLogPrinter::Instance();
    // FPS is asked for first and so gets the first line, although MEM is given its text earlier.
    IPrinterHandler& a = p.GetPrinterHandler("FPS");
    EXPECT_EQ(&p.GetPrinterHandler("FPS"), &a);
    p.GetPrinterHandler("MEM").SetLog("12 MB");
    a.SetLog("60");
    EXPECT_EQ(p.Handlers().size(), 2u);
    ASSERT_NE(p.Printer(), nullptr);
    EXPECT_EQ(p.Printer()->object().name(), "DISDebugScreenPrinter");
    const auto drawn = p.Printer()->Layout(1000, 2000, engine::Rect(0, 0, 1000, 2000));
    // Five draws for each of the two lines. The last of each five, at index 4 and 9, is the text
    // in its own place. It comes after the black one at index 0 and is painted over it.
    ASSERT_EQ(drawn.size(), 10u);
    EXPECT_EQ(drawn[4].text, "[FPS] 60");
    EXPECT_FLOAT_EQ(drawn[4].rect.y, 15.f);
    EXPECT_FLOAT_EQ(drawn[0].rect.x, 13.f);
    EXPECT_EQ(drawn[0].color, engine::Color::Black());
    EXPECT_EQ(drawn[9].text, "[MEM] 12 MB");
    // Lines are 2.5% of the screen height apart: 2000 * 0.025 = 50, so the second one is at 65.
    EXPECT_FLOAT_EQ(drawn[9].rect.y, 15.f + 2000 * 0.025f);
    EXPECT_EQ(drawn[9].color, (engine::Color{0, 1, 1, 1}));
    const auto notched = p.Printer()->Layout(1000, 2000, engine::Rect(0, 100, 1000, 1800));
    // The safe area is measured from the bottom, the drawing from the top. 2000 - 100 - 1800
    // leaves 100 above the area, so the first line moves to 115.
    EXPECT_FLOAT_EQ(notched[4].rect.y, 2000 - 100 - 1800 + 15.f);

    p.SetUseDebugLogScreen(false);
    // The object is gone only after a frame has run, whereas switching on below makes a new one at
    // once.
    Step();
    EXPECT_EQ(world().Find("DISDebugScreenPrinter"), nullptr);
    p.SetUseDebugLogScreen(true);
    EXPECT_NE(world().Find("DISDebugScreenPrinter"), nullptr);
}

TEST_F(DiagnosticsTest, NoDrawingObjectOutsideDevelopmentBuilds) {
    Dev(false);
    ScreenLogPrinter::Instance();
    EXPECT_EQ(world().Find("DISDebugScreenPrinter"), nullptr);
}

TEST_F(DiagnosticsTest, BenchmarkLinesCountTheRunsAndAMissingJobAsserts) {
    int runs = 0;
    // Adding up the index checks more than the number of runs: 3 comes out only if the job is
    // given 0, 1 and 2.
    BenchmarkUtil::Check("loop", 3, std::function<void(int)>([&](int i) { runs += i; }));
    EXPECT_EQ(runs, 0 + 1 + 2);
    // Moves the clock before the stamp is taken, so that a time counted from zero would differ
    // from the time since the stamp.
    clock().Advance(0.0125);
    const auto stamp = BenchmarkUtil::GetStamp();
    clock().Advance(0.0125);
    BenchmarkUtil::CheckStamp("step", stamp);
    EXPECT_EQ(log().Count(engine::LogType::Log, "[BenchmarkUtil] loop : 0 ms, 0 ticks, 3 times, isHighResolution True"), 1);
    // 0.0125 s is 12.5 ms, shown as 12, and 125000 ticks of 100 ns. The loop above shows 0 because
    // the clock stood still during it.
    EXPECT_EQ(log().Count(engine::LogType::Log, "[BenchmarkUtil] step : 12 ms, 125000 ticks, isHighResolution True"), 1);
    // An empty function is reported in the log and not called, since calling it would throw.
    BenchmarkUtil::Check("none", 2, std::function<void()>());
    EXPECT_EQ(log().Count(engine::LogType::Assert, "[BenchmarkUtil] none : job is null"), 1);
}

// Red is ten times the column and green ten times the row, so the colour of a scaled pixel tells
// which source pixel it came from. Sides up to 26 keep the values within a byte.
std::unique_ptr<engine::Texture2D> Gradient(int w, int h) {
    auto t = std::make_unique<engine::Texture2D>(w, h);
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.insert(px.end(), {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10), 0, 255});
    t->SetPixels(std::move(px));
    return t;
}

TEST_F(DiagnosticsTest, RescalingSamplesBilinearlyOrByPoint) {
    auto pointTex = Gradient(4, 4);
    engine::Texture2D& point = *pointTex;
    ASSERT_TRUE(TextureScaleUtil::ChangeScale(&point, 2, 2, false));
    EXPECT_EQ(point.width(), 2);
    // Point sampling takes source pixels (0,0), (2,0), (0,2), (2,2).
    EXPECT_EQ(point.pixels()[4], 20);
    // Byte index of the green value in the first pixel of the second row: two pixels of four
    // bytes, plus one.
    EXPECT_EQ(point.pixels()[2 * 4 + 1], 20);
    auto smoothTex = Gradient(5, 5);
    engine::Texture2D& smooth = *smoothTex;
    ASSERT_TRUE(TextureScaleUtil::ChangeScale(&smooth, 2, 2, true));
    // ratio (5 - 1) / 2 = 2: target x 1 reads source x 2 exactly.
    EXPECT_EQ(smooth.pixels()[4], 20);
    EXPECT_EQ(smooth.pixels()[2 * 4 + 1], 20);
    // Blending between opaque pixels leaves them opaque.
    EXPECT_EQ(smooth.pixels()[3], 255);
}

TEST_F(DiagnosticsTest, RowSlicesGiveTheCallingThreadTheRest) {
    // 10 / 4 gives 2 rows for each of the first three slices, and the last takes the remaining
    // four, 6 to 10. End is the row after the last one of the slice.
    const auto slices = TextureScaleUtil::Slices(10, 4);
    ASSERT_EQ(slices.size(), 4u);
    EXPECT_EQ(slices[0].Start, 0);
    EXPECT_EQ(slices[0].End, 2);
    EXPECT_EQ(slices[2].End, 6);
    EXPECT_EQ(slices[3].Start, 6);
    EXPECT_EQ(slices[3].End, 10);
    EXPECT_EQ(TextureScaleUtil::Slices(10, 1).size(), 1u);
    // One row cannot be shared, so eight threads still give one slice.
    EXPECT_EQ(TextureScaleUtil::Slices(1, 8).size(), 1u);
}

TEST_F(DiagnosticsTest, BadSizesAndASecondRescaleAtOnceAreRefused) {
    auto tTex = Gradient(4, 4);
    engine::Texture2D& t = *tTex;
    EXPECT_FALSE(TextureScaleUtil::ChangeScale(&t, -2, 2, true));
    EXPECT_FALSE(TextureScaleUtil::ChangeScale(&t, 2, 0, true));
    EXPECT_FALSE(TextureScaleUtil::ChangeScale(nullptr, 2, 2, true));
    // A refused call leaves the texture as it was.
    EXPECT_EQ(t.width(), 4);
    EXPECT_EQ(log().Count(engine::LogType::Error, "width 가 정상적이지 않습니다."), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "height 가 정상적이지 않습니다."), 1);

    // The checks above have already run at this point. Only the part about two rescales at once is
    // skipped.
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one processor: no worker threads";
    auto bigTex = Gradient(20, 20), otherTex = Gradient(4, 4);
    engine::Texture2D &big = *bigTex, &other = *otherTex;
    // Starts as true, so the test also fails if the hook never runs.
    bool nested = true;
    // The hook is called while the first rescale is under way, which allows a second one to be
    // started at exactly that moment without timing two threads.
    const int hook = engine::Log::AddHook([&](const engine::LogEntry& e) {
        if (e.message == "Scaleing Process Begin.") nested = TextureScaleUtil::ChangeScale(&other, 2, 2, true);
    });
    EXPECT_TRUE(TextureScaleUtil::ChangeScale(&big, 10, 10, true));
    // Removed before the last rescale, which would otherwise set off the hook again.
    engine::Log::RemoveHook(hook);
    EXPECT_FALSE(nested);
    EXPECT_EQ(other.width(), 4);
    EXPECT_EQ(log().Count(engine::LogType::Error, "another rescale is running"), 1);
    // The refusal does not outlast the first rescale.
    EXPECT_TRUE(TextureScaleUtil::ChangeScale(&other, 2, 2, true)) << "the next one after it runs";
}

TEST_F(DiagnosticsTest, SortingKeepsEachSpriteWithItsNameAlsoForRepeatedNames) {
    auto& list = Make("Sprites").AddComponent<SpriteImport>();
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    // The list only refers to the sprites, which this vector owns. Comparing pointers later tells
    // apart even those that share a name.
    for (int i = 0; i < 4; ++i) sprites.push_back(engine::Sprite::Make(nullptr, engine::Rect(0, 0, float(i + 1), 1)));
    list.m_Names = {"b", "a", "b", "c"};
    for (auto& s : sprites) list.m_Sprites.emplace_back(s.get());
    EXPECT_EQ(list.GetSortSymbol(), "");
    // The first sort is ascending and the next one descending, with the symbol showing the
    // direction last used. Sprites 0 and 2, both named b, keep their order in the first: a is
    // sprite 1, then 0, then 2, then 3.
    list.Sort();
    EXPECT_EQ(list.GetSortSymbol(), " ▲");
    EXPECT_EQ(list.m_Names, (std::vector<std::string>{"a", "b", "b", "c"}));
    EXPECT_EQ(list.m_Sprites[1].Get(), sprites[0].get());
    EXPECT_EQ(list.m_Sprites[2].Get(), sprites[2].get()) << "the second b keeps its own sprite";
    list.Sort();
    EXPECT_EQ(list.GetSortSymbol(), " ▼");
    EXPECT_EQ(list.m_Names, (std::vector<std::string>{"c", "b", "b", "a"}));
    // The lookup goes by name and still finds the right sprite now that the order is reversed.
    EXPECT_EQ(list.GetSprite("a"), sprites[1].get());
    EXPECT_EQ(list.GetSprite("z"), nullptr);
}

// Builds a small project tree, in which the icon folder is found from the content folder, and
// copies the listed icon sets into an empty target.
TEST_F(DiagnosticsTest, IconSetsAreReadFromTheConfigAndCopied) {
    namespace fs = std::filesystem;
    const fs::path base = _root.parent_path() / "icons";
    // The content folder lies three levels below the folder that holds AppleIcons, and the helper
    // relies on this distance.
    const fs::path content = base / "a" / "b" / "c" / "content";
    const fs::path root = base / "a" / "AppleIcons";
    fs::create_directories(content);
    fs::create_directories(root / "Blue.appiconset");
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the helper reads it.
    std::ofstream(root / "Blue.appiconset" / "Contents.json") << "{}";
    // The blank line must be skipped. Red is listed but has no folder, so it shows up in the names
    // below and yet is not copied.
    std::ofstream(root / "IconConfig.txt") << "Blue.appiconset\n\nRed.appiconset\n";
    engine::ProjectSettings::SetContentDir(content.string());
    EXPECT_TRUE(AppleMultipleIconsHelper::UseMultipleIcons());
    // The ending of each entry is cut off and AppIcon is added at the end, though the config does
    // not list it.
    EXPECT_EQ(AppleMultipleIconsHelper::AssetNames(), "Blue Red AppIcon");
    const fs::path xcode = base / "xcode";
    AppleMultipleIconsHelper::CopyAssetsToXCode(xcode.string());
    EXPECT_TRUE(fs::is_regular_file(xcode / "Blue.appiconset" / "Contents.json"));
    EXPECT_FALSE(fs::exists(xcode / "Red.appiconset"));
}

}  // namespace
