/*
 * Turns an error into a database flag and a chat report. Send filters out repeats by hash and
 * starts Co_Send as a routine, which posts the main message, then the reply with device facts and
 * call stack, then the picture. The steps run strictly in turn, because each needs the message
 * stamp from the answer before it, and a failed step ends the report. The hashes, the device
 * facts, the guards and the picture counter live in one shared state.
 */
#include "sdk/foundation/diagnostics/SlackLogger.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/assets/Texture2D.h"
#include "sdk/foundation/settings/BuildSetting.h"
#include "sdk/services/app/App.h"

namespace Halvern {

namespace {

struct State {
    // Errors already handed to Co_Send. The hash goes in before the outcome is known, so a report
    // that fails on the way is not tried again.
    std::unordered_set<std::uint64_t> reportedHashes;
    engine::Json additionalDatas = engine::Json::array();
    bool isInited = false;
    bool sending = false;
    // Keeps the notice about the missing token to one line, however many errors follow.
    bool toldNoToken = false;
    int nextShot = 1;
    // Flags in flight: kept so that they are not aborted before they arrive.
    std::vector<std::shared_ptr<engine::WebRequest>> flags;
};

engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

void Info(const std::string& line) { engine::Log::Info("SEND_TO_SLACK] " + line); }

// FNV-1a over the text and the stack, kept apart by a separator no text contains.
std::uint64_t Hash(std::string_view condition, std::string_view stack) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::string_view s) {
        // The unsigned type matters: a signed char above 127 would be sign-extended and change the
        // upper bits of the hash.
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    };
    mix(condition);
    // The length is given because the literal begins with a zero byte and would otherwise be taken
    // as empty. Without a separator, "ab" with "c" would hash the same as "a" with "bc".
    mix(std::string_view("\0\x01", 2));
    mix(stack);
    return h;
}

engine::Json Attachment(const std::string& color, const std::string& title, const std::string& text) {
    engine::Json a = engine::Json::object();
    a[SlackLogger::JNN_COLOR] = color;
    a[SlackLogger::JNN_TITLE] = title;
    a[SlackLogger::JNN_TEXT] = text;
    return a;
}

// Makes an id or version usable as one path segment of the flag's address: "1.2.3" becomes
// "1_2_3", leaving the dot before "json" as the only one in that segment.
std::string Underscored(std::string s) {
    for (char& c : s)
        if (c == '.') c = '_';
    return s;
}

std::string Api(const char* method) { return BuildSetting::CHAT_HOST() + method; }
std::string IconEmoji() { return ":" + BuildSetting::CODE() + ":"; }

// The message stamp of a chat answer; empty when the answer is not one.
std::string Stamp(const std::string& text) {
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object()) return {};
    auto it = json->find(SlackLogger::JNN_THREAD_TS);
    if (it == json->end() || !it->is_string()) return {};
    return it->get<std::string>();
}

// An empty body counts as a failure even when the request itself succeeded.
bool Failed(const engine::WebRequest& r) { return !r.succeeded() || r.text().empty(); }

// The screen as it is now: headless, a blank opaque black frame of the screen's size.
std::unique_ptr<engine::Texture2D> CaptureScreen() {
    // At least one pixel each way, so the buffer is not empty when the device reports no screen
    // size.
    const int w = std::max(1, engine::Device::screenWidth()), h = std::max(1, engine::Device::screenHeight());
    auto shot = std::make_unique<engine::Texture2D>(w, h);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4, 0);
    // Starts at the fourth byte and steps by four, so only alpha is raised to 255 and the colours
    // stay 0.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    shot->SetPixels(std::move(pixels));
    return shot;
}

}  // namespace

void SlackLogger::Init() {
    State& s = TheState();
    if (s.isInited) return;
    s.isInited = true;
    // Co_Send works on a copy of this array and adds the call stack there, so the shared one keeps
    // just the device facts.
    s.additionalDatas = engine::Json::array({
        Attachment("5040ff", "Device Name", "- " + engine::Device::deviceName()),
        Attachment("5040ff", "Device Model", "- " + engine::Device::deviceModel()),
        Attachment("5040ff", "Operating System", "- " + engine::Device::operatingSystem()),
    });
}

bool SlackLogger::IsInited() { return TheState().isInited; }
int SlackLogger::ReportedCount() { return static_cast<int>(TheState().reportedHashes.size()); }
std::string SlackLogger::SlackChannelId() { return BuildSetting::SLACK(); }
std::string SlackLogger::SlackUserId() { return BuildSetting::DEVELOPER_ID(); }

std::string SlackLogger::EnvironmentLine() {
    const std::string env = BuildSetting::IS_DeployAll() ? "QA" : "DEV";
    // The second line is a user mention in Slack's message syntax, built from the developer id.
    return "`Alert!`  `" + env + "`  " + engine::Application::platform() + "  v" + engine::Application::version() +
           "  " + engine::Application::productName() + "\n<@" + BuildSetting::DEVELOPER_ID() + ">";
}

