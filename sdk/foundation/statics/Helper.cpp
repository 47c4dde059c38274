/*
 * Reads a JSON object of table names and versions, then finds the text of each table and hands it
 * to the parser given to Init. The object comes from the application's resources or from the
 * server, and both ways pass through ReadVersions and KeepVersions before they turn to the tables.
 * The loader and the last versions object live in one shared state, so Init has to run before
 * Load. The server way downloads only the tables that the resources lack at the listed version.
 */
#include "sdk/foundation/statics/Helper.h"

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/WebRequest.h"
#include "engine/scene/Resources.h"
#include "sdk/foundation/settings/BuildSetting.h"
#include "sdk/foundation/util/CollectionExtensions.h"
#include "sdk/foundation/util/PublicFields.h"

namespace Halvern::Statics {

namespace {

struct State {
    std::unique_ptr<Helper> singleton;
    std::optional<engine::JsonNode> staticVersionSet;
    std::string staticVersionsText;
};

engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

constexpr const char* kVersionsPath = "text/statics/versions";

void Error(std::string_view func, std::string_view text) {
    engine::Log::Error("[Halvern.Statics.Helper." + std::string(func) + "] " + std::string(text));
}

// Gives nullopt both for text that does not parse and for valid JSON of another kind, such as [1],
// so callers can walk Members() without checking again.
std::optional<engine::JsonNode> ReadVersions(std::string_view text) {
    auto node = engine::JsonText::Parse(text);
    if (!node || !node->IsObject()) return std::nullopt;
    return node;
}

int VersionOf(const engine::JsonNode& member) {
    return Util::CollectionExtensions::IntValue(Util::MemberReading::Text(&member), 0);
}

}  // namespace

Helper* Helper::singleton() { return TheState().singleton.get(); }

std::string Helper::staticVersions() { return TheState().staticVersionsText; }

std::string Helper::URL() { return BuildSetting::FIREBASE_URL() + SEP + BuildSetting::CODE(); }

// Destroys the earlier loader, so pointers from singleton() must not be used after this call and
// no Co_LoadFromServer may still be running on it. The kept versions text survives.
void Helper::Init(std::shared_ptr<IParser> parser) { TheState().singleton.reset(new Helper(std::move(parser))); }

void Helper::Load(LoadingListener callback) {
    Helper* helper = singleton();
    bool ok = false;
    if (helper) ok = helper->LoadFromResources();
    else Error("Load", "Init was not called");
    callback(ok);
}

// Compares with explicit ASCII ranges, so the answer does not depend on the locale: Item_2 passes,
// while 2Item, a/b and an empty name do not.
bool Helper::IsPlainName(std::string_view name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

void Helper::KeepVersions(const engine::JsonNode& versions, std::string_view) {
    State& s = TheState();
    s.staticVersionSet = versions;
    // Written back with each version as it was written.
    std::string out = "{";
    for (const auto& [name, value] : versions.Members()) {
        // Anything longer than the opening brace means a member is already written: {"A": 3, "B":
        // [1]} becomes {"A":3,"B":null}, and an empty object becomes {}.
        if (out.size() > 1) out += ',';
        out += engine::Json(name).dump() + ":";
        if (value.IsString()) out += engine::Json(value.Text()).dump();
        else if (value.IsNumber() || value.IsBool() || value.IsNull()) out += value.Text();
        else out += "null";
    }
    s.staticVersionsText = out + "}";
}

// Changes loadedString only on success. The version is part of the path, as in
// text/statics/RemoteConfig_3, so a table carried at another version counts as absent.
bool Helper::LoadData(const std::string& fileName, int version, std::string& loadedString) {
    if (!IsPlainName(fileName)) return false;
    std::string path = std::string("text") + SEP + "statics" + SEP + fileName + "_" + std::to_string(version);
    if (!engine::Resources::Exists(path)) return false;
    auto* asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return false;
    loadedString = asset->text();
    return true;
}

bool Helper::LoadFromResources() {
    if (!engine::Resources::Exists(kVersionsPath)) {
        Error("LoadFromResources", std::string("no versions resource \"") + kVersionsPath + "\"");
        return false;
    }
    auto* asset = engine::Resources::Load<engine::TextAsset>(kVersionsPath);
    if (!asset) return false;
    auto versions = ReadVersions(asset->text());
    if (!versions) {
        Error("LoadFromResources", std::string("\"") + kVersionsPath + "\" is not a JSON object");
        return false;
    }
    KeepVersions(*versions, asset->text());
    // A single table that cannot be loaded leaves the others usable: the load still succeeds.
    for (const auto& [name, value] : versions->Members()) {
        // LoadData refuses such names too; testing here lets the log tell a refused name from a
        // missing table.
        if (!IsPlainName(name)) {
            Error("LoadFromResources", "refused table name \"" + name + "\"");
            continue;
        }
        int version = VersionOf(value);
        std::string text;
        if (!LoadData(name, version, text)) {
            Error("LoadFromResources", "missing table " + name + " version " + std::to_string(version));
            continue;
        }
        if (_parser) _parser->ParseStatic(name, text);
    }
    return true;
}

engine::Routine Helper::Co_LoadFromServer(LoadingListener callback) {
    const std::string base = URL();
    auto request = engine::WebRequest::Get(base + "/versions.json", kDownloadBudgetSeconds);
    // The wait counts frame time itself, so it ends even if the request never reports that it is
    // done: at 0.5 seconds a frame, after 30 frames.
    float budget = kDownloadBudgetSeconds;
    while (!request->isDone() && budget > 0) {
        budget -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    std::optional<engine::JsonNode> versions;
    if (request->isDone() && request->succeeded()) versions = ReadVersions(request->text());
    if (!versions) {
        Error("Co_LoadFromServer", "no versions from the server (" +
                                       (request->isDone() ? request->error() : std::string("time limit")) +
                                       "); loading from resources");
        request.reset();
        callback(LoadFromResources());
        co_return;
    }
    // The text is copied out before the request is let go, because both the kept versions and the
    // file need it.
    const std::string downloaded = request->text();
    request.reset();
    KeepVersions(*versions, downloaded);
    std::string path = engine::Paths::Combine(engine::Paths::PersistentDataPath(), "versions.txt");
    // A failed write only leaves out the log line; loading goes on from memory.
    if (engine::Files::WriteAtomic(path, downloaded)) engine::Log::Info("path " + path);

    bool ok = true;
    for (const auto& [name, value] : versions->Members()) {
        if (!IsPlainName(name)) {
            Error("Co_LoadFromServer", "refused table name \"" + name + "\"");
            // Unlike in LoadFromResources, one refused or missing table makes the final result
            // false, though the remaining tables are still loaded.
            ok = false;
            continue;
        }
        int version = VersionOf(value);
        std::string text;
        if (LoadData(name, version, text)) {
            if (_parser) _parser->ParseStatic(name, text);
            continue;
        }
        // Tables are fetched one after another, each with a budget of its own, so the total wait
        // grows with the number of absent tables.
        auto table = engine::WebRequest::Get(base + SEP + name + SEP + DATA + POST_FIX, kDownloadBudgetSeconds);
        float tableBudget = kDownloadBudgetSeconds;
        while (!table->isDone() && tableBudget > 0) {
            tableBudget -= engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
        if (!table->isDone() || !table->succeeded()) {
            Error("Co_LoadFromServer", "table " + name + " was not downloaded (" +
                                           (table->isDone() ? table->error() : std::string("time limit")) + ")");
            ok = false;
            continue;
        }
        if (_parser) _parser->ParseStatic(name, table->text());
    }
    callback(ok);
}

}  // namespace Halvern::Statics
