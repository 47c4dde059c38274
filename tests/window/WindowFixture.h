/*
 * Opens a small window, attaches it to a test world and offers helpers to build scenes, take
 * screenshots and feed SDL events. A test makes its objects, calls Step to run a frame, then takes
 * a Shot and reads pixels with At, Near or Centroid. Pixel positions count from the bottom left,
 * as UI positions do, while SDL mouse events count from the top. The fixture owns the window and
 * the materials; the objects belong to the world.
 */
#pragma once
// A world shown in a small real window (on Xvfb in CI), with every engine type registered.
#include <SDL.h>

#include <memory>

#include "engine/EngineRegistration.h"
#include "engine/assets/Texture2D.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Renderer.h"
#include "engine/testing/WorldFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Window.h"

namespace windowtests {

// Plain ints, so that differences between channels can go negative in Near without wrapping round.
// The == is exact.
struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

class WindowWorld : public engine::testing::World {
protected:
    void SetUp() override {
        engine::testing::World::SetUp();
        engine::RegisterEngineTypes();
        std::string error;
        engine::window::WindowOptions o;
        // Tests work out pixel positions by hand from this size, so changing it moves their sample
        // points off target.
        o.width = 160;
        o.height = 120;
        o.vsync = false;
        window = engine::window::Window::Open(o, error);
        ASSERT_NE(window, nullptr) << error;
        window->Attach(world());
    }
    void TearDown() override {
        // The window is attached to the world, so it has to go before the world is taken down.
        window.reset();
        engine::testing::World::TearDown();
    }

    engine::Camera& MakeCamera(glm::vec3 at) {
        engine::Object& o = Make("Main Camera");
        o.SetTag("MainCamera");
        o.transform().SetPosition(at);
        return o.AddComponent<engine::Camera>();
    }
    engine::Object& MakeBox(const std::string& name, glm::vec3 at, engine::Color color) {
        engine::Object& o = Make(name);
        o.transform().SetPosition(at);
        o.AddComponent<engine::MeshShape>();
        auto& r = o.AddComponent<engine::Renderer>();
        // The renderer gets a raw pointer, so the fixture keeps the material alive. Each one is
        // allocated separately, which means earlier pointers stay valid when the vector grows.
        materials.push_back(std::make_unique<engine::Material>());
        materials.back()->SetColor(color);
        // Without lighting the box shows its own colour, so a screenshot can be compared with it.
        materials.back()->SetLit(false);
        r.SetMaterial(materials.back().get());
        return o;
    }
    engine::ui::Canvas& MakeCanvas() {
        // One event system serves every canvas of the test; it is made along with the first.
        if (!events) events = &Make("EventSystem").AddComponent<engine::ui::EventSystem>();
        return Make("Canvas").AddComponent<engine::ui::Canvas>();
    }
    engine::ui::RectTransform& MakeRect(const std::string& name, engine::Object& parent, glm::vec2 anchor, glm::vec2 pos,
                                        glm::vec2 size) {
        engine::Object& o = Make(name, &parent);
        auto& rt = o.UseTransform<engine::ui::RectTransform>();
        // The anchor doubles as the pivot, so pos is the distance between matching points. With
        // (0, 0) it runs from the parent's lower left corner to the rect's own, with (0.5, 0.5)
        // from centre to centre.
        rt.SetAnchors(anchor, anchor);
        rt.SetPivot(anchor);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return rt;
    }

    // The picture as the window shows it now.
    std::unique_ptr<engine::Texture2D> Shot() {
        auto t = std::make_unique<engine::Texture2D>();
        EXPECT_TRUE(window->Capture(*t));
        return t;
    }
    // x, y from the bottom left.
    static Rgb At(const engine::Texture2D& t, int x, int y) {
        const auto& p = t.pixels();
        // Four bytes a pixel, row by row from the bottom: in a picture 160 wide, (40, 12) starts
        // at byte (12 * 160 + 40) * 4 = 7840. The caller keeps x and y inside the picture.
        std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width()) + static_cast<std::size_t>(x)) * 4;
        return {p[i], p[i + 1], p[i + 2]};
    }
    static bool Near(Rgb a, Rgb b, int tolerance = 8) {
        // Each channel is compared by itself: with a tolerance of 8, 217 matches 210 but not 208.
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    // The mean x, y of the pixels near a colour, or (-1, -1) when there are none.
    static glm::vec2 Centroid(const engine::Texture2D& t, Rgb c) {
        glm::vec2 sum(0.f);
        int n = 0;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (Near(At(t, x, y), c)) {
                    sum += glm::vec2(static_cast<float>(x), static_cast<float>(y));
                    ++n;
                }
        return n ? sum / static_cast<float>(n) : glm::vec2(-1.f);
    }

    // A failed ASSERT leaves only this helper; the calling test carries on.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    std::unique_ptr<engine::window::Window> window;
    std::vector<std::unique_ptr<engine::Material>> materials;
    // Not owned: it points at a component that lives in the world.
    engine::ui::EventSystem* events = nullptr;
};

}  // namespace windowtests
