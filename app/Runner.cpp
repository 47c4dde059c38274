#include "app/Runner.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/Registration.h"
#include "app/Script.h"
#include "app/StateDump.h"
#include "app/WindowMode.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/io/Prefs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Tap.h"
#include "engine/platform/Application.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneManager.h"
#include "sdk/services/analytics/AnalyticsHelper.h"

namespace app {

// Atomic because it is set from outside the frame loop. The session only reads it, so once set it
// stays set for the rest of the run.
std::atomic<bool> g_stopRequested{false};

namespace {

// The fixed step of scripted and limited runs: 60 steps make one second, however long they take to
// compute. RealTime uses it only as its pace.
constexpr double kFrameDelta = 1.0 / 60.0;

class Session {
public:
    explicit Session(const Options& o) : _options(o) { _dump.objectPattern = o.dumpObjects; _dump.includeInfo = o.dumpInfo; }

    int Run() {
        engine::Log::SetConsole(true);
        engine::Log::SetKeepInfo(_options.dumpInfo);
        RegisterAllTypes();
        const engine::ProjectSettings& settings = engine::ProjectSettings::Get();
        // Has to come before settings.ApplyTo below, so that the world is set up from the replaced
        // sections.
        if (!_options.standIns.empty() && !ApplyStandIns(_options.standIns)) return 2;
        if (!_options.dataDir.empty()) engine::Paths::SetPersistentDataPath(_options.dataDir);
        if (_options.seed) engine::Random::InitState(*_options.seed);

        // Only says that a window is wanted; it may still fail to open further down, which is why
        // later code looks at _window instead.
        const bool windowed = WindowMode::Wanted(_options);
        std::vector<ScriptStep> steps;
        if (!_options.script.empty()) {
            auto text = engine::Files::ReadAll(_options.script);
            if (!text) {
                std::fprintf(stderr, "hospital: cannot read the script '%s'\n", _options.script.c_str());
                return 2;
            }
            std::string error;
            auto parsed = ParseScript(*text, error);
            if (!parsed) {
                std::fprintf(stderr, "hospital: %s\n", error.c_str());
                return 2;
            }
            steps = std::move(*parsed);
            // The script is read, parsed and checked before the world exists, so a bad one returns
            // 2 with nothing to shut down.
            if (!CheckSupported(steps, windowed)) return 2;
        }
        if (!_options.screenshot.empty() && !windowed) {
            std::fprintf(stderr, "hospital: --screenshot needs the window; give --window WxH (under a display or xvfb-run)\n");
            return 2;
        }

        engine::World world;
        _world = &world;
        settings.ApplyTo(world);
        if (windowed) {
            std::string error;
            _window = WindowMode::Open(_options, world, error);
            if (!_window) {
                std::fprintf(stderr, "hospital: the window could not open: %s\n", error.c_str());
                // A window that fails to open ends the run only when something depends on it: an
                // explicit --window, --screenshot or a screenshot step. Otherwise the run goes on
                // headless with _window null.
                if (_options.window || !_options.screenshot.empty() || NeedsWindow(steps)) return 1;
            }
        }
        engine::Log::Info(_window ? "hospital: running in a window" : "hospital: running headless");
        if (!LoadFirstScene(settings)) return 1;

        int code = 0;
        if (!steps.empty()) {
            code = PlayScript(steps);
        } else if (_options.frames || _options.seconds) {
            // A limit of -1 means none was given. With both limits set, whichever is reached first
            // ends the loop; with 3 frames, i runs through 0, 1 and 2 and the loop breaks at 3.
            long long frames = _options.frames ? *_options.frames : -1;
            double until = _options.seconds ? *_options.seconds : -1;
            for (long long i = 0; !Stopped(); ++i) {
                if (frames >= 0 && i >= frames) break;
                // Adding up sixtieths can leave the clock a hair below a whole second. Without the
                // small allowance, --seconds 1 could play a 61st step.
                if (until >= 0 && world.time().time + 1e-9 >= until) break;
                world.Step(kFrameDelta);
            }
        } else {
            RealTime();
        }
        // Must come before Finish, which destroys the window. A failed picture changes the exit
        // code, but the run still closes in the normal way.
        if (code == 0 && !_options.screenshot.empty() && !Shot(_options.screenshot)) code = 2;
        Finish();
        return code;
    }

private:
    // Returns the reason a step cannot run in this mode, or null when it can.
    static const char* Unsupported(const ScriptStep& s, bool windowed) {
        switch (s.kind) {
            case StepKind::Screenshot:
                return windowed ? nullptr : "this step needs the window; give --window WxH (under a display or xvfb-run)";
            default: return nullptr;
        }
    }