void SlackLogger::Send(std::string_view condition, std::string_view stackTrace) {
    State& s = TheState();
    // The sending flag turns away a call made from within this function, which would otherwise
    // recurse.
    if (s.sending || !BuildSetting::IS_DEV()) return;
    s.sending = true;  // nothing below may report itself
    Init();
    const std::uint64_t hash = Hash(condition, stackTrace);
    if (!s.reportedHashes.contains(hash)) {
        // The hash is stored only when there is a token, so an error met without one still counts
        // as new if a token is set later.
        if (BuildSetting::SLACK_TOKEN().empty()) {
            if (!s.toldNoToken) engine::Log::Info("[SlackLogger] no chat token is set: errors are not reported");
            s.toldNoToken = true;
        } else {
            std::string lowered(condition);
            for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const std::string excluded = BuildSetting::ERROR_EXCLUDED_WORD();
            // The excluded word holds back only the database flag; the chat report goes out either
            // way. Only the condition is lowered, so the word has to be given in lower case to
            // match.
            if (excluded.empty() || lowered.find(excluded) == std::string::npos) SendErrorEvent();
            s.reportedHashes.insert(hash);
            // The views may end with the caller while the routine runs on over many frames, so it
            // gets strings of its own.
            App::Coroutine(Co_Send(std::string(condition), std::string(stackTrace)));
        }
    }
    s.sending = false;
}

void SlackLogger::SendErrorEvent() {
    const std::string base = BuildSetting::DEV_DATABASE();
    if (base.empty()) return;
    const std::string platform = engine::Application::platform() == "Android" ? "aos" : "ios";
    // For "com.a.b" in version 1.2.3 on Android the path after the base is
    // /error_log/com_a_b/aos/1_2_3.json. Every platform other than Android goes under "ios".
    const std::string url = base + "/error_log/" + Underscored(engine::Application::identifier()) + "/" + platform +
                            "/" + Underscored(engine::Application::version()) + ".json";
    State& s = TheState();
    // Finished requests are let go here, on the next flag, so the list does not grow with each
    // error.
    std::erase_if(s.flags, [](const auto& r) { return r->isDone(); });
    s.flags.push_back(engine::WebRequest::Put(url, "1", "application/json"));
}

engine::Routine SlackLogger::Co_Send(std::string condition, std::string stackTrace) {
    Info("Begin.");
    const std::string token = BuildSetting::SLACK_TOKEN();
    const std::string channel = BuildSetting::SLACK();
    const std::string product = engine::Application::productName();

    // A form entry is a name, a value, a file name and a content type; the last two stay empty
    // except for the picture.
    auto main = engine::WebRequest::Post(
        Api("/api/chat.postMessage"),
        {{"token", token, "", ""},
         {"channel", channel, "", ""},
         {"text", EnvironmentLine(), "", ""},
         {"attachments", engine::DumpJson(engine::Json::array({Attachment("ff5040", "Exception type", condition)}), false), "", ""},
         {"icon_emoji", IconEmoji(), "", ""},
         {"username", product, "", ""}});
    co_await main;
    if (Failed(*main)) {
        Info("Failed to send main message.");
        co_return;
    }
    Info("Send main message.");
    std::string ts = Stamp(main->text());
    // Without a stamp there is no thread to answer in, so the report ends here.
    if (ts.empty()) {
        Info("Failed to parse thread ts");
        co_return;
    }

    engine::Json attachments = TheState().additionalDatas;
    attachments.push_back(Attachment("50ff40", "Callstack", stackTrace));
    auto thread = engine::WebRequest::Post(Api("/api/chat.postMessage"),
                                           {{"token", token, "", ""},
                                            {"thread_ts", ts, "", ""},
                                            {"channel", channel, "", ""},
                                            {"attachments", engine::DumpJson(attachments, false), "", ""},
                                            {"icon_emoji", IconEmoji(), "", ""},
                                            {"username", product, "", ""}});
    co_await thread;
    if (Failed(*thread)) {
        Info("Failed to send thread message.");
        co_return;
    }
    Info("Send thread message.");
    ts = Stamp(thread->text());
    if (ts.empty()) {
        Info("Failed to parse thread ts2");
        co_return;
    }

    // Each report has its own file, so reports running at once never send each other's picture.
    const std::string path =
        engine::Application::persistentDataPath() + "/screen_shot_" + std::to_string(TheState().nextShot++) + ".png";
    co_await engine::EndOfFrame();
    std::unique_ptr<engine::Texture2D> shot = CaptureScreen();
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    if (shot) engine::Files::WriteAtomic(path, shot->EncodeToPNG());
    // Frees the pixels before the wait; as a local of a coroutine the texture would otherwise live
    // until the report ends.
    shot.reset();
    co_await engine::Seconds(2.f);

    // The upload takes its bytes from the file. If it can't be read, the report stops with the
    // main message and the reply already sent.
    const std::optional<std::string> bytes = engine::Files::ReadAll(path);
    if (!bytes) {
        Info("Failed to make a Screenshop");
        co_return;
    }
    auto upload = engine::WebRequest::Post(Api("/api/files.upload"),
                                           {{"token", token, "", ""},
                                            {"thread_ts", ts, "", ""},
                                            {"channels", channel, "", ""},
                                            {"icon_emoji", IconEmoji(), "", ""},
                                            {"username", product, "", ""},
                                            {"file", *bytes, "screenshot.png", "image/png"}});
    co_await upload;
    // Comes before the check, so the picture is removed after a failed upload as well.
    engine::Files::Delete(path);
    if (Failed(*upload)) {
        Info("Failed to send screenshop message.");
        co_return;
    }
    Info("Send screenshop message.");
    Info("End");
}

}  // namespace Halvern
