// A player's first session as the real program runs it, read back from what the analytics
// services received: the first-open reports, hospital 1's stages, one rewarded video, the banner and one
// interstitial. Each event is expected as one unbroken run of calls at exactly the services that
// take its kind, in their fixed order, so a call at any other service breaks the run.
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

using scenarios::Json;

// Test values only: the real keys are kept out of the repository and are never logged.
const std::string kAppToken = "scenario-attribution-app-token";
const std::string kSdkKey = [] {
    std::string key = "scenario_test_mediation_key_";
    key.resize(86, 'x');  // the SDK takes 86 URL-safe base64 characters
    return key;
}();
const char* const kRewardedUnit = "scenario-rewarded-unit";
const char* const kInterstitialUnit = "scenario-interstitial-unit";

// One expected call: "<service> <call> <args as JSON>". In the args, "<any>" stands for a value
// the stand-ins choose (network names, revenue, durations).
struct Call {
    std::string service, call;
    Json args;
};
Call C(const std::string& line) {
    const auto a = line.find(' ');
    const auto b = line.find(' ', a + 1);
    return {line.substr(0, a), line.substr(a + 1, b - a - 1), Json::parse(line.substr(b + 1))};
}
using Block = std::vector<Call>;

bool Same(const Json& want, const Json& got) {
    if (want.is_string() && want.get<std::string>() == "<any>") return true;
    if (want.is_object()) {
        if (!got.is_object() || want.size() != got.size()) return false;
        auto g = got.begin();
        for (auto w = want.begin(); w != want.end(); ++w, ++g)
            if (w.key() != g.key() || !Same(w.value(), g.value())) return false;
        return true;
    }
    return want == got;
}

class FirstSessionScenarioTest : public scenarios::ScenarioFixture {
protected:
    scenarios::ScopedEnv _token{"HALVERN_ADJUST", kAppToken};
    scenarios::ScopedEnv _key{"HALVERN_MEDIATION_SDK_KEY", kSdkKey};
    scenarios::ScopedEnv _rewarded{"HALVERN_REWARDEDVIDEO_AOS", kRewardedUnit};
    scenarios::ScopedEnv _interstitial{"HALVERN_INTERSTITIAL_AOS", kInterstitialUnit};
    scenarios::ScopedEnv _banner{"HALVERN_BANNER_AOS", "scenario-banner-unit"};

    Json Run(const std::string& script) {
        // Every ad fills; interstitials from the first hospital on, 20 s apart, so one is shown
        // in the session.
        WriteFile("standins.json", R"({"ads": {"fillRate": 1}, "abTest": {"remoteValues":
            {"IS_INTERVAL": "20", "IS_START_LV": "0", "RV_MONEY_INTERVAL": "90"}}})");
        WriteFile("script.json", script);
        EXPECT_EQ(RunHospital({"--script", Path("script.json"), "--data-dir", Path("data"), "--dump", Path("end.json"),
                               "--stand-ins", Path("standins.json"), "--seed", "7"}),
                  0)
            << Stderr();
        return ReadJson("end.json");
    }
    // The calls at the analytics services, in the order they were made.
    static std::vector<Json> Analytics(const Json& dump) {
        std::vector<Json> out;
        for (auto& c : dump["services"]) {
            const std::string s = c["service"];
            if (s == "GameAnalytics" || s == "AnalyticsBackend" || s == "Attribution" || s == "ABTest") out.push_back(c);
        }
        return out;
    }
    // Where the block starts as an unbroken run at or after `from`; -1 when it does not.
    static int Find(const std::vector<Json>& calls, const Block& block, int from = 0) {
        for (int i = from; i + static_cast<int>(block.size()) <= static_cast<int>(calls.size()); ++i) {
            bool all = true;
            for (std::size_t k = 0; all && k < block.size(); ++k) {
                const Json& got = calls[i + k];
                all = got["service"] == block[k].service && got["call"] == block[k].call &&
                      Same(block[k].args, got.contains("args") ? got["args"] : Json::object());
            }
            if (all) return i;
        }
        return -1;
    }
    static std::string Show(const Block& block) {
        std::string out;
        for (auto& c : block) out += "\n  " + c.service + " " + c.call + " " + c.args.dump();
        return out;
    }
    static std::string Placement(const Json& dump, const char* kind) {
        for (auto& c : dump["services"])
            if (c["service"] == "AdMediation" && c["call"] == "Show" && c["args"]["kind"] == kind) return c["args"]["placement"];
        ADD_FAILURE() << "no " << kind << " was shown";
        return "";
    }
    static std::string Version() {
        std::ifstream in(std::string(SCENARIO_DIR) + "/../../content/project.json");
        return Json::parse(in)["version"];
    }
};

