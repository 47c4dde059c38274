#pragma once
// Runs the real `hospital` binary in a fresh folder and reads back what it leaves there.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

extern char** environ;

namespace scenarios {

using Json = nlohmann::ordered_json;

class ScenarioFixture : public ::testing::Test {
protected:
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
        args.insert(args.begin(), HOSPITAL_BINARY);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        std::string err = Path("stderr.txt");
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        std::vector<char*> env;
        for (char** e = environ; *e; ++e) {
            std::string_view v(*e);
            if (!v.starts_with("DISPLAY=") && !v.starts_with("WAYLAND_DISPLAY=")) env.push_back(*e);
        }
        env.push_back(nullptr);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, HOSPITAL_BINARY, &actions, nullptr, argv.data(), env.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // The exit code, or 128 plus the signal that ended it.
    int Wait(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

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
