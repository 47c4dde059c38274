/*
 * Answers questions about the running program from two sources: the project settings, and one
 * shared AppState for what changes at run time. Most calls just read or set that state; Quit, for
 * example, only stores a flag and a code. OpenURL checks the address, records it and then starts a
 * browser if window mode is on. Log callbacks hang on one event, fed by a single log hook.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <optional>
#include <thread>

#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/scene/ProjectSettings.h"

extern char** environ;

namespace engine {
namespace {

struct AppState {
    // Empty until SetTargetFrameRate is called; until then the project setting applies.
    std::optional<int> targetFrameRate;
    bool focused = true;
    bool runInBackground = false;
    bool window = false;
    std::vector<std::string> urls;
    bool quit = false;
    int exitCode = 0;
    Event<const std::string&, const std::string&, LogType> logMessageReceived;
    // The id of the log hook; 0 means that none is registered yet.
    int hook = 0;

    ~AppState() {
        if (hook) Log::RemoveHook(hook);
    }
};

Static<AppState> g_state;
AppState& TheState() { return g_state.Get(); }

bool IsWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::size_t prefix = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    return prefix && url.size() > prefix;
}

void LaunchBrowser(const std::string& url) {
    // No shell: the address is one argument, whatever it contains.
    std::string program = "xdg-open";
    // argv needs writable char pointers, so the constant url is copied.
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of setting errno.
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warning("Application.OpenURL: could not start xdg-open (error " + std::to_string(rc) + ")");
        return;
    }
    // Waits for the child so that it does not remain a zombie, on a detached thread so that the
    // caller is not held up. The pid is captured by value because this function returns first.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace

std::string Application::version() { return ProjectSettings::Get().version; }
std::string Application::identifier() { return ProjectSettings::Get().identifier; }
std::string Application::productName() { return ProjectSettings::Get().productName; }
std::string Application::companyName() { return ProjectSettings::Get().companyName; }
std::string Application::platform() { return ProjectSettings::Get().platform; }

bool Application::isPlaying() {
    World* w = World::Current();
    return w && !w->quitting();
}

int Application::targetFrameRate() {
    auto& fps = TheState().targetFrameRate;
    return fps ? *fps : ProjectSettings::Get().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) { TheState().targetFrameRate = fps; }
bool Application::isFocused() { return TheState().focused; }
void Application::SetFocused(bool focused) { TheState().focused = focused; }
bool Application::runInBackground() { return TheState().runInBackground; }
void Application::SetRunInBackground(bool run) { TheState().runInBackground = run; }

void Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Application.OpenURL: refused '" + url + "': only http and https addresses are opened");
        return;
    }
    AppState& st = TheState();
    st.urls.push_back(url);
    if (st.window) LaunchBrowser(url);
}

std::vector<std::string> Application::openedURLs() { return TheState().urls; }
void Application::SetWindowMode(bool window) { TheState().window = window; }
bool Application::windowMode() { return TheState().window; }

void Application::Quit(int exitCode) {
    AppState& st = TheState();
    st.quit = true;
    st.exitCode = exitCode;
}
bool Application::quitRequested() { return TheState().quit; }
int Application::exitCode() { return TheState().exitCode; }

std::string Application::persistentDataPath() { return Paths::PersistentDataPath(); }
std::string Application::temporaryCachePath() { return Paths::TemporaryCachePath(); }

void Application::AddLogMessageReceived(LogCallback callback) {
    AppState& st = TheState();
    // The hook is added with the first callback and stays after callbacks are removed; a second
    // hook would deliver each message twice.
    if (!st.hook) {
        st.hook = Log::AddHook([](const LogEntry& e) {
            // IfMade is used instead of Get so that a log message does not itself create the
            // state.
            if (AppState* now = g_state.IfMade()) now->logMessageReceived.Invoke(e.message, std::string(), e.type);
        });
    }
    st.logMessageReceived.Add(std::move(callback));
}

void Application::RemoveLogMessageReceived(const LogCallback& callback) { TheState().logMessageReceived.Remove(callback); }

}  // namespace engine
