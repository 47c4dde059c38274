#pragma once
// Facts about the running application (from the project settings) and the few things it can ask
// of the platform: open a web page, quit, hear every log message.
//
// OpenURL accepts only http and https addresses; anything else is refused with a warning. Every
// accepted address is recorded (openedURLs) for tests and the state dump; only in window mode is
// a browser started (xdg-open, without a shell). Quit only raises a flag the runner polls.
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

namespace engine {

class Application {
public:
    // (message, stack trace, type); the stack trace is empty here.
    using LogCallback = Delegate<void(const std::string&, const std::string&, LogType)>;

    static std::string version();
    static std::string identifier();
    static std::string productName();
    static std::string companyName();
    // The platform text of the project settings ("Android").
    static std::string platform();
    // True while a world exists and has not quit.
    static bool isPlaying();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isFocused();
    static void SetFocused(bool focused);  // the runner and the window report focus changes
    static bool runInBackground();
    static void SetRunInBackground(bool run);

    static void OpenURL(const std::string& url);
    static std::vector<std::string> openedURLs();
    // Window mode starts a browser for OpenURL; headless runs only record.
    static void SetWindowMode(bool window);
    static bool windowMode();

    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();

    static std::string persistentDataPath();
    static std::string temporaryCachePath();

    // logMessageReceived: every message that passes the log filter.
    static void AddLogMessageReceived(LogCallback callback);
    static void RemoveLogMessageReceived(const LogCallback& callback);
};

}  // namespace engine
