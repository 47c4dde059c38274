/*
 * Tests build on SceneFixture, whose SetUp registers the component types, hands the content folder
 * to ProjectSettings and Resources, and points g_calls at the fixture's own vector. Probe and the
 * types derived from it, as well as Target::Ping, append lines through that pointer, and a test
 * drains them with Take. The fixture keeps its own settings copy; a change to it reaches the
 * engine when the whole copy is passed to ProjectSettings::Set again, as BuildList does.
 */
#pragma once
// Small components, an asset and a fixture shared by the scene tests: a temporary content folder
// with its own build list and resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Asset.h"
#include "engine/core/World.h"
#include "engine/EngineRegistration.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/WorldFixture.h"

namespace scenetest {

using engine::Object;

// Does not own the vector. SceneFixture sets it in SetUp and nulls it in TearDown, so writers
// check it first; being inline, it is one variable across all sources that include this header.
inline std::vector<std::string>* g_calls = nullptr;

// Records its lifecycle as "<object>.<step>".
class Probe : public engine::Behaviour {
    ENGINE_TYPE(Probe, engine::Behaviour, "tests.scene.Recorder")
public:
    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }

protected:
    // Early and Late record through the inherited overrides, so a line tells the object's name but
    // not which component type wrote it: an object named "A" waking gives "A.Awake".
    void Rec(const char* step) {
        if (g_calls) g_calls->push_back(object().name() + "." + step);
    }
};

// Wakes early or late by the execution order of the test settings.
class Early : public Probe {
    ENGINE_TYPE(Early, Probe, "tests.scene.Early")
};
class Late : public Probe {
    ENGINE_TYPE(Late, Probe, "tests.scene.Late")
};

class Target : public engine::Behaviour {
    ENGINE_TYPE(Target, engine::Behaviour, "tests.scene.Target")
public:
    // The strings are the names by which data and actions reach the members, so renaming one
    // breaks the content that uses it. "template" differs from its member templateObject because
    // template is a C++ keyword.
    static void Reflect(engine::TypeBuilder<Target>& t) {
        t.Field("count", &Target::count)
            .Field("speed", &Target::speed)
            .Field("label", &Target::label)
            .Field("other", &Target::other)
            .Field("peer", &Target::peer)
            .Field("text", &Target::text)
            .Field("template", &Target::templateObject)
            .Field("onClick", &Target::onClick)
            .Method("Add", &Target::Add)
            .Method("SetSpeed", &Target::SetSpeed)
            .Method("SetLabel", &Target::SetLabel)
            .Method("Ping", &Target::Ping)
            .Method("Link", &Target::Link);
    }
    void Add(int n) { count += n; }
    void SetSpeed(float s) { speed = s; }
    void SetLabel(std::string s) { label = std::move(s); }
    void Ping() {
        if (g_calls) g_calls->push_back(object().name() + ".Ping");
    }
    void Link(engine::Object* o) { linked = o; }

    int count = 0;
    float speed = 1.f;
    std::string label = "default";
    engine::Ref<engine::Object> other;
    engine::Ref<Target> peer;
    engine::Ref<engine::TextAsset> text;
    engine::Ref<engine::Object> templateObject;
    engine::ActionList onClick;
    // Left out of Reflect, so it is filled by a call of Link and not by loaded data. A raw
    // pointer: it neither keeps the object alive nor notices its end.
    engine::Object* linked = nullptr;
};

// A transform with a field of its own, like a UI rectangle.
class TestRect : public engine::Transform {
    ENGINE_TYPE(TestRect, engine::Transform, "tests.scene.TestRect")
public:
    static void Reflect(engine::TypeBuilder<TestRect>& t) { t.Field("pivot", &TestRect::pivot); }
    glm::vec2 pivot{0.5f, 0.5f};
};

class TestConfig : public engine::Asset {
    ENGINE_TYPE(TestConfig, engine::Asset, "tests.scene.TestConfig")
public:
    static void Reflect(engine::TypeBuilder<TestConfig>& t) {
        t.Field("limit", &TestConfig::limit).Field("title", &TestConfig::title).Field("notes", &TestConfig::notes);
    }
    // The count shows how many times the asset was told it had loaded; it is not a reflected
    // field, so loading data cannot overwrite it.
    void OnLoaded() override { loadedCalls++; }
    int limit = 3;
    std::string title = "none";
    engine::Ref<engine::TextAsset> notes;
    int loadedCalls = 0;
};

// Runs in the SetUp of each test, so registering the same type again within one process has to be
// harmless. The order keeps bases ahead of the types derived from them: engine types first, Probe
// before Early and Late.
inline void RegisterTestTypes() {
    engine::RegisterEngineTypes();
    engine::TypeRegistry::Register<Probe>();
    engine::TypeRegistry::Register<Early>();
    engine::TypeRegistry::Register<Late>();
    engine::TypeRegistry::Register<Target>();
    engine::TypeRegistry::Register<TestRect>();
    engine::TypeRegistry::Register<TestConfig>();
}

class SceneFixture : public engine::testing::World {
protected:
    void SetUp() override {
        engine::testing::World::SetUp();
        RegisterTestTypes();
        g_calls = &calls;
        // The content folder sits beside the data folder: a dataDir() of "run/data" gives
        // "run/content".
        content = std::filesystem::path(dataDir()).parent_path() / "content";
        std::filesystem::create_directories(content / "scenes");
        std::filesystem::create_directories(content / "resources");
        engine::ProjectSettings::SetContentDir(content.string());
        engine::Resources::SetRoot((content / "resources").string());
        settings.buildScenes.clear();
        // One entry uses the bare class name and the other the full registered name, so both ways
        // of naming a type are in play.
        settings.executionOrder = {{"Early", -10}, {"tests.scene.Late", 10}};
        settings.layers[8] = "Floor";
        settings.tags.push_back("Bed");
        engine::ProjectSettings::Set(settings);
    }
    void TearDown() override {
        // Cut before the base teardown, so steps that components run while the world goes down are
        // not recorded, and the pointer never outlives the calls member it refers to.
        g_calls = nullptr;
        engine::testing::World::TearDown();
    }

    // Writes a file under the temporary content folder; returns its full path.
    std::string Write(const std::string& rel, const std::string& text) {
        auto path = content / rel;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so it is closed and flushed at the end of this statement and
        // the file is complete before its path is returned. An existing file is overwritten.
        std::ofstream(path) << text;
        return path.string();
    }
    // Adds scenes to the build list, in order.
    void BuildList(std::vector<std::string> scenes) {
        // Assigns the list, so a second call replaces the first. Execution order, layers and tags
        // go along unchanged, since the whole settings object is set again.
        settings.buildScenes = std::move(scenes);
        engine::ProjectSettings::Set(settings);
    }
    // Returns what was recorded since the previous Take and empties the record, so each phase of a
    // test can be compared on its own.
    std::vector<std::string> Take() {
        auto out = calls;
        calls.clear();
        return out;
    }

    std::filesystem::path content;
    engine::ProjectSettings settings;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

}  // namespace scenetest
