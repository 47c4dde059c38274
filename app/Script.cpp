#include "app/Script.h"

namespace app {

const char* StepName(StepKind kind) {
    switch (kind) {
        case StepKind::Run: return "run";
        case StepKind::Frames: return "frames";
        case StepKind::Stick: return "stick";
        case StepKind::WalkTo: return "walk_to";
        case StepKind::Tap: return "tap";
        case StepKind::Key: return "key";
        case StepKind::Pause: return "pause";
        case StepKind::Quit: return "quit";
        case StepKind::SetPrefs: return "set_prefs";
        case StepKind::Dump: return "dump";
        case StepKind::Screenshot: return "screenshot";
    }
    return "?";
}

std::optional<std::vector<ScriptStep>> ParseScript(const std::string& text, std::string& error) {
    using Json = nlohmann::ordered_json;
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const std::exception& e) {
        error = std::string("the script is not JSON: ") + e.what();
        return std::nullopt;
    }
    if (!doc.is_array()) {
        error = "a script is a JSON array of steps";
        return std::nullopt;
    }
    std::vector<ScriptStep> steps;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const Json& j = doc[i];
        std::string where = "script step " + std::to_string(i + 1);
        auto fail = [&](const std::string& why) {
            error = where + " (" + j.dump() + "): " + why;
            return std::nullopt;
        };
        if (!j.is_object() || j.empty()) return fail("a step is an object such as {\"run\": 2}");
        ScriptStep s;
        s.source = j.dump();
        auto number = [&](const char* key, double& out) -> bool {
            if (!j.contains(key)) return false;
            if (!j[key].is_number() || j[key].get<double>() < 0) return false;
            out = j[key].get<double>();
            return true;
        };
        if (j.contains("run")) {
            s.kind = StepKind::Run;
            if (!number("run", s.seconds)) return fail("\"run\" takes a number of seconds");
        } else if (j.contains("frames")) {
            s.kind = StepKind::Frames;
            if (!j["frames"].is_number_integer() || j["frames"].get<long long>() < 0)
                return fail("\"frames\" takes a whole number");
            s.frames = j["frames"].get<long long>();
        } else if (j.contains("stick")) {
            s.kind = StepKind::Stick;
            const Json& v = j["stick"];
            if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
                return fail("\"stick\" takes [x, y]");
            s.x = v[0].get<float>();
            s.y = v[1].get<float>();
            if (!number("seconds", s.seconds)) return fail("\"stick\" needs \"seconds\"");
        } else if (j.contains("walk_to")) {
            s.kind = StepKind::WalkTo;
            if (!j["walk_to"].is_string()) return fail("\"walk_to\" takes an object path");
            s.text = j["walk_to"].get<std::string>();
            if (!number("timeout", s.timeout)) return fail("\"walk_to\" needs \"timeout\" in seconds");
        } else if (j.contains("tap")) {
            s.kind = StepKind::Tap;
            if (!j["tap"].is_string()) return fail("\"tap\" takes a UI object path");
            s.text = j["tap"].get<std::string>();
        } else if (j.contains("key")) {
            s.kind = StepKind::Key;
            if (!j["key"].is_string()) return fail("\"key\" takes a key name");
            s.text = j["key"].get<std::string>();
            if (!number("seconds", s.seconds)) return fail("\"key\" needs \"seconds\"");
        } else if (j.contains("pause")) {
            s.kind = StepKind::Pause;
            if (!j["pause"].is_boolean()) return fail("\"pause\" takes true or false");
            s.flag = j["pause"].get<bool>();
        } else if (j.contains("quit")) {
            s.kind = StepKind::Quit;
        } else if (j.contains("set_prefs")) {
            s.kind = StepKind::SetPrefs;
            if (!j["set_prefs"].is_object()) return fail("\"set_prefs\" takes an object of keys and values");
            for (auto it = j["set_prefs"].begin(); it != j["set_prefs"].end(); ++it)
                if (!it.value().is_number() && !it.value().is_string())
                    return fail("preference '" + it.key() + "' must be a number or a string");
            s.prefs = j["set_prefs"];
        } else if (j.contains("dump")) {
            s.kind = StepKind::Dump;
            if (!j["dump"].is_string()) return fail("\"dump\" takes a file name");
            s.text = j["dump"].get<std::string>();
        } else if (j.contains("screenshot")) {
            s.kind = StepKind::Screenshot;
            if (!j["screenshot"].is_string()) return fail("\"screenshot\" takes a file name");
            s.text = j["screenshot"].get<std::string>();
        } else {
            return fail("unknown step '" + j.begin().key() + "'");
        }
        steps.push_back(std::move(s));
    }
    return steps;
}

}  // namespace app
