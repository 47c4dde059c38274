/*
 * Draws small scenes in a real window and checks the pixels that come back. Each test builds its
 * objects through the WindowWorld fixture, calls Step() to run a frame and reads the result with
 * Shot(). A shot holds one moment, so every change needs a new Step() and then a new Shot() before
 * it can be checked. Pixel rows count from the bottom, the same way up as the canvas rects, so one
 * set of coordinates serves both. The last test also compares the renderer's GPU object counts
 * between frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Sprite.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Resources.h"
#include "engine/window/GlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/window/WindowFixture.h"

namespace windowtests {
namespace {

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255};

class WindowTest : public WindowWorld {};

TEST_F(WindowTest, DrawsTheSceneThroughTheCameraWithTheCanvasOnTop) {
    engine::Camera& cam = MakeCamera({0, 0, -5});
    engine::Object& box = MakeBox("Box", {0, 0, 0}, {1, 0, 0, 1});
    auto& canvas = MakeCanvas();
    auto& rt = MakeRect("Panel", canvas.object(), {0, 0}, {20, 10}, {40, 30});
    rt.object().AddComponent<engine::ui::Image>().SetColor({0, 0, 1, 1});
    Step();
    EXPECT_EQ(engine::Device::screenWidth(), window->width()) << "the window is the screen";

    auto shot = Shot();
    ASSERT_EQ(shot->width(), window->width());
    ASSERT_EQ(shot->height(), window->height());
    // The top right corner is reached by neither the box nor the panel, so it gives the background
    // colour. It must differ from red and blue, or the later "empty" checks would prove nothing.
    const Rgb clear = At(*shot, window->width() - 2, window->height() - 2);
    EXPECT_FALSE(Near(clear, kRed) || Near(clear, kBlue));
    glm::vec3 centre = cam.WorldToScreenPoint(box.transform().position());
    EXPECT_TRUE(Near(At(*shot, static_cast<int>(centre.x), static_cast<int>(centre.y)), kRed)) << "the box straight ahead";
    // The panel starts at (20, 10) and is 40 x 30, so it covers x 20 to 60 and y 10 to 40. (40,
    // 25) is its centre, (25, 15) lies just inside its lower left corner and (65, 25) is 5 pixels
    // past its right edge.
    EXPECT_TRUE(Near(At(*shot, 40, 25), kBlue)) << "the image at its rect";
    EXPECT_TRUE(Near(At(*shot, 25, 15), kBlue));
    EXPECT_FALSE(Near(At(*shot, 65, 25), kBlue)) << "and only there";
    EXPECT_EQ(At(*shot, 5, window->height() - 5), clear);
    EXPECT_EQ(At(*shot, window->width() - 5, 5), clear);

    // A second frame after moving the camera shows the box moved the other way.
    const glm::vec2 before = Centroid(*shot, kRed);
    // Only x changes, so the box must shift left on screen while its height there stays within a
    // pixel. centre keeps the projection from before the move, which is how the old place is
    // checked at the end.
    cam.transform().SetPosition({1.5f, 0, -5});
    Step();
    shot = Shot();
    const glm::vec2 after = Centroid(*shot, kRed);
    const glm::vec3 expected = cam.WorldToScreenPoint(box.transform().position());
    EXPECT_LT(after.x, before.x - 20.f);
    EXPECT_NEAR(after.x, expected.x, 4.f) << "near where its centre projects (its side shows too)";
    EXPECT_NEAR(after.y, before.y, 1.f);
    EXPECT_TRUE(Near(At(*shot, static_cast<int>(centre.x), static_cast<int>(centre.y)), clear)) << "the old place is empty";
}

TEST_F(WindowTest, TransparentShapesBlendOverOpaqueOnesAndUnlitKeepsItsColour) {
    MakeCamera({0, 0, -5});
    MakeBox("Back", {0, 0, 1}, {1, 0, 0, 1});
    // The glass stands at z 0, between the camera at -5 and the red box at 1. At alpha 0.5 the
    // blend is 0.5 * 255, about 128, of red and of blue. Shading would darken both values, and a
    // hidden back box would leave no red.
    engine::Object& front = MakeBox("Glass", {0, 0, 0}, {0, 0, 1, 0.5f});
    front.GetComponent<engine::Renderer>()->material()->SetTransparent(true);
    Step();
    auto shot = Shot();
    Rgb mid = At(*shot, window->width() / 2, window->height() / 2);
    EXPECT_NEAR(mid.r, 128, 6) << "half the red behind";
    EXPECT_NEAR(mid.b, 128, 6) << "half the blue glass";
    EXPECT_EQ(mid.g, 0);
}

TEST_F(WindowTest, AResizeLaysTheCanvasOutAgain) {
    MakeCamera({0, 0, -5});
    auto& canvas = MakeCanvas();
    // Pinned to the top right corner.
    auto& rt = MakeRect("Corner", canvas.object(), {1, 1}, {-5, -5}, {20, 20});
    rt.object().AddComponent<engine::ui::Image>().SetColor({0, 0, 1, 1});
    Step();
    auto shot = Shot();
    // The 20 pixel square ends 5 pixels short of the top and right edges, so 15 pixels in from
    // both is its centre.
    EXPECT_TRUE(Near(At(*shot, window->width() - 15, window->height() - 15), kBlue));

    window->SetSize(240, 200);
    // The new size may arrive only with later window events, so this pumps them for up to 50
    // rounds of 10 ms, about half a second. Only the width ends the wait; the asserts below check
    // both sides.
    for (int i = 0; i < 50 && window->width() != 240; ++i) {
        SDL_Delay(10);
        window->PumpEvents();
    }
    ASSERT_EQ(window->width(), 240);
    ASSERT_EQ(window->height(), 200);
    Step();
    EXPECT_EQ(engine::Device::screenWidth(), 240);
    EXPECT_EQ(engine::Device::safeArea().height, 200.f);
    shot = Shot();
    EXPECT_EQ(shot->width(), 240);
    EXPECT_TRUE(Near(At(*shot, 240 - 15, 200 - 15), kBlue)) << "the image follows the corner";
    EXPECT_FALSE(Near(At(*shot, 160 - 15, 120 - 15), kBlue)) << "and left its old place";
}

TEST_F(WindowTest, ATiledImageRepeatsItsSpriteInsteadOfStretchingIt) {
    // A 20 x 20 sprite, red on its left half and blue on its right, tiled over a 60 x 20 rect.
    engine::Texture2D tex(20, 20);
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) rgba.insert(rgba.end(), {std::uint8_t(x < 10 ? 255 : 0), 0, std::uint8_t(x < 10 ? 0 : 255), 255});
    ASSERT_TRUE(tex.SetPixels(rgba));
    // The image receives a raw pointer from sprite.get(), so the sprite and its texture stay in
    // the test body across both frames.
    auto sprite = engine::Sprite::Make(&tex);
    auto& canvas = MakeCanvas();
    auto& rt = MakeRect("Strip", canvas.object(), {0, 0}, {0, 0}, {60, 20});
    auto& image = rt.object().AddComponent<engine::ui::Image>();
    image.SetSprite(sprite.get());
    image.SetType(engine::ui::ImageType::Tiled);
    Step();
    auto shot = Shot();
    // Tiles of 20: red, blue, red, blue, red, blue every 10 pixels (stretched, it would be red
    // to 30 and blue after).
    const int xs[] = {5, 15, 25, 35, 45, 55};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Near(At(*shot, xs[i], 10), i % 2 ? kBlue : kRed, 24)) << "x " << xs[i];

    // A rect that is not a whole number of tiles cuts the last one: 50 wide ends on a red half.
    rt.SetSizeDelta({50, 20});
    Step();
    shot = Shot();
    EXPECT_TRUE(Near(At(*shot, 45, 10), kRed, 24));
    EXPECT_FALSE(Near(At(*shot, 55, 10), kBlue, 24)) << "nothing beyond the rect";
}

TEST_F(WindowTest, TextDrawsLatinAndKoreanGlyphsInItsRect) {
    auto& canvas = MakeCanvas();
    auto& rt = MakeRect("Label", canvas.object(), {0, 0}, {0, 0}, {160, 60});
    auto& text = rt.object().AddComponent<engine::ui::Text>();
    text.SetFontSize(24);
    text.SetColor({1, 1, 1, 1});
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    // Counts the inked pixels in columns x0 up to but not including x1, over the rect's 60 rows.
    // Each call takes its own shot, so Step() must follow SetText() first. The rows from 64 up
    // must hold no ink; the four between are left as a margin.
    auto count = [&](int x0, int x1) {
        auto shot = Shot();
        int n = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = x0; x < x1; ++x) n += At(*shot, x, y).r > 128 ? 1 : 0;  // white ink over the blue clear colour
        int above = 0;
        for (int y = 64; y < shot->height(); ++y)
            for (int x = 0; x < shot->width(); ++x) above += At(*shot, x, y).r > 128 ? 1 : 0;
        EXPECT_EQ(above, 0) << "nothing outside the rect";
        return n;
    };
    text.SetText("");
    Step();
    EXPECT_EQ(count(0, 160), 0);
    text.SetText("Hi");
    Step();
    const int latin = count(0, 160);
    EXPECT_GT(latin, 30);
    // The rect is 160 wide, so centred text sits around x 80 and two glyphs of size 24 do not
    // reach back to x 60.
    EXPECT_EQ(count(0, 60), 0) << "centred: the left of the rect stays empty";
    text.SetText("병원");
    Step();
    EXPECT_GT(count(0, 160), latin) << "Korean glyphs come from Nanum (and hold more ink than 'Hi')";
}

TEST_F(WindowTest, ScreenCaptureReadsTheWindowAndTheCloseButtonAsksToQuit) {
    MakeCamera({0, 0, -5});
    MakeBox("Box", {0, 0, 0}, {1, 0, 0, 1});
    Step();
    ASSERT_TRUE(engine::ScreenCapture::hasSource());
    auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_EQ(tex->width(), window->width());
    EXPECT_TRUE(Near(At(*tex, window->width() / 2, window->height() / 2), kRed));
    engine::Texture2D back;
    ASSERT_TRUE(back.LoadImage(tex->EncodeToPNG()));
    EXPECT_EQ(back.pixels(), tex->pixels()) << "PNG keeps every pixel and the row order";

    // Checked before the event is pushed, so the true result below must come from SDL_QUIT.
    EXPECT_FALSE(engine::Application::quitRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    Step();
    EXPECT_TRUE(window->closeRequested());
    EXPECT_TRUE(engine::Application::quitRequested());
    // Destroying the window also removes the capture source, so this comes after the last use of
    // window. A capture still returns a readable texture then.
    window.reset();
    EXPECT_FALSE(engine::ScreenCapture::hasSource());
    auto blank = engine::ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(At(*blank, 1, 1), (Rgb{0, 0, 0})) << "without the window a capture is a blank frame";
}

// Loading and unloading the same content again and again keeps one GPU copy of each at most.
TEST_F(WindowTest, AnUnloadedTextureOrMeshLeavesNoGpuCopyBehind) {
    // The resource root is shared static state, so the old value is kept and put back at the end.
    const std::string oldRoot = engine::Resources::Root();
    const std::filesystem::path root = std::filesystem::path(dataDir()) / "resources";
    std::filesystem::create_directories(root / "test");
    engine::Texture2D red(4, 4);
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), {255, 0, 0, 255});
    ASSERT_TRUE(red.SetPixels(rgba));
    // Each temporary stream closes at the end of its statement, so the files are fully written
    // before Load() reads them. The JSON files sit at the names passed to Load(), and their "file"
    // fields name the content relative to the root.
    std::ofstream(root / "test" / "red.png", std::ios::binary) << red.EncodeToPNG();
    std::ofstream(root / "test" / "red.json") << R"({"type": "engine.Texture2D", "fields": {"file": "test/red.png"}})";
    std::ofstream(root / "test" / "quad.obj") << "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nf 1/1 2/2 3/3 4/4\n";
    std::ofstream(root / "test" / "quad.json") << R"({"type": "engine.Mesh", "fields": {"file": "test/quad.obj"}})";
    engine::Resources::SetRoot(root.string());

    MakeCamera({0, 0, -5});
    // The box is white, so red at the centre can come only from the loaded texture.
    engine::Object& box = MakeBox("Box", {0, 0, 0}, {1, 1, 1, 1});
    Step();
    // The baseline is taken after a frame, when what the plain box needs for drawing has already
    // been counted.
    const int meshes = window->renderer().gpuMeshCount();
    const int textures = window->renderer().gpuTextureCount();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        auto* mesh = engine::Resources::Load<engine::Mesh>("test/quad");
        auto* tex = engine::Resources::Load<engine::Texture2D>("test/red");
        ASSERT_TRUE(mesh && tex);
        box.GetComponent<engine::MeshShape>()->SetMesh(mesh);
        box.GetComponent<engine::Renderer>()->material()->SetMainTexture(tex);
        Step();
        EXPECT_TRUE(Near(At(*Shot(), window->width() / 2, window->height() / 2), kRed)) << "drawn with them";
        EXPECT_EQ(window->renderer().gpuMeshCount(), meshes + 1);
        EXPECT_EQ(window->renderer().gpuTextureCount(), textures + 1);
        // The box still has both assigned here, so the next Step() runs with their content
        // unloaded. The counts are read after that frame and must equal the baseline in every
        // round, so nothing builds up.
        engine::Resources::Unload("test/quad");
        engine::Resources::Unload("test/red");
        Step();
        EXPECT_EQ(window->renderer().gpuTextureCount(), textures);
        EXPECT_EQ(window->renderer().gpuMeshCount(), meshes);
    }
    engine::Resources::SetRoot(oldRoot);
}

}  // namespace
}  // namespace windowtests