    // Goes down into the bodies of repeats as well, so a screenshot step buried in a loop is
    // refused before the run starts and not halfway through it.
    static bool CheckSupported(const std::vector<ScriptStep>& steps, bool windowed) {
        for (const ScriptStep& s : steps) {
            if (auto why = Unsupported(s, windowed)) {
                std::fprintf(stderr, "hospital: script step %s: %s\n", s.source.c_str(), why);
                return false;
            }
            if (!CheckSupported(s.body, windowed)) return false;
        }
        return true;
    }

    // Asked only after opening the window has failed. CheckSupported has passed the steps by then
    // because a window was wanted, so this finds the scripts that cannot fall back to headless.
    static bool NeedsWindow(const std::vector<ScriptStep>& steps) {
        for (const ScriptStep& s : steps)
            if (s.kind == StepKind::Screenshot || NeedsWindow(s.body)) return true;
        return false;
    }

    bool Shot(const std::string& path) {
        std::string error;
        if (_window && _window->Screenshot(path, error)) return true;
        std::fprintf(stderr, "hospital: screenshot '%s': %s\n", path.c_str(), _window ? error.c_str() : "there is no window");
        return false;
    }

    // Members of the file replace the project's stand-in sections of the same name.
    static bool ApplyStandIns(const std::string& path) {
        auto text = engine::Files::ReadAll(path);
        // With exceptions off, bad JSON parses to a discarded value, and an unreadable file gives
        // a null one. Neither is an object, so the one test below covers both, along with valid
        // JSON of another kind.
        engine::Json j = text ? engine::Json::parse(*text, nullptr, false) : engine::Json();
        if (!j.is_object()) {
            std::fprintf(stderr, "hospital: --stand-ins '%s' is not a readable JSON object\n", path.c_str());
            return false;
        }
        engine::Json& sections = engine::ProjectSettings::Get().standIns;
        // Swaps whole sections and does not merge inside them: {"a": {"x": 5}} over {"a": {"x": 1,
        // "y": 2}} leaves a without y. Sections the file doesn't name keep the project's values.
        for (auto it = j.begin(); it != j.end(); ++it) sections[it.key()] = it.value();
        return true;
    }

    bool LoadFirstScene(const engine::ProjectSettings& settings) {
        int index = 0;
        if (!_options.scene.empty()) {
            // A number wins over a name: "2" means build index 2 even if some scene is called "2".
            // Text that is not a number is looked up by name, and a negative result is refused on
            // the next line.
            if (!engine::Format::TryParseInt(_options.scene, index)) index = settings.BuildIndexOf(_options.scene);
            if (index < 0 || settings.ScenePath(index).empty()) {
                std::fprintf(stderr, "hospital: there is no scene '%s' in the build list\n", _options.scene.c_str());
                return false;
            }
        }
        if (!engine::SceneManager::LoadFirstScene(index)) {
            std::fprintf(stderr, "hospital: the first scene (build index %d) could not be loaded\n", index);
            return false;
        }
        return true;
    }

    // Gathers the three ways a run can be told to end: the stop flag, a quit step in the script,
    // and a quit asked for through the engine.
    bool Stopped() const { return g_stopRequested.load() || _quit || engine::Application::quitRequested(); }

    // Counts unscaled time, so a game that slows or freezes its own clock cannot make a step last
    // forever. Part of a frame is rounded up: 2 seconds is 120 steps, 0.01 seconds is one, and 0
    // is none.
    void RunSeconds(double seconds) {
        double end = _world->time().unscaledTime + seconds;
        while (!Stopped() && _world->time().unscaledTime + 1e-9 < end) _world->Step(kFrameDelta);
    }

