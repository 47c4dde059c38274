#pragma once
// A fresh engine with the game's types, a resource folder and a build list of its own: write
// assets and scenes as JSON text, then load them by path or build index.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/Resources.h"
#include "engine/services/CallLog.h"
#include "engine/testing/SceneBuilder.h"
#include "engine/testing/WorldFixture.h"

namespace hospital::testing {

class GameFixture : public engine::testing::World {
protected:
    void SetUp() override {
        engine::testing::World::SetUp();
        app::RegisterAllTypes();
        _root = std::filesystem::path(dataDir()).parent_path() / "content";
        std::filesystem::create_directories(_root / "resources");
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot((_root / "resources").string());
        // The SDK's analytics reports the game raises read these settings.
        for (const char* settings : {"Halvern/AnalyticsV2Settings.json", "Halvern/AdjustEventSettings.json"}) {
            std::filesystem::create_directories(_root / "resources" / "Halvern");
            std::filesystem::copy_file(std::filesystem::path(HOSPITAL_CONTENT_DIR) / "resources" / settings,
                                       _root / "resources" / settings, std::filesystem::copy_options::overwrite_existing);
        }
        engine::services::CallLog::Clear();
        SetBuildList({});
    }
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(std::string(HOSPITAL_CONTENT_DIR) + "/resources");
        engine::ProjectSettings::Set(engine::ProjectSettings());
        engine::testing::World::TearDown();
    }

    // resources/<path>.json
    void WriteResource(const std::string& path, const std::string& json) { Write(_root / "resources" / (path + ".json"), json); }
    // scenes/<name>.json; returns its absolute path.
    std::string WriteScene(const std::string& name, const std::string& json) {
        auto p = _root / "scenes" / (name + ".json");
        Write(p, json);
        return p.string();
    }
    // Scene names in build order (files under scenes/); execution order as the game's content has it.
    void SetBuildList(const std::vector<std::string>& names) {
        engine::ProjectSettings s;
        for (auto& n : names) s.buildScenes.push_back((_root / "scenes" / (n + ".json")).string());
        s.executionOrder = {{"engine.Animator", -300}, {"hospital.SceneLoader", -300}, {"hospital.UniversalCanvas", -300},
                            {"hospital.StatController", -200}, {"hospital.LevelManager", -150}};
        s.ApplyTo(world());
        engine::ProjectSettings::Set(s);
    }

    std::vector<engine::services::ServiceCall> Calls(const char* service, const char* call = "") {
        return engine::services::CallLog::Of(service, call);
    }

private:
    static void Write(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    std::filesystem::path _root;
};

}  // namespace hospital::testing
