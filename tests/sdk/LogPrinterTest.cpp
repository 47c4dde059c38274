/*
 * Checks the log lines written by a two-level logger. A class logger hands out one function logger
 * per function name, and both write through the engine log with a prefix built from the two names.
 * Step calls add a word such as BEGIN or CALL and join any details with a bar. Enabling is a state
 * of the class logger that its function loggers obey, so switching it off silences those handed
 * out earlier too. The tests read the result back from the world's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/WorldFixture.h"
#include "sdk/foundation/log/FuncLogPrinter.h"
#include "sdk/foundation/log/LogClassPrinter.h"

namespace {

using engine::LogType;
using Halvern::Util::FuncLogPrinter;
using Halvern::Util::LogClassPrinter;

class LogPrinterTest : public engine::testing::World {
protected:
    // Every line written, as "<level>: <text>".
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const auto& e : log().Entries()) out.push_back(std::string(engine::LogTypeName(e.type)) + ": " + e.message);
        return out;
    }
    // Builds an expected line in the same form as Lines, so the level name is taken from the
    // engine and not spelled out in each test.
    static std::string Info(const std::string& s) { return std::string(engine::LogTypeName(LogType::Log)) + ": " + s; }
};

TEST_F(LogPrinterTest, StepsWriteWholeLinesAtInfoLevel) {
    LogClassPrinter interstitial("AdsHelper.Interstitial", "ff6347");
    // Two function loggers from one class logger are used in turn, to show that each line carries
    // the prefix of the logger that wrote it.
    FuncLogPrinter& show = interstitial.GetFuncPrinter("Show");
    FuncLogPrinter& inner = interstitial.GetFuncPrinter("_ShowInterstitial");
    show.Begin("placement: Reception");
    // Without a detail the line ends after the step word; no bar is left hanging.
    show.Begin();
    inner.Call("AdManager.ShowInterstitialByCondition");
    inner.Call("AdManager.ShowInterstitialByCondition", "x");
    inner.Callback("Init");
    inner.Callback("Init", "ok");
    show.Proc("a");
    show.Stop("has no ads");
    show.End();
    // Free text gets the prefix but no step word.
    show.Log("free text");

    const std::string p = "[Halvern.AdsHelper.Interstitial.Show] ";
    const std::string q = "[Halvern.AdsHelper.Interstitial._ShowInterstitial] ";
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           Info(p + "BEGIN | placement: Reception"),
                           Info(p + "BEGIN"),
                           Info(q + "CALL | AdManager.ShowInterstitialByCondition"),
                           Info(q + "CALL | AdManager.ShowInterstitialByCondition | x"),
                           Info(q + "CALLBACK | Init"),
                           Info(q + "CALLBACK | Init | ok"),
                           Info(p + "PROC | a"),
                           Info(p + "STOP | has no ads"),
                           Info(p + "END"),
                           Info(p + "free text"),
                       }));
}

TEST_F(LogPrinterTest, WarningAndErrorKeepTheTextAndTheirLevel) {
    LogClassPrinter ump("UMPHelper", "#9932cc");
    auto& f = ump.GetFuncPrinter("Show");
    f.Warning("careful");
    f.Error("Failed to load or show consent form");
    // Logging on the class logger with a function name gives the same prefix as going through a
    // function logger.
    ump.Log("Direct", "x");
    // Stops the test if a line is missing, since the entries are then read by index.
    ASSERT_EQ(log().Entries().size(), 3u);
    EXPECT_EQ(log().Entries()[0].type, LogType::Warning);
    // The level is kept in the entry's type, not in the text: only the prefix is added, with
    // neither a step word nor the colour.
    EXPECT_EQ(log().Entries()[0].message, "[Halvern.UMPHelper.Show] careful");
    EXPECT_EQ(log().Entries()[1].type, LogType::Error);
    EXPECT_EQ(log().Entries()[1].message, "[Halvern.UMPHelper.Show] Failed to load or show consent form");
    EXPECT_EQ(log().Entries()[2].message, "[Halvern.UMPHelper.Direct] x");
}

TEST_F(LogPrinterTest, ColourGetsItsHashOnce) {
    // The hash is added when it is missing, and on the next line an existing one is not doubled.
    EXPECT_EQ(LogClassPrinter("A", "ff6347").ColorHex(), "#ff6347");
    EXPECT_EQ(LogClassPrinter("A", "#9932cc").ColorHex(), "#9932cc");
    // A new class logger is enabled without any call to SetEnable.
    EXPECT_TRUE(LogClassPrinter("A", "#ffebcd").Enable());
}

TEST_F(LogPrinterTest, FunctionLoggersAreCachedPerClassLogger) {
    LogClassPrinter a("AdController", "#ffebcd"), b("ByteBrewABTestHelper", "#ee82ee");
    // Comparing addresses shows that the second request returns the stored object and not an equal
    // new one.
    EXPECT_EQ(&a.GetFuncPrinter("Show"), &a.GetFuncPrinter("Show"));
    // The same function name under another class logger must be a separate object; sharing one
    // would put the wrong class in the prefix.
    EXPECT_NE(&a.GetFuncPrinter("Show"), &b.GetFuncPrinter("Show"));
    b.GetFuncPrinter("Show").Begin();
    EXPECT_TRUE(log().Contains("[Halvern.ByteBrewABTestHelper.Show] BEGIN"));
}

TEST_F(LogPrinterTest, DisabledClassLoggerWritesNothingUntilEnabledAgain) {
    LogClassPrinter c("AdController", "#ffebcd");
    // Fetched before the switch-off on purpose: the logger must look at the class logger's state
    // when it writes, not when it is created.
    auto& f = c.GetFuncPrinter("ShowInterstitial");
    c.SetEnable(false);
    f.Begin("x");
    f.Call("y");
    // Errors are silenced as well; the switch makes no exception for the level.
    f.Error("z");
    c.Warning("ShowInterstitial", "w");
    EXPECT_TRUE(log().Entries().empty());
    c.SetEnable(true);
    f.End();
    // Comparing the whole log shows that the muted lines were dropped and not held back for later.
    EXPECT_EQ(Lines(), std::vector<std::string>{Info("[Halvern.AdController.ShowInterstitial] END")});
}

TEST_F(LogPrinterTest, OrphanFunctionLoggerAndEmptyTagsAreSafe) {
    // A function logger made on its own has no class logger behind it, so its calls write nothing,
    // errors included.
    FuncLogPrinter orphan;
    orphan.Begin("x");
    orphan.Error("y");
    EXPECT_TRUE(log().Entries().empty());

    LogClassPrinter empty("", "0");
    // With both names empty the dots remain, giving "[Halvern..]", and the space after the prefix
    // stays even without text.
    empty.GetFuncPrinter("").Log();
    EXPECT_EQ(Lines(), std::vector<std::string>{Info("[Halvern..] ")});
}

}  // namespace
