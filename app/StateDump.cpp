/*
 * Gathers the state of a run into one JSON document and writes it to a file. BuildDump reads the
 * world's clock, scenes and objects, and takes preferences, service calls and log history from
 * engine-wide stores. The world must therefore still be loaded and the preferences open. GlobMatch
 * picks the objects that go in by their path.
 */
#include "app/StateDump.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/services/CallLog.h"

namespace app {

using Json = nlohmann::ordered_json;

// Matches without recursion by remembering only the latest star and where its text began. On a
// mismatch that star takes one more character and matching resumes behind it. For "a*c" on "abcc",
// the star first takes "b", the first "c" matches, text is left over, so the star grows to "bc"
// and the last "c" fits. A star also crosses '/'.
bool GlobMatch(std::string_view p, std::string_view t) {
    std::size_t pi = 0, ti = 0, star = std::string_view::npos, mark = 0;
    while (ti < t.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == t[ti])) {
            ++pi;
            ++ti;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ti;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            ti = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    // Text is used up here, so only trailing stars, which may match nothing, can remain in the
    // pattern.
    return pi == p.size();
}

namespace {

Json Vec(const glm::vec3& v) { return Json::array({v.x, v.y, v.z}); }

Json ObjectState(engine::Object& o) {
    Json components = Json::array();
    for (auto& c : o.components()) {
        const engine::TypeInfo* t = c->Type();
        Json entry = {{"type", t ? t->fullName : std::string("?")}};
        // Only behaviours get an "enabled" entry; for other components the key is absent, not
        // false.
        if (auto* b = dynamic_cast<engine::Behaviour*>(c.get())) entry["enabled"] = b->enabled();
        components.push_back(std::move(entry));
    }
    return {{"path", o.transform().Path()},
            {"active", o.activeInHierarchy()},
            {"position", Vec(o.transform().position())},
            {"components", std::move(components)}};
}

}  // namespace

Json BuildDump(engine::World& world, const DumpOptions& options) {
    Json dump;
    dump["frame"] = world.time().frameCount;
    dump["time"] = world.time().time;

    Json scene;
    if (engine::Scene* active = world.ActiveScene()) {
        scene["name"] = active->name();
        scene["buildIndex"] = active->buildIndex();
    } else {
        // Without an active scene the keys stay, with null and -1, so a reader finds the same
        // shape each time.
        scene["name"] = nullptr;
        scene["buildIndex"] = -1;
    }
    Json loaded = Json::array();
    for (engine::Scene* s : world.LoadedScenes()) loaded.push_back(s->name());
    scene["loaded"] = std::move(loaded);
    dump["scene"] = std::move(scene);

    Json prefs = Json::object();
    for (const auto& e : engine::Prefs::AllKeys()) {
        // Each value keeps its stored type, so numbers do not turn into text in the dump.
        switch (e.type) {
            case engine::PrefType::Int: prefs[e.key] = e.intValue; break;
            case engine::PrefType::Float: prefs[e.key] = e.doubleValue; break;
            case engine::PrefType::String: prefs[e.key] = e.stringValue; break;
        }
    }
    dump["prefs"] = std::move(prefs);
    dump["services"] = engine::services::CallLog::ToJson();

    Json log = Json::array();
    for (const auto& e : engine::Log::History()) {
        if (e.type == engine::LogType::Log && !options.includeInfo) continue;
        log.push_back({{"frame", e.frame}, {"type", engine::LogTypeName(e.type)}, {"message", e.message}});
    }
    dump["log"] = std::move(log);

    Json objects = Json::array();
    // No pattern means no objects, but "objects" is still written as an empty array.
    if (!options.objectPattern.empty()) {
        for (engine::Object* o : world.AllObjects())
            if (GlobMatch(options.objectPattern, o->transform().Path())) objects.push_back(ObjectState(*o));
    }
    dump["objects"] = std::move(objects);
    return dump;
}

bool WriteDump(engine::World& world, const DumpOptions& options, const std::string& file) {
    std::string text = BuildDump(world, options).dump(2) + "\n";
    if (!engine::Files::WriteAtomic(file, text)) {
        engine::Log::Error("hospital: could not write the dump to '" + file + "'");
        return false;
    }
    return true;
}

}  // namespace app
