// The CPU side of a window frame: building the scene's draw list (every shape with a renderer,
// their shadows, sorted) and meshing the canvases into triangles (images and text glyphs), for
// a floor of 400 shapes under a HUD of 200 images and 40 text lines, and for the largest
// hospital scene in content/. The baseline is an empty world. No window or GPU is needed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PerItem.h"
#include "engine/EngineRegistration.h"
#include "engine/camera/Camera.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "engine/window/GlyphAtlas.h"
#include "engine/window/UiMesher.h"

namespace {

using engine::Object;

// Fills a world from three counts; with all three at zero just the camera is left. Renderers
// receive raw material pointers, so the materials are owned here. Members are destroyed in reverse
// order, materials before the world, which is why the destructor shuts the world down first.
struct DrawScene {
    engine::World world;
    std::vector<std::unique_ptr<engine::Material>> materials;

    explicit DrawScene(int shapes, int images, int texts) {
        engine::RegisterEngineTypes();
        engine::ui::UiScreen::Set(1280, 720);
        Object& cam = world.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 12, -10});
        cam.transform().SetRotation(glm::quat(glm::radians(glm::vec3(50, 0, 0))));
        cam.AddComponent<engine::Camera>();
        // Seven opaque materials and a last one at half alpha, so both kinds of drawing occur: of
        // 400 shapes, 50 are transparent.
        for (int m = 0; m < 8; ++m) {
            materials.push_back(std::make_unique<engine::Material>());
            materials.back()->SetColor({0.1f * static_cast<float>(m), 0.5f, 0.8f, m == 7 ? 0.5f : 1.f});
            materials.back()->SetTransparent(m == 7);
        }
        for (int i = 0; i < shapes; ++i) {
            Object& o = world.CreateObject("Shape");
            // Rows of 20: shape 45 stands at x -5, z 2.
            o.transform().SetPosition({static_cast<float>(i % 20) - 10.f, 0.f, static_cast<float>(i / 20)});
            auto& s = o.AddComponent<engine::MeshShape>();
            // Four kinds against eight materials means a material meets one kind of shape; the
            // transparent ones all have kind 3.
            s.SetShape(static_cast<engine::PrimitiveType>(i % 4));
            s.SetSize({0.6f, 1.2f, 0.6f});
            o.AddComponent<engine::Renderer>().SetMaterial(materials[static_cast<std::size_t>(i % 8)].get());
        }
        // With neither images nor texts no canvas is created, which keeps the empty baseline free
        // of one.
        if (images || texts) {
            auto& canvas = world.CreateObject("HUD").AddComponent<engine::ui::Canvas>();
            for (int i = 0; i < images + texts; ++i) {
                Object& o = world.CreateObject(i < images ? "Icon" : "Label");
                o.transform().SetParent(&canvas.transform(), false);
                auto& rt = o.UseTransform<engine::ui::RectTransform>();
                rt.SetAnchors({0, 0}, {0, 0});
                rt.SetSizeDelta(i < images ? glm::vec2(40, 40) : glm::vec2(300, 40));
                // Ten to a row, measured from the corner the anchors pin to: element 23 sits at
                // 410, 100. Labels carry on the count after the icons, so the first of them after
                // 200 icons starts row 20.
                rt.SetAnchoredPosition({50.f + static_cast<float>(i % 10) * 120.f, 40.f + static_cast<float>(i / 10) * 30.f});
                if (i < images) {
                    auto& img = o.AddComponent<engine::ui::Image>();
                    // A quarter of the images are partly filled, so the mesher meets both image
                    // types.
                    if (i % 4 == 0) {
                        img.SetType(engine::ui::ImageType::Filled);
                        img.SetFillAmount(0.7f);
                    }
                } else {
                    // Letters, digits and Hangul together make the text need glyphs from more than
                    // one script.
                    o.AddComponent<engine::ui::Text>().SetText("Money 12,345 병원");
                }
            }
        }
        // Lists() does not step the world, so whatever a frame prepares for it has to happen here.
        world.Step(1.0 / 60.0);
    }
    ~DrawScene() {
        world.Shutdown();
        engine::Statics::ResetAll();
    }
};

// The lists, atlas and mesher live outside the loop, so what they allocate or cache carries over
// and the timing reflects repeated frames more than the first build. The world stands still
// meanwhile, so each pass starts from the same scene.
void Lists(benchmark::State& state, DrawScene& scene) {
    engine::SceneDrawList list;
    engine::window::GlyphAtlas atlas;
    engine::window::UiMesher mesher(atlas);
    engine::window::UiDrawList ui;
    for (auto _ : state) {
        engine::DrawListBuilder::Build(1280.f / 720.f, list);
        mesher.Build(engine::ui::CanvasSystem::Batches(), ui);
        // Keeps the compiler from discarding lists that nothing else in the loop reads.
        benchmark::DoNotOptimize(list.opaque.data());
        benchmark::DoNotOptimize(ui.vertices.data());
    }
    // Sizes left by the last pass.
    state.counters["draws"] = static_cast<double>(list.size());
    state.counters["ui_vertices"] = static_cast<double>(ui.vertices.size());
}

void BM_DrawLists_EmptyWorld(benchmark::State& state) {
    DrawScene scene(0, 0, 0);
    Lists(state, scene);
}
BENCHMARK(BM_DrawLists_EmptyWorld)->Unit(benchmark::kMicrosecond);

void BM_DrawLists_FloorAndHud(benchmark::State& state) {
    DrawScene scene(400, 200, 40);
    Lists(state, scene);
}
BENCHMARK(BM_DrawLists_FloorAndHud)->Unit(benchmark::kMicrosecond);

// The largest hospital scene of the build list, as loaded.
void BM_DrawLists_LargestHospitalScene(benchmark::State& state) {
    // Used for its setup alone: registered types, the screen size and a main camera.
    DrawScene scene(0, 0, 0);
    // Set before the scene is loaded, so that resources it asks for are looked up under the
    // content folder.
    engine::Resources::SetRoot(engine::ProjectSettings::ContentDir() + "/resources");
    std::string largest;
    std::uintmax_t size = 0;
    for (const std::string& path : engine::ProjectSettings::Get().buildScenes) {
        std::string full = engine::ProjectSettings::ContentDir() + "/" + path;
        if (path.find("Hospital") == std::string::npos) continue;
        std::error_code ec;
        // File size stands in for how much a scene holds. A file whose size cannot be read is
        // passed over instead of throwing, and of two equal sizes the earlier in the build list
        // wins.
        auto s = std::filesystem::file_size(full, ec);
        if (!ec && s > size) {
            size = s;
            largest = full;
        }
    }
    engine::Scene* loaded = engine::SceneLoader::LoadFile(scene.world, largest);
    if (!loaded) {
        state.SkipWithError("no hospital scene loads");
        return;
    }
    scene.world.MakeLive(*loaded);
    scene.world.SetActiveScene(*loaded);
    // One second of scene time passes first, so the lists are built from a scene that has started
    // up.
    for (int i = 0; i < 60; ++i) scene.world.Step(1.0 / 60.0);
    state.SetLabel(engine::SceneLoader::BaseName(largest));
    Lists(state, scene);
}
BENCHMARK(BM_DrawLists_LargestHospitalScene)->Unit(benchmark::kMicrosecond);

}  // namespace
