#include "app/Runner.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/Registration.h"
#include "app/Script.h"
#include "app/StateDump.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneManager.h"

namespace app {

std::atomic<bool> g_stopRequested{false};

namespace {

constexpr double kFrameDelta = 1.0 / 60.0;

class Session {
public:
    explicit Session(const Options& o) : _options(o) { _dump.objectPattern = o.dumpObjects; _dump.includeInfo = o.dumpInfo; }

    int Run() {
        engine::Log::SetConsole(true);
        engine::Log::SetKeepInfo(_options.dumpInfo);
        RegisterAllTypes();
        const engine::ProjectSettings& settings = engine::ProjectSettings::Get();
        if (!_options.dataDir.empty()) engine::Paths::SetPersistentDataPath(_options.dataDir);
        if (_options.seed) engine::Random::InitState(*_options.seed);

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
            for (auto& s : steps) {
                if (auto why = Unsupported(s)) {
                    std::fprintf(stderr, "hospital: script step %s: %s\n", s.source.c_str(), why);
                    return 2;
                }
            }
        }
        if (!_options.screenshot.empty()) {
            std::fprintf(stderr, "hospital: --screenshot needs the window, which this build does not have yet\n");
            return 2;
        }

        engine::World world;
        _world = &world;
        settings.ApplyTo(world);
        engine::Log::Info("hospital: running headless");
        if (!LoadFirstScene(settings)) return 1;

        int code = 0;
        if (!steps.empty()) {
            code = PlayScript(steps);
        } else if (_options.frames || _options.seconds) {
            long long frames = _options.frames ? *_options.frames : -1;
            double until = _options.seconds ? *_options.seconds : -1;
            for (long long i = 0; !Stopped(); ++i) {
                if (frames >= 0 && i >= frames) break;
                if (until >= 0 && world.time().time + 1e-9 >= until) break;
                world.Step(kFrameDelta);
            }
        } else {
            RealTime();
        }
        Finish();
        return code;
    }

private:
    static const char* Unsupported(const ScriptStep& s) {
        switch (s.kind) {
            case StepKind::Stick:
            case StepKind::WalkTo:
            case StepKind::Tap:
            case StepKind::Key: return "this step needs input, physics and navigation, which this build does not have yet";
            case StepKind::Screenshot: return "this step needs the window, which this build does not have yet";
            default: return nullptr;
        }
    }

    bool LoadFirstScene(const engine::ProjectSettings& settings) {
        int index = 0;
        if (!_options.scene.empty()) {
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

    bool Stopped() const { return g_stopRequested.load() || _quit || engine::Application::quitRequested(); }

    void RunSeconds(double seconds) {
        double end = _world->time().unscaledTime + seconds;
        while (!Stopped() && _world->time().unscaledTime + 1e-9 < end) _world->Step(kFrameDelta);
    }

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
                case StepKind::Quit: _quit = true; break;
                case StepKind::SetPrefs:
                    for (auto it = s.prefs.begin(); it != s.prefs.end(); ++it) {
                        if (it.value().is_number_integer()) engine::Prefs::SetInt(it.key(), it.value().get<int>());
                        else if (it.value().is_number()) engine::Prefs::SetFloat(it.key(), it.value().get<float>());
                        else engine::Prefs::SetString(it.key(), it.value().get<std::string>());
                    }
                    break;
                case StepKind::Dump: WriteDump(*_world, _dump, s.text); break;
                default: return 2;  // refused before the run started
            }
        }
        return 0;
    }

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
        engine::Prefs::Close();
    }

    const Options& _options;
    DumpOptions _dump;
    engine::World* _world = nullptr;
    bool _quit = false;
};

}  // namespace

int Run(const Options& options) { return Session(options).Run(); }

}  // namespace app
