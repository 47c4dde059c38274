#pragma once
// Scripted runs: a JSON array of steps, played in order.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

enum class StepKind { Run, Frames, Stick, WalkTo, Tap, Key, Pause, Quit, SetPrefs, Dump, Screenshot, CompleteStage, Repeat };

struct ScriptStep {
    StepKind kind = StepKind::Run;
    double seconds = 0;        // run, stick, key
    long long frames = 0;      // frames
    float x = 0, y = 0;        // stick
    std::string text;          // walk_to / tap path, key name, dump / screenshot file, repeat's until path
    double timeout = 0;        // walk_to
    long long times = 0;       // repeat: at most this many rounds
    std::vector<ScriptStep> body;  // repeat: the steps of one round
    bool flag = false;         // pause
    nlohmann::ordered_json prefs;  // set_prefs
    int stage = 0, score = 0;      // complete_stage
    std::string source;        // the step as written, for messages (its first 160 bytes)
};

// Parses the whole script first, so a mistake anywhere stops the run before it starts.
// Returns std::nullopt with a message naming the step number and what is wrong; a message quotes
// at most a short piece of the script, and a script nested deeper than 32 levels is refused.
std::optional<std::vector<ScriptStep>> ParseScript(const std::string& text, std::string& error);

const char* StepName(StepKind kind);

// A message about the script, cut to a few hundred bytes (a step may quote a huge path).
std::string ClipMessage(const std::string& message);

}  // namespace app
