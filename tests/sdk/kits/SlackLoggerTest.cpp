#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Json.h"
#include "engine/scene/ProjectSettings.h"
#include "sdk/HalvernRegistration.h"
#include "sdk/foundation/diagnostics/SlackLogger.h"
#include "sdk/services/app/App.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using Halvern::SlackLogger;
using sdk_testing::ScopedEnv;

const char* kToken = "xoxb-1234567890123-1234567890123-abcdefghijklmnopqrstuvwx";

struct Call {
    std::string path;
    std::map<std::string, std::string> fields;
    std::string fileName, fileType, body;
};

class SlackLoggerTest : public sdk_testing::ResourceWorld {
protected:
    void SetUp() override {
        ResourceWorld::SetUp();
        Halvern::RegisterHalvernTypes();
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        host = "http://127.0.0.1:" + std::to_string(port);
        auto record = [this](const httplib::Request& req, httplib::Response& res) {
            Call c{req.path, {}, "", "", req.body};
            for (const auto& [name, file] : req.files) {
                c.fields[name] = file.content;
                if (!file.filename.empty()) c.fileName = file.filename, c.fileType = file.content_type;
            }
            for (const auto& [name, value] : req.params) c.fields[name] = value;
            std::lock_guard<std::mutex> lock(mutex);
            calls.push_back(c);
            answer(c, res);
        };
        server.Post("/api/chat.postMessage", record);
        server.Post("/api/files.upload", record);
        server.Put(R"(/db/error_log/.*)", record);
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::ProjectSettings::Get().platform = "Android";
    }
    void TearDown() override {
        server.stop();
        if (thread.joinable()) thread.join();
        ResourceWorld::TearDown();
    }
    void Settings(bool dev, bool deployAll = false, const std::string& excluded = "ignorable") {
        Write("Halvern/BuildSetting.json", std::string(R"({"type": "Halvern.BuildSetting", "fields": {"_dev": )") +
                                               (dev ? "true" : "false") + R"(, "_code": "hosp", "_developerId": "U42", "_slack": "C9", "_isDeployAll": )" +
                                               (deployAll ? "true" : "false") + R"(, "_errorExcludedWord": ")" + excluded + R"("}})");

    }
    // Steps frames (real time passing for the requests) until the report's routine wrote its last line.
    void RunReports() {
        for (int i = 0; i < 2000; ++i) {
            Step(1, 0.1);
            if (log().Count(engine::LogType::Log, "SEND_TO_SLACK] End") + log().Count(engine::LogType::Log, "Failed") >=
                expectedEnds)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Step(3, 0.1);
    }
    std::vector<Call> Calls(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Call> out;
        for (auto& c : calls)
            if (c.path.rfind(path, 0) == 0) out.push_back(c);
        return out;
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::string host;
    std::mutex mutex;
    std::vector<Call> calls;
    int expectedEnds = 1;
    std::function<void(const Call&, httplib::Response&)> answer = [](const Call& c, httplib::Response& res) {
        res.set_content(c.fields.count("thread_ts") ? R"({"ok": true, "ts": "222.2"})" : R"({"ok": true, "ts": "111.1"})",
                        "application/json");
    };
    ScopedEnv chat{"HALVERN_CHAT_HOST", ""};
    ScopedEnv token{"HALVERN_SLACK_TOKEN", kToken};
    ScopedEnv db{"HALVERN_DEV_DATABASE", ""};
    // Reports run on the app object. It reads the build settings as it wakes, so it is made only
    // once a test has set them and its environment; disabled, its own start-up never runs.
    void Send(std::string_view condition, std::string_view stackTrace) {
        if (!Halvern::App::singleton()) Make("App").AddComponent<Halvern::App>().SetEnabled(false);
        SlackLogger::Send(condition, stackTrace);
    }
    void UseServer() {
        ::setenv("HALVERN_CHAT_HOST", host.c_str(), 1);
        ::setenv("HALVERN_DEV_DATABASE", (host + "/db").c_str(), 1);
    }
};

TEST_F(SlackLoggerTest, OneErrorGivesAMainMessageAThreadReplyAndTheScreenshotOnce) {
    Settings(true);
    UseServer();
    Send("NullReference in Bed", "Bed.Update\nWorld.Step");
    Send("NullReference in Bed", "Bed.Update\nWorld.Step");  // the same error again
    RunReports();

    const auto posts = Calls("/api/chat.postMessage");
    ASSERT_EQ(posts.size(), 2u);
    const Call& main = posts[0];
    EXPECT_EQ(main.fields.at("token"), kToken);
    EXPECT_EQ(main.fields.at("channel"), "C9");
    EXPECT_EQ(main.fields.at("text"), "`Alert!`  `DEV`  Android  v" + engine::ProjectSettings::Get().version + "  " +
                                          engine::ProjectSettings::Get().productName + "\n<@U42>");
    auto attachments = engine::ParseJson(main.fields.at("attachments"));
    ASSERT_TRUE(attachments);
    EXPECT_EQ(engine::DumpJson(*attachments, false),
              R"([{"color":"ff5040","title":"Exception type","text":"NullReference in Bed"}])");
    EXPECT_EQ(main.fields.at("icon_emoji"), ":hosp:");
    const Call& reply = posts[1];
    EXPECT_EQ(reply.fields.at("thread_ts"), "111.1");
    auto replyAttachments = engine::ParseJson(reply.fields.at("attachments"));
    ASSERT_TRUE(replyAttachments && replyAttachments->size() == 4);
    EXPECT_EQ((*replyAttachments)[0]["title"], "Device Name");
    EXPECT_EQ((*replyAttachments)[3]["text"], "Bed.Update\nWorld.Step");

    const auto uploads = Calls("/api/files.upload");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].fields.at("thread_ts"), "222.2");
    EXPECT_EQ(uploads[0].fields.at("channels"), "C9");
    EXPECT_EQ(uploads[0].fileName, "screenshot.png");
    EXPECT_EQ(uploads[0].fileType, "image/png");
    EXPECT_EQ(uploads[0].fields.at("file").substr(1, 3), "PNG");