    // Returns 0 or the exit code of the step that failed, and calls itself for the body of a
    // repeat. A stop request ends the script early but is not a failure.
    int PlayScript(const std::vector<ScriptStep>& steps) {
        for (const ScriptStep& s : steps) {
            if (Stopped()) break;
            switch (s.kind) {
                case StepKind::Run: RunSeconds(s.seconds); break;
                case StepKind::Frames:
                    for (long long i = 0; i < s.frames && !Stopped(); ++i) _world->Step(kFrameDelta);
                    break;
                case StepKind::Pause:
                    _world->ApplicationPause(s.flag);
                    _world->ApplicationFocus(!s.flag);
                    break;
                // Only sets the flag. The Stopped test at the top of the next pass ends this
                // level, and the same test ends any repeat around it.
                case StepKind::Quit: _quit = true; break;
                case StepKind::SetPrefs:
                    for (auto it = s.prefs.begin(); it != s.prefs.end(); ++it) {
                        // Integers must be tested first, since is_number is true for them too: 3
                        // is stored as an int and 3.0 as a float. ParseSteps lets only numbers and
                        // strings through, so the last branch always has a string.
                        if (it.value().is_number_integer()) engine::Prefs::SetInt(it.key(), it.value().get<int>());
                        else if (it.value().is_number()) engine::Prefs::SetFloat(it.key(), it.value().get<float>());
                        else engine::Prefs::SetString(it.key(), it.value().get<std::string>());
                    }
                    break;
                case StepKind::Dump: WriteDump(*_world, _dump, s.text); break;
                case StepKind::CompleteStage:
                    Halvern::DudozaDed::Analytics::AnalyticsHelper::SendStage_Complete(s.stage, s.score);
                    break;
                case StepKind::Screenshot:
                    if (!Shot(s.text)) return 2;
                    break;
                case StepKind::Key:
                    engine::Input::ScriptKey(s.text, true);
                    // RunSeconds also returns early on a stop request, and the key is still
                    // released afterwards.
                    RunSeconds(s.seconds);
                    engine::Input::ScriptKey(s.text, false);
                    break;
                case StepKind::Stick:
                    engine::Joystick::Script({s.x, s.y});
                    RunSeconds(s.seconds);
                    engine::Joystick::Release();
                    break;
                case StepKind::Tap: {
                    std::string error;
                    if (!engine::ui::Tap(*_world, s.text, error)) {
                        std::fprintf(stderr, "hospital: script step %s: %s\n", s.source.c_str(),
                                     ClipMessage(error).c_str());
                        return 2;
                    }
                    break;
                }
                case StepKind::WalkTo: {
                    std::string error;
                    if (!WalkTo(s.text, s.timeout, error)) {
                        std::fprintf(stderr, "hospital: script step %s: %s\n", s.source.c_str(),
                                     ClipMessage(error).c_str());
                        return 2;
                    }
                    break;
                }
                case StepKind::Repeat: {
                    // front() needs a non-empty text, which ParseSteps makes sure of for "until".
                    const std::string path = s.text.front() == '/' ? s.text : "/" + s.text;
                    long long round = 0;
                    // The object is looked for before each round, so if it is already there the
                    // body never plays. With times 3 the body plays up to three times, and a
                    // fourth look that still finds nothing reports the failure.
                    while (!Stopped() && !_world->Find(path)) {
                        if (round++ == s.times) {
                            std::fprintf(stderr, "hospital: script step %s: '%s' did not appear within %lld rounds\n",
                                         s.source.c_str(), ClipMessage(s.text).c_str(), s.times);
                            return 2;
                        }
                        // A failure inside the body ends the whole script, not just this round.
                        if (int code = PlayScript(s.body); code != 0) return code;
                    }
                    break;
                }
                default: return 2;  // refused before the run started
            }
        }
        return 0;
    }

