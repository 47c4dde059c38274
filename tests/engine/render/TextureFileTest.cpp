/*
 * Checks textures in two steps: first encoding and decoding in memory, then loading as assets that
 * name an image file. A generated pattern gives neighbouring pixels different bytes, so swapped
 * channels or flipped rows show up when pixels are compared. The asset tests write images and
 * their JSON into a temporary folder that serves as the resource root.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Texture2D.h"
#include "engine/EngineRegistration.h"
#include "engine/scene/Resources.h"
#include "engine/testing/WorldFixture.h"

namespace {

// Builds w * h * 4 bytes, row by row from y = 0: red grows with x, green and alpha with y, and
// blue alternates. At 4 by 2 red reaches 120 and green 60; from x = 7 or y = 5 on, the values
// would wrap round in a byte.
std::vector<std::uint8_t> Checker(int w, int h) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.insert(px.end(), {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                                 static_cast<std::uint8_t>((x + y) % 2 ? 255 : 0), static_cast<std::uint8_t>(200 + y)});
    return px;
}

TEST(Texture2DImageTest, PngKeepsPixelsAndTheBottomRowFirst) {
    engine::Texture2D t(3, 2);
    ASSERT_TRUE(t.SetPixels(Checker(3, 2)));
    const std::string png = t.EncodeToPNG();
    // The PNG signature has one byte in front of these three letters.
    ASSERT_EQ(png.substr(1, 3), "PNG");
    engine::Texture2D back;
    const unsigned before = back.version();
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_NE(back.version(), before) << "a drawer sees the change";
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.pixels(), t.pixels());
    engine::Texture2D jpg;
    ASSERT_TRUE(jpg.LoadImage(t.EncodeToJPG(100)));
    EXPECT_EQ(jpg.width(), 3);
    // JPEG is lossy, hence the margin. Green is 0 in the bottom row and 60 in the top one, so a
    // margin of 20 still catches a flipped image.
    EXPECT_NEAR(jpg.pixels()[1], t.pixels()[1], 20) << "green of the bottom-left pixel";

    engine::Texture2D empty;
    EXPECT_TRUE(empty.EncodeToPNG().empty());
    EXPECT_FALSE(back.LoadImage("not an image"));
    EXPECT_EQ(back.width(), 3) << "a failed decode changes nothing";
}

class TextureAssetTest : public engine::testing::World {
protected:
    void SetUp() override {
        engine::testing::World::SetUp();
        engine::RegisterEngineTypes();
        dir = std::filesystem::temp_directory_path() / ("hospital-tex-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "sprites");
        engine::Resources::SetRoot(dir.string());
    }
    // The world is torn down before its files are removed.
    void TearDown() override {
        engine::testing::World::TearDown();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

// As with meshes, a failing file still yields a texture asset: it has no pixels, and one error
// names the file.
TEST_F(TextureAssetTest, ATextureAssetDecodesItsFileAndNamesOneThatFails) {
    engine::Texture2D src(4, 2);
    src.SetPixels(Checker(4, 2));
    // Binary mode keeps the encoded bytes free of newline translation.
    std::ofstream(dir / "sprites/stick.png", std::ios::binary) << src.EncodeToPNG();
    std::ofstream(dir / "sprites/broken.png") << "PNG? no";
    std::ofstream(dir / "sprites/Stick.json") << R"({"type": "engine.Texture2D", "fields": {"file": "sprites/stick.png"}})";
    std::ofstream(dir / "sprites/Broken.json") << R"({"type": "engine.Texture2D", "fields": {"file": "sprites/broken.png", "width": 8, "height": 8}})";
    std::ofstream(dir / "sprites/Lost.json") << R"({"type": "engine.Texture2D", "fields": {"file": "sprites/lost.png"}})";
    auto* stick = engine::Resources::Load<engine::Texture2D>("sprites/Stick");
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->width(), 4);
    EXPECT_EQ(stick->pixels(), src.pixels());
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);

    auto* broken = engine::Resources::Load<engine::Texture2D>("sprites/Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->width(), 8) << "keeps the size it was given";
    EXPECT_TRUE(broken->pixels().empty());
    EXPECT_EQ(log().Count(engine::LogType::Error, "texture 'sprites/Broken': 'sprites/broken.png': not a PNG or JPEG image"), 1);
    ASSERT_NE(engine::Resources::Load<engine::Texture2D>("sprites/Lost"), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, "'sprites/lost.png': the file could not be read"), 1);
}

}  // namespace
