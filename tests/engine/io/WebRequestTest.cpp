/*
 * Runs WebRequest against a real HTTP server inside the test process. A test registers handlers on
 * the server, starts requests that run in the background, waits for them to finish, and then reads
 * result, status and body. Requests end with a result value even when they fail, so time-outs,
 * refused addresses and aborts are checked in the same way as successes. One test awaits a request
 * from a routine, where the world has to be stepped for the routine to go on.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Routine.h"
#include "engine/io/WebRequest.h"
#include "engine/testing/LocalHttpServer.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::WebRequest;
using Result = WebRequest::Result;

class WebRequestTest : public engine::testing::World {
protected:
    // The world is set up before the server starts and torn down after it has stopped.
    void SetUp() override {
        World::SetUp();
        ASSERT_TRUE(http.Start());
    }
    void TearDown() override {
        http.Stop();
        World::TearDown();
    }
    std::string Url(const std::string& path) const { return http.Url(path); }
    // Polls every 5 ms for about 5 seconds. ASSERT_TRUE leaves just this function, so after a
    // time-out the calling test still runs its own checks.
    static void Wait(const WebRequest& r) {
        for (int i = 0; i < 1000 && !r.isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(r.isDone());
    }

    engine::testing::LocalHttpServer http;
    // A reference into http, which must therefore be declared first.
    httplib::Server& server = http.server();
};

TEST_F(WebRequestTest, GetGivesBodyAndStatus) {
    server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("nope", "text/plain");
    });
    // Both requests are under way before either is waited for.
    auto ok = WebRequest::Get(Url("/ok"));
    auto missing = WebRequest::Get(Url("/missing"));
    Wait(*ok);
    Wait(*missing);
    EXPECT_EQ(ok->result(), Result::Success);
    EXPECT_EQ(ok->responseCode(), 200);
    EXPECT_EQ(ok->text(), "hello");
    EXPECT_EQ(ok->error(), "");
    // A 404 counts as an error, yet the status and the body the server sent stay readable.
    EXPECT_EQ(missing->result(), Result::ProtocolError);
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(missing->text(), "nope");
}

TEST_F(WebRequestTest, FormPostWithAFilePartAndPut) {
    // The handlers fill these through references while serving, so they may be read only after
    // Wait has seen the requests finish.
    std::string field, file, fileName, putBody, putType;
    server.Post("/form", [&](const httplib::Request& req, httplib::Response& res) {
        field = req.get_file_value("channels").content;
        auto f = req.get_file_value("file");
        file = f.content;
        fileName = f.filename;
        res.set_content("posted", "text/plain");
    });
    server.Put("/put", [&](const httplib::Request& req, httplib::Response& res) {
        putBody = req.body;
        putType = req.get_header_value("Content-Type");
        res.set_content("put", "text/plain");
    });
    // The explicit length keeps the zero byte and the one after it; they show that file content is
    // not cut off like a C string.
    const std::string png("\x89PNG\0\x01", 6);
    // Each part lists its name, content, file name and content type; a plain form field leaves the
    // last two empty.
    auto post = WebRequest::Post(Url("/form"), {{"channels", "C1", "", ""}, {"file", png, "screen_shot.png", "image/png"}});
    auto put = WebRequest::Put(Url("/put"), R"({"a":1})", "application/json");
    Wait(*post);
    Wait(*put);
    EXPECT_TRUE(post->succeeded());
    EXPECT_EQ(field, "C1");
    EXPECT_EQ(file, png);
    EXPECT_EQ(fileName, "screen_shot.png");
    EXPECT_TRUE(put->succeeded());
    EXPECT_EQ(putBody, R"({"a":1})");
    EXPECT_EQ(putType, "application/json");
}

TEST_F(WebRequestTest, TextureDownloadKeepsRawBytes) {
    // Zero bytes in the middle and bytes that are not valid UTF-8 must come through unchanged.
    const std::string bytes("\xff\xd8\0\0\xff\xd9", 6);
    server.Get("/img", [&](const httplib::Request&, httplib::Response& res) { res.set_content(bytes, "image/jpeg"); });
    auto r = WebRequest::GetTexture(Url("/img"));
    Wait(*r);
    EXPECT_EQ(r->data(), bytes);
}

TEST_F(WebRequestTest, TimeOutsRefusedSchemesAndDeadServersEndTheRequest) {
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content("late", "text/plain");
    });
    // The limit is 0.2 seconds and the answer takes 1.5, so the request has to give up and leave
    // its text empty.
    auto slow = WebRequest::Get(Url("/slow"), 0.2);
    // A file address is refused as a connection error, and no file content may show up in the
    // text.
    auto file = WebRequest::Get("file:///etc/hostname");
    auto dead = WebRequest::Get("http://127.0.0.1:1/");
    Wait(*slow);
    Wait(*file);
    Wait(*dead);
    EXPECT_EQ(slow->result(), Result::TimedOut);
    EXPECT_EQ(slow->text(), "");
    EXPECT_EQ(file->result(), Result::ConnectionError);
    EXPECT_EQ(file->text(), "");
    EXPECT_EQ(dead->result(), Result::ConnectionError);
    EXPECT_FALSE(dead->error().empty());
}

TEST_F(WebRequestTest, ARoutineAwaitsTheRequest) {
    server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("routine", "text/plain"); });
    std::string got;
    // The coroutine reaches its captures through this closure object, so the closure needs a name
    // that outlives the loop below; a temporary would be gone after the first suspension.
    auto body = [&]() -> engine::Routine {
        auto r = WebRequest::Get(Url("/ok"));
        co_await r;
        got = r->text();
    };
    world().routines().Start(world().AppHost(), body());
    // Each Step gives the routine a chance to resume once the request is done; the loop ends as
    // soon as the text has arrived.
    for (int i = 0; i < 1000 && got.empty(); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(got, "routine");
}

TEST_F(WebRequestTest, DroppingARunningRequestAbortsIt) {
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content("late", "text/plain");
    });
    auto r = WebRequest::Get(Url("/slow"));
    // Aborts while the handler is still sleeping. The request must end as Aborted, not turn into a
    // success when the late answer comes.
    r->Abort();
    Wait(*r);
    EXPECT_EQ(r->result(), Result::Aborted);
}

}  // namespace