    // Steers the player (the object tagged "Player") with the joystick, straight at the target as
    // seen from the main camera, until the player stands inside one of the target's triggers.
    bool WalkTo(const std::string& path, double timeout, std::string& error) {
        engine::Object* target = _world->Find(path.front() == '/' ? path : "/" + path);
        if (!target) {
            error = "no active object at '" + path + "'";
            return false;
        }
        std::vector<engine::Object*> players = _world->FindWithTag("Player");
        if (players.empty()) {
            error = "there is no active object tagged 'Player' to walk";
            return false;
        }
        engine::Object* player = players.front();
        // A trigger that switches itself off as the player steps in (a pad whose last coin lands
        // that frame) still counts as reached.
        std::vector<engine::Ref<engine::Collider>> triggers;
        // Collected before the walk starts, because a trigger may be switched off by the time the
        // player reaches it. They are held as Ref and tested before use, as they may also be gone
        // by then.
        for (engine::Collider* c : target->GetComponentsInChildren<engine::Collider>())
            if (c->isTrigger()) triggers.emplace_back(c);
        // Looks in two ways: first for live triggers under the target that touch a tiny sphere at
        // the player's position, then for remembered triggers that are now disabled or inactive
        // but whose bounds hold that position.
        auto inside = [&] {
            const glm::vec3 at = player->transform().position();
            for (engine::Collider* c : engine::Physics::SphereOverlap(at, 0.05f))
                if (c->isTrigger() && c->transform().IsChildOf(target->transform())) return true;
            for (const auto& c : triggers)
                if (c && !(c->enabled() && c->object().activeInHierarchy()) && c->bounds().Contains(at)) return true;
            return false;
        };
        const double end = _world->time().unscaledTime + timeout;
        // A player who already stands inside succeeds without a frame being played.
        bool arrived = inside();
        while (!arrived && !Stopped() && _world->time().unscaledTime + 1e-9 < end) {
            glm::vec3 delta = target->transform().position() - player->transform().position();
            glm::vec3 forward(0, 0, 1), right(1, 0, 0);
            // The camera is read again each frame, so the steering stays right while it turns or
            // follows the player. Without a main camera, the world's +z counts as forward.
            if (engine::Camera* cam = engine::Camera::main()) {
                forward = cam->transform().forward();
                forward.y = 0;
                // A camera looking straight down has almost nothing left once y is dropped, and
                // normalizing that would divide by nearly zero.
                if (glm::length(forward) > 1e-4f) forward = glm::normalize(forward);
                else forward = glm::vec3(0, 0, 1);
                // Forward turned a quarter in the ground plane: (0, 0, 1) gives (1, 0, 0).
                right = glm::vec3(forward.z, 0, -forward.x);
            }
            // Splits the way to the target into sideways and forward parts. Both axes are flat, so
            // a difference in height plays no part. With the default axes, a delta of (3, 0, 4)
            // gives (3, 4), which is normalized to a full push of (0.6, 0.8).
            glm::vec2 dir(glm::dot(delta, right), glm::dot(delta, forward));
            if (glm::length(dir) > 1e-4f) dir = glm::normalize(dir);
            engine::Joystick::Script(dir);
            _world->Step(kFrameDelta);
            arrived = inside();
        }
        // Reached on arrival, timeout and stop alike, so the stick is never left pushed for the
        // steps that follow.
        engine::Joystick::Release();
        // A stop request counts as success here; PlayScript then ends at its own Stopped test.
        if (!arrived && !Stopped()) {
            error = "the player did not reach '" + path + "' within " + engine::Format::Double(timeout) + " s";
            return false;
        }
        return true;
    }

    // Steps by the time that really passed, not by the fixed delta. After a frame that took 50 ms
    // the wake-up time is already past, so sleep_until returns at once and the next step covers
    // about 0.05 s. The clock keeps pace, with fewer and longer frames.
    void RealTime() {
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        while (!Stopped()) {
            auto next = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameDelta));
            std::this_thread::sleep_until(next);
            auto now = Clock::now();
            _world->Step(std::chrono::duration<double>(now - last).count());
            last = now;
        }
    }

    // Closing the app: pause, then quit, then the dump, then everything unloads.
    void Finish() {
        if (g_stopRequested.load()) engine::Log::Info("hospital: interrupted; quitting");
        _world->ApplicationPause(true);
        _world->ApplicationQuit();
        if (!_options.dump.empty()) WriteDump(*_world, _dump, _options.dump);
        _world->Shutdown();
        _window.reset();
        engine::Prefs::Close();
    }

    // A reference, not a copy: the options must outlive the session.
    const Options& _options;
    DumpOptions _dump;
    // Set once Run has built the world; methods that use it must not be called before that.
    engine::World* _world = nullptr;
    std::unique_ptr<WindowMode> _window;
    bool _quit = false;
};

}  // namespace

int Run(const Options& options) { return Session(options).Run(); }

}  // namespace app
