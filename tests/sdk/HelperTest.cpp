/*
 * Runs the table loader from start to finish, first on resource files and then against a local
 * HTTP server. A versions object maps table names to numbers; the loader fetches each table's
 * text, hands it to the parser given at Init, and reports one bool through a callback. Init must
 * come before a load, and the last one wins. A recording parser, the row tables and the log show
 * what happened. The server tests add a listening thread, so what it records is shared under a
 * mutex.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "sdk/HalvernRegistration.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/Helper.h"
#include "sdk/foundation/statics/RemoteConfig.h"
#include "sdk/foundation/statics/StringExtension.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using Halvern::Statics::DataBase;
using Halvern::Statics::Helper;
using Halvern::Statics::RemoteConfig;
using Halvern::Statics::StringExtension;

// Parses "RemoteConfig" as the game's parser does and records every table it is handed.
class RecordingParser : public Halvern::Statics::IParser {
public:
    // The name is recorded whatever the table, but only RemoteConfig fills rows; others, such as
    // Locale, are seen and dropped.
    void ParseStatic(const std::string& key, const std::string& jsonString) override {
        seen.push_back(key);
        if (key == "RemoteConfig") DataBase::Parse<RemoteConfig>(jsonString);
    }
    std::vector<std::string> seen;
};

// A header and two rows. The 45 serves as a marker that this text, and not some default, reached
// the rows.
const char* kTable = R"([{"key":""}, {"key":"IS_ON","value":"1"}, {"key":"IS_INTERVAL","value":"45"}])";

class HelperTest : public sdk_testing::ResourceWorld {
protected:
    // The base must run first because it creates the resource folder. Each test then gets a fresh
    // parser, so the names recorded come from that test alone.
    void SetUp() override {
        ResourceWorld::SetUp();
        Halvern::RegisterHalvernTypes();
        parser = std::make_shared<RecordingParser>();
        Helper::Init(parser);
    }
    // Runs Load and returns what it called back with.
    std::optional<bool> Load() {
        // Starts empty, so a callback that never ran differs from one that reported false. The
        // value is returned right after Load, so the callback has to run before Load returns.
        std::optional<bool> got;
        Helper::Load([&](bool ok) { got = ok; });
        return got;
    }
    std::shared_ptr<RecordingParser> parser;
};

TEST_F(HelperTest, LoadsTheContentTables) {
    // Replaces the temporary folder from SetUp with the real content, so this test checks the
    // shipped tables.
    engine::Resources::SetRoot(HOSPITAL_CONTENT_DIR "/resources");
    EXPECT_EQ(Load(), true);
    EXPECT_EQ(parser->seen, std::vector<std::string>{"RemoteConfig"});
    for (const char* key : {"IS_ON", "IS_START_LV", "IS_INTERVAL", "IS_N_SECSHOW", "SPEED_PL", "SPEED_ST",
                            "RV_SPEED_INTERVAL", "RV_MONEY_INTERVAL", "UPGRADE_ENABLED", "ADS_NR", "AO_MV", "USPATH_A"})
        EXPECT_TRUE(DataBase::ContainsKey<RemoteConfig>(key)) << key;
    EXPECT_EQ(StringExtension::RemoteConfigToInt(RemoteConfig::IS_ON), 1);
    EXPECT_GT(StringExtension::RemoteConfigToInt(RemoteConfig::IS_INTERVAL), 0);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(HelperTest, EveryNamedTableGoesToTheParserInOrder) {
    // The number picks the file: RemoteConfig with 3 is read from RemoteConfig_3.txt. The order of
    // names here is also the order in which the parser gets the tables.
    Write("text/statics/versions.txt", R"({"RemoteConfig": 3, "Locale": 1})");
    Write("text/statics/RemoteConfig_3.txt", kTable);
    Write("text/statics/Locale_1.txt", R"([{"key":""}, {"key":"hello","value":"x"}])");
    EXPECT_EQ(Load(), true);
    EXPECT_EQ(parser->seen, (std::vector<std::string>{"RemoteConfig", "Locale"}));
    EXPECT_EQ(DataBase::GetKeys<RemoteConfig>(), (std::vector<std::string>{"IS_ON", "IS_INTERVAL"}));
    // The versions are written back from the parsed object, so the spaces of the file are gone.
    EXPECT_EQ(Helper::staticVersions(), R"({"RemoteConfig":3,"Locale":1})");
}

TEST_F(HelperTest, AVersionThatIsNotANumberMeansVersionZero) {
    // "x" can't be read as a number and counts as 0, which is why the table file below ends in _0.
    Write("text/statics/versions.txt", R"({"RemoteConfig": "x"})");
    Write("text/statics/RemoteConfig_0.txt", kTable);
    EXPECT_EQ(Load(), true);
    EXPECT_EQ(StringExtension::RemoteConfigToInt("IS_INTERVAL"), 45);
}

TEST_F(HelperTest, FailuresAreReportedAndTheOtherTablesStillLoad) {
    // Only the versions resource decides the outcome; a table that cannot be loaded is logged.
    struct Case {
        const char* versions;  // nullptr: no versions resource
        // Names the parser must have received, in order; a table that failed to load never reaches
        // it.
        std::vector<std::string> parsed;
        // Whether the IS_ON row must exist afterwards.
        bool rows;
        // The expected callback value. It is true even for a lone missing table, because the
        // versions object itself was readable.
        bool ok;
    } cases[] = {
        {nullptr, {}, false, false},
        {"[1, 2]", {}, false, false},
        {"{broken", {}, false, false},
        {R"({"Missing": 1, "RemoteConfig": 3})", {"RemoteConfig"}, true, true},
        {R"({"RemoteConfig": 3, "Missing": 1})", {"RemoteConfig"}, true, true},
        {R"({"Missing": 1})", {}, false, true},
        {R"({"../RemoteConfig_3": 1, "RemoteConfig": 3})", {"RemoteConfig"}, true, true},
    };
    for (const auto& c : cases) {
        // Drops rows left by the previous case, which could otherwise satisfy the row check. It
        // also clears the loader's parser, so Init has to follow.
        engine::Statics::ResetAll();
        engine::Resources::SetRoot(_root.string());
        // Removes the previous case's files, so that no old versions file decides the next case.
        std::filesystem::remove_all(_root / "text");
        Write("text/statics/RemoteConfig_3.txt", kTable);
        if (c.versions) Write("text/statics/versions.txt", c.versions);
        parser = std::make_shared<RecordingParser>();
        Helper::Init(parser);
        log().Clear();
        EXPECT_EQ(Load(), c.ok) << (c.versions ? c.versions : "none");
        EXPECT_EQ(parser->seen, c.parsed);
        EXPECT_EQ(DataBase::ContainsKey<RemoteConfig>("IS_ON"), c.rows);
        // Each case fails in exactly one way, so one error is expected even where the load reports
        // true.
        EXPECT_EQ(log().Count(engine::LogType::Error), 1);
        if (c.ok) {
            // The third character tells the two kinds of case apart: the text {"../RemoteConfig_3"
            // has a dot there, {"Missing" an M. The null case never gets here, because its
            // expected outcome is false.
            const std::string missing = c.versions[2] == '.' ? "refused table name" : "missing table Missing version 1";
            EXPECT_EQ(log().Count(engine::LogType::Error, missing), 1);
        }
    }
}

TEST_F(HelperTest, TheLastInitDecidesTheParser) {
    Write("text/statics/versions.txt", R"({"RemoteConfig": 3})");
    Write("text/statics/RemoteConfig_3.txt", kTable);
    auto second = std::make_shared<RecordingParser>();
    Helper::Init(second);
    EXPECT_EQ(Load(), true);
    EXPECT_TRUE(parser->seen.empty());
    EXPECT_EQ(second->seen, std::vector<std::string>{"RemoteConfig"});
}

TEST_F(HelperTest, LoadWithoutInitCallsBackFalse) {
    // Undoes the Init done in SetUp, leaving the loader without a parser.
    engine::Statics::ResetAll();
    EXPECT_EQ(Load(), false);
}

// ---- The server routine, against a local server ------------------------------------------

class ServerLoadTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        // The code "qa" becomes the last part of the base address, so the routes in these tests
        // start with /statics/qa.
        Write("Halvern/BuildSetting.json", R"({"type": "Halvern.BuildSetting", "fields": {"_code": "qa"}})");
        // Sees each request before routing, including those no route answers, so Asked also shows
        // attempts that fail. Returning Unhandled lets normal routing go on. It runs on the
        // server's threads, hence the lock.
        server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            std::lock_guard<std::mutex> lock(mutex);
            asked.push_back(req.path);
            return httplib::Server::HandlerResponse::Unhandled;
        });
        // Binding to a free port before the thread starts makes the number known here, in time for
        // the address below.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // Listening blocks until the server is stopped, so it needs its own thread. The wait after
        // it keeps a test from sending requests too early.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        host = std::make_unique<sdk_testing::ScopedEnv>("HALVERN_FIREBASE_HOST", "http://127.0.0.1:" + std::to_string(port));
    }
    void TearDown() override {
        // Stopping makes the listening call return; joining first would wait forever. The joinable
        // check covers a SetUp that ended before the thread was started.
        server.stop();
        if (thread.joinable()) thread.join();
        // Destroying the object puts the environment variable back as it was.
        host.reset();
        HelperTest::TearDown();
    }
    // Starts the routine and steps frames (of dt) until it calls back or the frames run out.
    std::optional<bool> RunServerLoad(double dt = 1.0 / 60.0, int maxFrames = 2000) {
        std::optional<bool> got;
        world().routines().Start(world().AppHost(), Helper::singleton()->Co_LoadFromServer([&](bool ok) { got = ok; }));
        for (int i = 0; i < maxFrames && !got; ++i) {
            Step(1, dt);
            // Game time moves by dt per step, but the server answers in real time, so each frame
            // sleeps briefly to let it work. With the defaults the loop covers about 33 seconds of
            // game time.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return got;
    }
    std::vector<std::string> Asked() {
        // Returns a copy made under the lock, since the server thread may still be adding to the
        // list.
        std::lock_guard<std::mutex> lock(mutex);
        return asked;
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::vector<std::string> asked;
    std::unique_ptr<sdk_testing::ScopedEnv> host;
};

TEST_F(ServerLoadTest, ServerVersionsDecideAndPackedTablesAreNotDownloaded) {
    // The server asks for Locale 2 and this file is that version, so no download is needed.
    // RemoteConfig 7 has no such file and must come from the server.
    Write("text/statics/Locale_2.txt", R"([{"key":""}, {"key":"a","value":"b"}])");
    const std::string versions = R"({"RemoteConfig": 7, "Locale": 2})";
    server.Get("/statics/qa/versions.json", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(versions, "application/json");
    });
    server.Get("/statics/qa/RemoteConfig/data.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kTable, "application/json");
    });
    EXPECT_EQ(Helper::URL(), "http://127.0.0.1:" + std::to_string(port) + "/statics/qa");
    EXPECT_EQ(RunServerLoad(), true);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"/statics/qa/versions.json", "/statics/qa/RemoteConfig/data.json"}));
    // The packed table and the downloaded one still reach the parser in the order of the versions
    // object.
    EXPECT_EQ(parser->seen, (std::vector<std::string>{"RemoteConfig", "Locale"}));
    EXPECT_EQ(StringExtension::RemoteConfigToInt("IS_INTERVAL"), 45);
    const std::string saved = engine::Paths::Combine(dataDir(), "versions.txt");
    // The saved file holds the server's text unchanged, spaces included, while the versions
    // reported by the loader are compact.
    EXPECT_EQ(engine::Files::ReadAll(saved), versions);
    EXPECT_TRUE(log().Contains("path " + saved));
    EXPECT_EQ(Helper::staticVersions(), R"({"RemoteConfig":7,"Locale":2})");
}

TEST_F(ServerLoadTest, AFailedVersionsDownloadFallsBackToResources) {
    Write("text/statics/versions.txt", R"({"RemoteConfig": 3})");
    Write("text/statics/RemoteConfig_3.txt", kTable);
    server.Get("/statics/qa/versions.json", [](const httplib::Request&, httplib::Response& res) {
        // The body is valid JSON, so only the status can cause the refusal. Had it been used, the
        // loader would have looked for version 9 instead of the packed 3.
        res.status = 500;
        res.set_content(R"({"RemoteConfig": 9})", "application/json");
    });
    EXPECT_EQ(RunServerLoad(), true);
    EXPECT_EQ(StringExtension::RemoteConfigToInt("IS_ON"), 1);
    // A failed download must leave no versions file behind.
    EXPECT_FALSE(engine::Files::Exists(engine::Paths::Combine(dataDir(), "versions.txt")));
}

TEST_F(ServerLoadTest, FailedSlowAndRefusedTablesMakeTheOutcomeFalse) {
    server.Get("/statics/qa/versions.json", [](const httplib::Request&, httplib::Response& res) {
        // RemoteConfig comes last on purpose: it must still load after one missing, one refused
        // and one slow table. The refused name contains an encoded slash, and the check on the
        // requested paths shows that it never reaches the server.
        res.set_content(R"({"Gone": 1, "..%2Fsecret": 1, "Slow": 1, "RemoteConfig": 1})", "application/json");
    });
    server.Get("/statics/qa/RemoteConfig/data.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kTable, "application/json");
    });
    server.Get("/statics/qa/Slow/data.json", [](const httplib::Request&, httplib::Response& res) {
        // The delay is real time. At 2 ms or more per frame, 1500 ms allows at most 750 frames, or
        // about 187 seconds of game time at 0.25 each.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content(kTable, "application/json");
    });
    // Big frames spend the download budget long before the slow answer comes.
    EXPECT_EQ(RunServerLoad(0.25), false);
    EXPECT_EQ(parser->seen, std::vector<std::string>{"RemoteConfig"});  // no error page, no late table
    EXPECT_EQ(StringExtension::RemoteConfigToInt("IS_ON"), 1);
    for (const auto& path : Asked()) EXPECT_EQ(path.find("secret"), std::string::npos) << path;
    EXPECT_EQ(log().Count(engine::LogType::Error, "Gone"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "Slow"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "refused table name"), 1);
}

}  // namespace