Block StageStart(const std::string& stage) {
    return {C(R"(GameAnalytics AddProgressionEvent {"status":"Start","progression01":")" + stage + R"("})"),
            C(R"(AnalyticsBackend LogEvent {"name":"level_start","params":{"stage_id":")" + stage + R"("}})"),
            C(R"(ABTest ProgressionEvent {"type":"Started","environment":"world_0","stage":")" + stage + R"("})")};
}
Block FunnelStep(const std::string& name) {
    return {C(R"(GameAnalytics AddDesignEvent {"eventName":")" + name + R"("})"), C(R"(ABTest CustomEvent {"name":")" + name + R"("})")};
}

Block RewardBlock(const std::string& rv) {
    return {C(R"(AnalyticsBackend LogEvent {"name":"ad_rewarded","params":{"action":"click","placement":")" + rv + R"(","is_first":0}})"),
            C(R"(GameAnalytics StopTimer {"key":")" + rv + R"(","duration":"<any>"})"),
            C(R"(GameAnalytics AddAdEvent {"action":"RewardReceived","type":"RewardedVideo","sdk":"applovin","placement":")" + rv +
              R"(","duration":"<any>"})"),
            C(R"(ABTest TrackAdEvent {"type":"Reward","location":")" + rv + R"("})"),
            C(R"(ABTest CustomEvent {"name":"ad_rv","params":{"action":"Complete","placement":")" + rv + R"("}})")};
}

// An ad's paid revenue: the backend's impression, attribution's revenue and the A/B service's event `abEvent`.
Block RevenueBlock(const std::string& unit, const std::string& placement, const std::string& abEvent) {
    return {C(R"(AnalyticsBackend LogEvent {"name":"ad_impression","params":{"ad_platform":"applovin","ad_source":"<any>","ad_unit_name":")" +
              unit + R"(","ad_format":"<any>","currency":"USD","value":"<any>","revenue":"<any>"}})"),
            C(R"(Attribution TrackAdRevenue {"source":"applovin_max_sdk","revenue":"<any>","currency":"USD","network":"<any>","unit":")" + unit +
              R"(","placement":")" + placement + R"(","started":true})"),
            C(R"(ABTest CustomEvent {"name":")" + abEvent +
              R"(","params":{"action":"RevenuePaid","network_name":"<any>","network_placement":"<any>","placement":")" + placement +
              R"(","revenue":"<any>","unit_id":")" + unit + R"("}})")};
}

