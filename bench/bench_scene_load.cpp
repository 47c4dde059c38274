// Loading a scene of 5,000 objects with a few components each (target: at most 50 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/ActionList.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/io/Json.h"
#include "engine/io/JsonTape.h"
#include "engine/EngineRegistration.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneLoader.h"

namespace {

// Reflects a number, a vector, a text and a method that takes a float. The Linker below points at
// it by component name and calls that method through its action list.
class Spinner : public engine::Behaviour {
    ENGINE_TYPE(Spinner, engine::Behaviour, "bench.Spinner")
public:
    // The names given here are the keys MakeScene writes under "fields" and the "method" of each
    // onUse entry. Rename one here and the generated text must change with it, or the load no
    // longer matches the type.
    static void Reflect(engine::TypeBuilder<Spinner>& t) {
        t.Field("speed", &Spinner::speed).Field("axis", &Spinner::axis).Field("label", &Spinner::label)
            .Method("Spin", &Spinner::Spin);
    }
    void Spin(float s) { speed = s; }
    float speed = 0;
    glm::vec3 axis{0, 1, 0};
    std::string label;
};

// Covers the values that depend on other objects: a reference to an object, one to a component of
// an object, and an action with a target and an argument, next to a plain list of numbers.
class Linker : public engine::Behaviour {
    ENGINE_TYPE(Linker, engine::Behaviour, "bench.Linker")
public:
    static void Reflect(engine::TypeBuilder<Linker>& t) {
        t.Field("target", &Linker::target).Field("spinner", &Linker::spinner).Field("onUse", &Linker::onUse)
            .Field("weights", &Linker::weights);
    }
    engine::Ref<engine::Object> target;
    engine::Ref<Spinner> spinner;
    engine::ActionList onUse;
    std::vector<float> weights;
};

// 100 rooms of 49 children each (5,000 objects), three components per object.
std::string MakeScene(int objects) {
    std::string s = "{\"objects\": [\n";
    for (int i = 0; i < objects; ++i) {
        const bool room = i % 50 == 0;
        // Rounds down to the room that starts the block of 50. For i = 123, 123 % 50 is 23, so the
        // parent is o100; for i = 100 the remainder is 0, so the object is itself a room and gets
        // a null parent.
        const int parent = i - i % 50;
        const std::string id = "o" + std::to_string(i);
        // The target is the object's room, or the object itself when it is a room, so this
        // reference never points at an object written later in the file.
        const std::string peer = "o" + std::to_string(room ? i : parent);
        // Positions repeat in short cycles: object 123 gets x = 123 % 13 = 6 and z = 123 % 7 = 4.
        // The onUse action names the object's own id, so it needs the Spinner written just before
        // the Linker.
        s += "{\"id\": \"" + id + "\", \"name\": \"Object" + std::to_string(i) + "\", \"parent\": " +
             (room ? std::string("null") : "\"o" + std::to_string(parent) + "\"") +
             ", \"active\": true, \"layer\": \"Default\", \"tag\": \"Untagged\", \"transform\": {\"position\": [" +
             std::to_string(i % 13) + ", 0, " + std::to_string(i % 7) +
             "], \"rotation\": [0, 90, 0], \"scale\": [1, 1, 1]}, \"components\": ["
             "{\"type\": \"Spinner\", \"fields\": {\"speed\": 2.5, \"axis\": [0, 1, 0], \"label\": \"spin\"}},"
             "{\"type\": \"Linker\", \"fields\": {\"target\": {\"ref\": \"" + peer + "\"}, \"spinner\": {\"ref\": \"" + peer +
             "\", \"component\": \"Spinner\"}, \"weights\": [1, 2, 3], \"onUse\": [{\"target\": {\"ref\": \"" + id +
             "\", \"component\": \"Spinner\"}, \"method\": \"Spin\", \"arg\": 1.5}]}}]}";
        // JSON allows no comma after the last array item, so the last object gets a bare line
        // break. With 0 objects the loop is skipped and the text is still a valid, empty list.
        s += i + 1 < objects ? ",\n" : "\n";
    }
    return s + "]}\n";
}

// Times LoadFile and MakeLive together, on a new world in each iteration; writing the file happens
// once, before the loop.
void BM_LoadScene(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::Statics::ResetAll();
    engine::RegisterEngineTypes();
    // The generated scene names both bench types, so they have to be registered before the first
    // load.
    engine::TypeRegistry::Register<Spinner>();
    engine::TypeRegistry::Register<Linker>();
    engine::ProjectSettings::Set(engine::ProjectSettings());
    // The process id keeps two runs at the same time from sharing a file, and the other load
    // benchmark uses a different prefix.
    const auto path = std::filesystem::temp_directory_path() / ("bench-scene-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before LoadFile opens it.
    std::ofstream(path) << MakeScene(objects);
    int errors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        state.ResumeTiming();
        engine::SceneLoader::Result result;
        engine::Scene* scene = engine::SceneLoader::LoadFile(*world, path.string(), -1, &result);
        world->MakeLive(*scene);
        // Mistakes are added up over all iterations and looked at once after the loop, where any
        // of them turns the run into an error instead of a time.
        errors += static_cast<int>(result.errors.size());
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        // The old world is destroyed with the clock stopped, so tearing down its objects is not
        // counted as loading.
        world.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
    if (errors) state.SkipWithError("the generated scene has mistakes");
    state.counters["objects"] = objects;
}
BENCHMARK(BM_LoadScene)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same file through nlohmann's tree (the path templates and test scenes take): the loader
// before it read scene files from the tape.
void BM_LoadSceneThroughJsonTree(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::Statics::ResetAll();
    engine::RegisterEngineTypes();
    engine::TypeRegistry::Register<Spinner>();
    engine::TypeRegistry::Register<Linker>();
    engine::ProjectSettings::Set(engine::ProjectSettings());
    const auto path = std::filesystem::temp_directory_path() / ("bench-scene-json-" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << MakeScene(objects);
    int errors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        state.ResumeTiming();
        {
            // Reading the text, creating the scene and building its objects are separate steps
            // here. The inner block ends before the timer is paused, so freeing the document and
            // the result is part of the measured time.
            auto doc = engine::SceneLoader::ReadDocument(path.string());
            engine::Scene& scene = world->CreateScene("Bench", path.string(), -1);
            auto result = engine::SceneLoader::Build(*world, scene, *doc, "bench");
            world->MakeLive(scene);
            errors += static_cast<int>(result.errors.size());
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
    if (errors) state.SkipWithError("the generated scene has mistakes");
}
BENCHMARK(BM_LoadSceneThroughJsonTree)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same file parsed alone, by each reader: the floor under BM_LoadScene. The goal is stated
// against nlohmann's own parse (nlohmann::ordered_json::parse).
void BM_ParseOnly_Nlohmann(benchmark::State& state) {
    // Built once outside the loop, so generating the text is not timed.
    const std::string text = MakeScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The tree is destroyed at the end of each iteration, so the time covers freeing it as
        // well as parsing.
        auto doc = engine::Json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    // Megabytes here are millions of bytes; dividing this by the time per iteration gives the
    // parse speed.
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ParseOnly_Nlohmann)->Arg(5000)->Unit(benchmark::kMillisecond);

// engine::ParseJson: the engine's fast reader building the same nlohmann tree.
void BM_ParseOnly_EngineParseJson(benchmark::State& state) {
    const std::string text = MakeScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto doc = engine::ParseJson(text);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_ParseOnly_EngineParseJson)->Arg(5000)->Unit(benchmark::kMillisecond);

// engine::JsonTape: the flat tape the scene loader reads scene files from.
void BM_ParseOnly_JsonTape(benchmark::State& state) {
    const std::string text = MakeScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // As with the trees above, releasing the tape falls inside the timed iteration.
        auto tape = engine::JsonTape::Read(text);
        benchmark::DoNotOptimize(tape);
    }
}
BENCHMARK(BM_ParseOnly_JsonTape)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