    const auto flags = Calls("/db/error_log/");
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0].body, "1");
    EXPECT_EQ(log().Count(engine::LogType::Log, "SEND_TO_SLACK] Send screenshop message."), 1);
    for (const auto& e : log().Entries()) EXPECT_EQ(e.message.find(kToken), std::string::npos) << e.message;
    EXPECT_EQ(SlackLogger::ReportedCount(), 1);
}

TEST_F(SlackLoggerTest, TextAndStackTogetherTellReportsApart) {
    Settings(true);
    UseServer();
    expectedEnds = 3;
    Send("A failed", "Same.Stack");
    Send("B failed", "Same.Stack");
    Send("A failed", "Other.Stack");
    Send("A failed", "Same.Stack");
    RunReports();
    EXPECT_EQ(SlackLogger::ReportedCount(), 3);
    EXPECT_EQ(Calls("/db/error_log/").size(), 3u);
    EXPECT_EQ(Calls("/api/files.upload").size(), 3u);
}

TEST_F(SlackLoggerTest, AnAnswerWithoutAStampIsAFailureAndNoReplyIsPosted) {
    Settings(true);
    UseServer();
    answer = [](const Call&, httplib::Response& res) { res.set_content(R"({"ok": false, "error": "invalid_auth"})", "application/json"); };
    Send("Broken", "Stack");
    RunReports();
    EXPECT_EQ(Calls("/api/chat.postMessage").size(), 1u);
    EXPECT_EQ(Calls("/api/files.upload").size(), 0u);
    EXPECT_EQ(log().Count(engine::LogType::Log, "SEND_TO_SLACK] Failed to parse thread ts"), 1);
}

TEST_F(SlackLoggerTest, AFailedAnswerIsLogged) {
    Settings(true);
    UseServer();
    answer = [](const Call&, httplib::Response& res) { res.status = 500; };
    Send("Broken", "Stack");
    RunReports();
    EXPECT_EQ(log().Count(engine::LogType::Log, "SEND_TO_SLACK] Failed to send main message."), 1);
    EXPECT_EQ(Calls("/api/files.upload").size(), 0u);
}

TEST_F(SlackLoggerTest, NothingIsSentInAReleaseBuild) {
    Settings(false);
    UseServer();
    Send("Broken", "Stack");
    Step(20, 0.1);
    EXPECT_EQ(SlackLogger::ReportedCount(), 0);
    EXPECT_FALSE(SlackLogger::IsInited());
    EXPECT_TRUE(Calls("/").empty());
}

TEST_F(SlackLoggerTest, NothingIsSentWithoutAToken) {
    Settings(true);
    UseServer();
    ::setenv("HALVERN_SLACK_TOKEN", "", 1);
    Send("Broken", "Stack");
    Send("Broken again", "Stack");
    Step(20, 0.1);
    EXPECT_EQ(SlackLogger::ReportedCount(), 0);
    EXPECT_TRUE(Calls("/").empty());
    EXPECT_EQ(log().Count(engine::LogType::Log, "no chat token"), 1);
}

TEST_F(SlackLoggerTest, TheExcludedWordSparesTheFlagButNotTheReportAndQaBuildsSayQa) {
    Settings(true, true, "timeout");
    UseServer();
    Send("Request TIMEOUT while loading", "Stack");
    RunReports();
    EXPECT_EQ(Calls("/db/error_log/").size(), 0u);
    const auto posts = Calls("/api/chat.postMessage");
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts[0].fields.at("text").substr(0, 18), "`Alert!`  `QA`  An");
}

}  // namespace