TEST_F(FirstSessionScenarioTest, EachEventOfAFirstSessionReachesExactlyTheServicesThatTakeItsKind) {
    // Money from the start, so the pads up to the second bed, where the ads begin, are bought in
    // one session; the star level the first bed reaches is doubled by a rewarded video.
    const Json dump = Run(std::string(R"([{"set_prefs": {"Money": 1000.5}}, )") + kBoot + R"(, {"run": 1},
        {"walk_to": "StartMoney/MoneyZone", "timeout": 15}, {"run": 3},
        {"walk_to": "ReceptionUnlock/Pad", "timeout": 20}, {"run": 5.5},
        {"walk_to": "Bed1Unlock/Pad", "timeout": 20}, {"run": 7},
        {"tap": "MainCanvas/StarReward/Watch"}, {"run": 8},
        {"walk_to": "ChairsUnlock/Pad", "timeout": 20}, {"run": 5},
        {"walk_to": "Bed2Unlock/Pad", "timeout": 20}, {"run": 35},
        {"complete_stage": 1002, "score": 3}, {"complete_stage": 1001}, {"quit": true}])");
    for (auto& line : dump["log"]) ADD_FAILURE() << line.dump();
    const std::string text = dump.dump() + Stderr();
    EXPECT_EQ(text.find(kSdkKey), std::string::npos) << "the mediation key is logged";
    EXPECT_EQ(text.find(kAppToken), std::string::npos) << "the attribution token is logged";

    const auto calls = Analytics(dump);
    const std::string rv = Placement(dump, "rewarded");
    const std::string is = Placement(dump, "interstitial");
    const std::vector<std::pair<const char*, Block>> expected = {
        {"the fan-out starts the game-analytics SDK, a first version reports NEW",
         {C(R"(GameAnalytics SetBuild {"build":")" + Version() + R"("})"), C(R"(GameAnalytics Initialize {})"),
          C(R"(GameAnalytics SubscribeMaxImpressions {})"), C(R"(GameAnalytics SetCustomDimension01 {"value":"NEW"})")}},
        // The consent procedure's first step comes before the start-up's analytics step: it builds
        // the fan-out on the spot and is delivered.
        {"consent funnel step", FunnelStep("Normal:ump_0100_call_init:Start")},
        {"attribution starts", {C(R"(Attribution Start {"environment":"production","hasAppToken":true})")}},
        {"attribution first open, once attribution has started", {C(R"(Attribution TrackEvent {"token":"fopen1","started":true})")}},
        {"funnel: first open", FunnelStep("Tutorial:firstopen:Open")},
        // No attribution token and no auto-funnel step for stages above 5.
        {"stage 1001 start", StageStart("stage_1001")},
        {"funnel: start", FunnelStep("Tutorial:start:Start")},
        {"stage 1002 start", StageStart("stage_1002")},
        // The ad helper and the mediation adapter each report a rewarded show and its reward.
        {"rewarded show (helper)",
         {C(R"(AnalyticsBackend LogEvent {"name":"ad_rewarded","params":{"action":"show","placement":")" + rv + R"(","is_first":1}})"),
          C(R"(GameAnalytics StartTimer {"key":")" + rv + R"("})"),
          C(R"(GameAnalytics AddAdEvent {"action":"Show","type":"RewardedVideo","sdk":"applovin","placement":")" + rv + R"("})"),
          C(R"(Attribution TrackEvent {"token":"aia001","started":true})"),
          C(R"(Attribution TrackEvent {"token":"air001","started":true})"),
          C(R"(ABTest CustomEvent {"name":"ad_rv","params":{"action":"Show","placement":")" + rv + R"("}})")}},
        {"rewarded show (adapter): second impression, no milestone token for 2",
         {C(R"(AnalyticsBackend LogEvent {"name":"ad_rewarded","params":{"action":"show","placement":")" + rv + R"(","is_first":0}})"),
          C(R"(GameAnalytics StartTimer {"key":")" + rv + R"("})"),
          C(R"(GameAnalytics AddAdEvent {"action":"Show","type":"RewardedVideo","sdk":"applovin","placement":")" + rv + R"("})"),
          C(R"(ABTest CustomEvent {"name":"ad_rv","params":{"action":"Show","placement":")" + rv + R"("}})")}},
        {"rewarded revenue: no game-analytics event",
         RevenueBlock(kRewardedUnit, rv, "ad_rv")},
        {"rewarded reward (adapter): the backend hears a click, attribution nothing", RewardBlock(rv)},
        {"rewarded reward (helper): the timer has already stopped", RewardBlock(rv)},
        // The banner was created when the hospital loaded, so the adapter reports no show of its own.
        {"banner shown with the second bed: the game's ad event only", {C(R"(ABTest CustomEvent {"name":"ad","value":"type=2;location=1"})")}},
        {"interstitial prompt: backend and A/B service only",
         {C(R"(AnalyticsBackend LogEvent {"name":"ad_interstitial","params":{"action":"prompt","placement":")" + is + R"(","is_first":1}})"),
          C(R"(ABTest CustomEvent {"name":"ad_is","params":{"action":"Prompt","placement":")" + is + R"("}})")}},
        {"interstitial start",
         {C(R"(AnalyticsBackend LogEvent {"name":"ad_interstitial","params":{"action":"start","placement":")" + is + R"(","is_first":1}})"),
          C(R"(ABTest CustomEvent {"name":"ad_is","params":{"action":"Start","placement":")" + is + R"("}})")}},
        {"interstitial revenue", RevenueBlock(kInterstitialUnit, is, "ad_is")},
        {"custom event: backend and A/B service",
         {C(R"(AnalyticsBackend LogEvent {"name":"ADFN_ISC_E","params":{}})"), C(R"(ABTest CustomEvent {"name":"ADFN_ISC_E","params":{}})")}},
        {"interstitial show: the third impression of all kinds, the first interstitial",
         {C(R"(GameAnalytics AddAdEvent {"action":"Show","type":"Interstitial","sdk":"applovin","placement":")" + is + R"("})"),
          C(R"(AnalyticsBackend LogEvent {"name":"ad_interstitial","params":{"action":"complete","placement":")" + is + R"(","is_first":1}})"),
          C(R"(Attribution TrackEvent {"token":"aia003","started":true})"),
          C(R"(Attribution TrackEvent {"token":"aii001","started":true})"),
          C(R"(ABTest TrackAdEvent {"type":"Interstitial","location":")" + is + R"("})"),
          C(R"(ABTest CustomEvent {"name":"ad_is","params":{"action":"Show","placement":")" + is + R"("}})")}},
        {"stage 1002 end: time spent since its start",
         {C(R"(GameAnalytics AddProgressionEvent {"status":"Complete","progression01":"stage_1002","score":3})"),
          C(R"(AnalyticsBackend LogEvent {"name":"level_end","params":{"success":1,"fail":0,"stage_id":"stage_1002","timespent":"<any>"}})"),
          C(R"(ABTest ProgressionEvent {"type":"Completed","environment":"world_0","stage":"stage_1002","value":"3"})")}},
        {"stage 1001 end: not the last stage started, so no time spent",
         {C(R"(GameAnalytics AddProgressionEvent {"status":"Complete","progression01":"stage_1001","score":0})"),
          C(R"(AnalyticsBackend LogEvent {"name":"level_end","params":{"success":1,"fail":0,"stage_id":"stage_1001"}})"),
          C(R"(ABTest ProgressionEvent {"type":"Completed","environment":"world_0","stage":"stage_1001","value":"0"})")}},
    };
    auto blockOf = [&](const std::string& what) -> const Block& {
        for (auto& [w, b] : expected)
            if (what == w) return b;
        throw std::logic_error("no block " + what);
    };
    int at = 0;
    for (const auto& [what, block] : expected) {
        const int found = Find(calls, block, at);
        if (found < 0) {
            ADD_FAILURE() << what << ": not found after call " << at << " of the analytics calls:" << Show(block);
            continue;
        }
        at = found + static_cast<int>(block.size());
    }

    // The banner comes up once, when the second bed is bought.
    int bed2 = -1, banner = -1, banners = 0;
    for (std::size_t i = 0; i < dump["services"].size(); ++i) {
        const Json& c = dump["services"][i];
        if (c["call"] == "CustomEvent" && c["args"]["name"] == "transactionSpend" &&
            c["args"]["value"].get<std::string>().find("transactionSystem=Bed2") != std::string::npos)
            bed2 = static_cast<int>(i);
        if (c["service"] == "AdMediation" && c["call"] == "ShowView" && c["args"]["kind"] == "banner") {
            banner = static_cast<int>(i);
            ++banners;
        }
    }
    ASSERT_GE(bed2, 0);
    EXPECT_EQ(banners, 1);
    EXPECT_GT(banner, bed2);

    // The first rewarded reward carries the time from the show to the close of the ad (5 s).
    const int reward = Find(calls, blockOf("rewarded reward (adapter): the backend hears a click, attribution nothing"));
    ASSERT_GE(reward, 0);
    EXPECT_GE(calls[reward + 1]["args"]["duration"].get<double>(), 5000);
    const int end = Find(calls, blockOf("stage 1002 end: time spent since its start"));
    ASSERT_GE(end, 0);
    EXPECT_GT(calls[end + 1]["args"]["params"]["timespent"].get<double>(), 0);
}

