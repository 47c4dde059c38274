#pragma once
// Runs the real `hospital` binary in a fresh folder and reads back what it leaves there.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "engine/testing/ChildProcess.h"

namespace scenarios {

// The IP-to-country service the program asks on its first launch, on 127.0.0.1 for the whole
// test process; it answers "KR".
class CountryService {
public:
    static const std::string& Host() {
        static CountryService service;
        return service._host;
    }

private:
    CountryService() {
        _server.Get("/country", [](const httplib::Request&, httplib::Response& res) { res.set_content("KR", "text/plain"); });
        const int port = _server.bind_to_any_port("127.0.0.1");
        _host = "http://127.0.0.1:" + std::to_string(port);
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~CountryService() {
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }
    httplib::Server _server;
    std::thread _thread;
    std::string _host;
};

using Json = nlohmann::ordered_json;

// Sets an environment variable for its lifetime and puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

class ScenarioFixture : public ::testing::Test {
protected:
    // The loading scene opens the first hospital some 5 s into a first run (logos, their fade,
    // consent, the start-up with the A/B refresh); scripts that act in a hospital begin with this.
    static constexpr double kBootSeconds = 6;
    static constexpr const char* kBoot = R"({"run": 6})";

    void SetUp() override {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() /
              ("hospital-scenario-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Path(const std::string& name) const { return (dir / name).string(); }
    void WriteFile(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }

    // Standard error goes to stderr.txt in the folder, standard output nowhere. The run never
    // sees a display, so it stays headless whatever the machine has.
    pid_t Spawn(std::vector<std::string> args) {
        // The program asks the local country service on its first launch.
        ::setenv("HALVERN_COUNTRY_HOST", CountryService::Host().c_str(), 1);
        return engine::testing::ChildProcess::Spawn(HOSPITAL_BINARY, args, {Path("stderr.txt"), false});
    }

    // The exit code, or 128 plus the signal that ended it.
    int Wait(pid_t pid) { return engine::testing::ChildProcess::Wait(pid); }

    int RunHospital(std::vector<std::string> args) { return Wait(Spawn(std::move(args))); }

    // Waits until the running program has stored the preference key in its data folder (every
    // stored value is committed at once), so a test acts on what the program has done, not on
    // how long it has had. False when the program ends first or a minute passes.
    bool WaitForPref(pid_t pid, const std::string& dataDir, const std::string& key) {
        const auto file = std::filesystem::path(dataDir) / "prefs.sqlite3";
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < end) {
            if (std::filesystem::exists(file) && HasPref(file.string(), key)) return true;
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                ADD_FAILURE() << "the program ended before storing '" << key << "'";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "the program did not store '" << key << "' within a minute";
        return false;
    }

    // The money and what the listed stacks hold: a bill is in one or the other, never both.
    static double Worth(const Json& dump, const std::vector<std::string>& stacks) {
        const auto& prefs = dump["prefs"];
        double sum = prefs.contains("Money") ? prefs["Money"].get<double>() : 0.0;
        for (auto& key : stacks)
            if (prefs.contains(key)) sum += prefs[key].get<double>();
        return sum;
    }

    // Runs the script `kills` times, each killed at a random moment up to `maxDelayMs` in; after
    // each kill a one-frame run must still find the money worth `total`. `common` leads every
    // command line.
    void KillRunsKeepingWorth(const std::vector<std::string>& common, const std::string& script, int kills, unsigned seed,
                              int maxDelayMs, const std::function<double(const Json&)>& worth, double total) {
        WriteFile("peek.json", R"([{"frames": 1}, {"quit": true}])");
        auto args = [&](std::vector<std::string> more) {
            more.insert(more.begin(), common.begin(), common.end());
            return more;
        };
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> delay(20, maxDelayMs);
        for (int kill = 0; kill < kills; ++kill) {
            SCOPED_TRACE(kill);
            pid_t pid = Spawn(args({"--script", Path(script)}));
            std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
            ::kill(pid, SIGKILL);
            Wait(pid);
            ASSERT_EQ(Wait(Spawn(args({"--script", Path("peek.json"), "--dump", Path("peek-dump.json")}))), 0) << Stderr();
            ASSERT_EQ(worth(ReadJson("peek-dump.json")), total);
        }
    }

    // The dumped object at `path`, or null when the dump does not hold it.
    static const Json* Find(const Json& dump, const std::string& path) {
        for (auto& o : dump["objects"])
            if (o["path"] == path) return &o;
        return nullptr;
    }
    // False for an object missing from the dump as for a hidden one.
    static bool Active(const Json& dump, const std::string& path) {
        const Json* o = Find(dump, path);
        return o && (*o)["active"].get<bool>();
    }
    static int Pref(const Json& dump, const std::string& key, int missing = -1) {
        return dump["prefs"].contains(key) ? dump["prefs"][key].get<int>() : missing;
    }
    // Fails for every error or exception the run logged, but those whose message holds `allowed`.
    static void NoErrors(const Json& dump, const std::string& allowed = "") {
        for (auto& line : dump["log"])
            if ((line["type"] == "Error" || line["type"] == "Exception") &&
                (allowed.empty() || line["message"].get<std::string>().find(allowed) == std::string::npos))
                ADD_FAILURE() << line.dump();
    }

    Json ReadJson(const std::string& name) const {
        std::ifstream in(dir / name);
        return Json::parse(in);
    }
    std::string Stderr() const {
        std::ifstream in(dir / "stderr.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir;

private:
    // Read-only, so the program's own database is never created or changed from here.
    static bool HasPref(const std::string& file, const std::string& key) {
        sqlite3* db = nullptr;
        bool found = false;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 100);
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT 1 FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                found = sqlite3_step(stmt) == SQLITE_ROW;
            }
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return found;
    }
};

}  // namespace scenarios
