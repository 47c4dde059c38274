/*
 * Turns the text of a script into a list of ScriptStep values, or into one message that says which
 * step is wrong and why. ParseScript reads the JSON with a limit on depth, then hands the top
 * array to ParseSteps, which checks each step and calls itself for the body of a repeat. The
 * player relies on these checks and does not repeat them. Quote and Clip keep the pieces of script
 * in messages short.
 */
#include "app/Script.h"

#include <climits>

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// A plain step is three levels deep and each repeat adds two; copying, printing and freeing JSON recurse per level,
// so a script nested thousands deep would end the program on its stack instead of with a message.
constexpr int kMaxDepth = 32;
// What a message quotes of the script.
constexpr std::size_t kQuoteLimit = 160;

// Not derived from std::exception, so ParseScript can tell it from a parser error.
struct TooDeep {};

// Declared here because ParseScript uses it before its definition below.
std::optional<std::vector<ScriptStep>> ParseSteps(const Json& doc, const std::string& prefix, std::string& error);

// At most `limit` bytes of `text`, cut on a UTF-8 character boundary, with "..." when cut.
std::string Clip(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte to be dropped. While it is a continuation byte (10xxxxxx), the
    // cut would split a character, so it moves back. With a limit of 160 and a two-byte character
    // at 159 and 160, the cut moves to 159 and the whole character goes.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

std::string Quote(const Json& j) {
    // By default dump throws on text that is not valid UTF-8; the replace handler writes a
    // substitute character, so making a message cannot fail that way. The -1 keeps the quote on
    // one line.
    return Clip(j.dump(-1, ' ', false, Json::error_handler_t::replace), kQuoteLimit);
}

}  // namespace

// Gives the same words ParseSteps looks for as keys. A new kind needs a case here and a branch
// there.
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
        case StepKind::CompleteStage: return "complete_stage";
        case StepKind::Repeat: return "repeat";
    }
    return "?";
}

// Three quotes long, which is 480 bytes plus the dots.
std::string ClipMessage(const std::string& message) { return Clip(message, 3 * kQuoteLimit); }

std::optional<std::vector<ScriptStep>> ParseScript(const std::string& text, std::string& error) {
    Json doc;
    try {
        // Runs while the text is being read, so the throw stops a deep script before the rest of
        // it is built. Returning true keeps the element. The limit also bounds the recursion over
        // nested repeats, both in ParseSteps and when the script is checked and played.
        doc = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxDepth) throw TooDeep{};
            return true;
        });
    } catch (const TooDeep&) {
        error = "the script nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    } catch (const std::exception& e) {
        error = "the script is not JSON: " + Clip(e.what(), 2 * kQuoteLimit);
        return std::nullopt;
    }
    // An empty array passes and gives an empty list of steps.
    if (!doc.is_array()) {
        error = "a script is a JSON array of steps";
        return std::nullopt;
    }
    return ParseSteps(doc, "", error);
}

namespace {

// Steps of one array; `prefix` numbers the steps of a repeat's round ("3." for step 3's).
std::optional<std::vector<ScriptStep>> ParseSteps(const Json& doc, const std::string& prefix, std::string& error) {
    std::vector<ScriptStep> steps;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const Json& j = doc[i];
        // Steps count from 1, and the prefix carries the outer numbers: the second step in the
        // body of step 3 is "script step 3.2".
        std::string where = "script step " + prefix + std::to_string(i + 1);
        // Returns nullopt, which converts to the function's result, so a check can set the message
        // and leave in one statement.
        auto fail = [&](const std::string& why) {
            error = where + " (" + Quote(j) + "): " + why;
            return std::nullopt;
        };
        if (!j.is_object() || j.empty()) return fail("a step is an object such as {\"run\": 2}");
        ScriptStep s;
        s.source = Quote(j);
        // False for a missing key, a value that is not a number and a negative one alike; out then
        // keeps what it had.
        auto number = [&](const char* key, double& out) -> bool {
            if (!j.contains(key)) return false;
            if (!j[key].is_number() || j[key].get<double>() < 0) return false;
            out = j[key].get<double>();
            return true;
        };
        // The order of this chain picks the kind, not the order of keys in the object: {"frames":
        // 5, "run": 2} is a run step, and its "frames" is ignored.
        if (j.contains("run")) {
            s.kind = StepKind::Run;
            if (!number("run", s.seconds)) return fail("\"run\" takes a number of seconds");
        } else if (j.contains("frames")) {
            s.kind = StepKind::Frames;
            // Tests how the number is written, not just its value: 5 passes, but 5.0 is read as a
            // float and refused.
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
            // The player turns anything that is not a number into a string, so booleans, nulls and
            // nested values have to be stopped here.
            for (auto it = j["set_prefs"].begin(); it != j["set_prefs"].end(); ++it)
                if (!it.value().is_number() && !it.value().is_string())
                    return fail("preference '" + Clip(it.key(), kQuoteLimit) + "' must be a number or a string");
            s.prefs = j["set_prefs"];
        } else if (j.contains("dump")) {
            s.kind = StepKind::Dump;
            if (!j["dump"].is_string()) return fail("\"dump\" takes a file name");
            s.text = j["dump"].get<std::string>();
        } else if (j.contains("screenshot")) {
            s.kind = StepKind::Screenshot;
            if (!j["screenshot"].is_string()) return fail("\"screenshot\" takes a file name");
            s.text = j["screenshot"].get<std::string>();
        } else if (j.contains("complete_stage")) {
            s.kind = StepKind::CompleteStage;
            // The key must be present, because operator[] on a const object does not allow a
            // missing one; both callers have made sure of it.
            auto whole = [&](const char* key, int& out) {
                const Json& v = j[key];
                if (!v.is_number_integer()) return false;
                // Non-negative literals are stored as unsigned, and a huge one read as long long
                // would wrap: 18446744073709551615 would become -1 and pass the range test. So
                // unsigned values are compared as unsigned.
                if (v.is_number_unsigned() ? v.get<unsigned long long>() > INT_MAX
                                           : v.get<long long>() < INT_MIN || v.get<long long>() > INT_MAX)
                    return false;
                out = static_cast<int>(v.get<long long>());
                return true;
            };
            if (!whole("complete_stage", s.stage)) return fail("\"complete_stage\" takes a whole stage number");
            if (j.contains("score") && !whole("score", s.score)) return fail("\"score\" takes a whole number");
        } else if (j.contains("repeat")) {
            s.kind = StepKind::Repeat;
            if (!j["repeat"].is_array() || j["repeat"].empty()) return fail("\"repeat\" takes a non-empty array of steps");
            if (!j.contains("until") || !j["until"].is_string() || j["until"].get<std::string>().empty()) return fail("\"repeat\" needs \"until\": an object path");
            s.text = j["until"].get<std::string>();
            if (!j.contains("times") || !j["times"].is_number_integer() || j["times"].get<long long>() < 1)
                return fail("\"repeat\" needs \"times\": a whole number of rounds, at least 1");
            s.times = j["times"].get<long long>();
            auto body = ParseSteps(j["repeat"], prefix + std::to_string(i + 1) + ".", error);
            // The inner call has already written a message with the full step number; going
            // through fail would replace it with one about the whole repeat.
            if (!body) return std::nullopt;
            s.body = std::move(*body);
        } else {
            // The object is known not to be empty, and ordered_json keeps the written order, so
            // this names the first key of the step.
            return fail("unknown step '" + Clip(j.begin().key(), kQuoteLimit) + "'");
        }
        steps.push_back(std::move(s));
    }
    return steps;
}

}  // namespace

}  // namespace app