TEST_F(FirstSessionScenarioTest, EventsRaisedBeforeTheFanOutIsReadyAreDeliveredOnceAndFirstOpenOncePerInstall) {
    const Json first = Run(R"([{"run": 8}, {"quit": true}])");
    const auto calls = Analytics(first);
    auto count = [](const std::vector<Json>& in, const std::string& service, const std::string& call, const std::string& key,
                    const std::string& value) {
        int n = 0;
        for (auto& c : in)
            n += c["service"] == service && c["call"] == call && c.contains("args") && c["args"].contains(key) &&
                 c["args"][key] == value;
        return n;
    };
    // The consent steps raised before the start-up's analytics step: each exactly once at each
    // service of the funnel kind, and one initialisation for all of them.
    int consentSteps = 0;
    int initialise = -1;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Json& c = calls[i];
        if (c["call"] == "Initialize" && c["service"] == "GameAnalytics") {
            EXPECT_EQ(initialise, -1) << "initialised twice";
            initialise = static_cast<int>(i);
        }
        if (c["call"] != "AddDesignEvent") continue;
        const std::string name = c["args"]["eventName"];
        if (name.rfind("Normal:ump_", 0) != 0) continue;
        ++consentSteps;
        EXPECT_GT(static_cast<int>(i), initialise) << name;
        EXPECT_EQ(count(calls, "GameAnalytics", "AddDesignEvent", "eventName", name), 1) << name;
        EXPECT_EQ(count(calls, "ABTest", "CustomEvent", "name", name), 1) << name;
        EXPECT_EQ(count(calls, "AnalyticsBackend", "LogEvent", "name", name), 0) << name;
    }
    EXPECT_GE(consentSteps, 5);
    EXPECT_EQ(count(calls, "Attribution", "TrackEvent", "token", "fopen1"), 1);
    EXPECT_EQ(count(calls, "GameAnalytics", "AddDesignEvent", "eventName", "Tutorial:firstopen:Open"), 1);

    const Json second = Run(R"([{"run": 8}, {"quit": true}])");
    const auto again = Analytics(second);
    EXPECT_EQ(count(again, "Attribution", "Start", "environment", "production"), 1);
    EXPECT_EQ(count(again, "Attribution", "TrackEvent", "token", "fopen1"), 0);
    EXPECT_EQ(count(again, "GameAnalytics", "AddDesignEvent", "eventName", "Tutorial:firstopen:Open"), 0);
    EXPECT_EQ(count(again, "GameAnalytics", "AddProgressionEvent", "progression01", "stage_1001"), 0);
    EXPECT_EQ(count(again, "GameAnalytics", "SetCustomDimension01", "value", "NEW"), 1) << "the same version as the first run";
}

}  // namespace
