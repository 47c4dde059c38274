/*
 * Encodes textures to PNG and JPEG, loads the bytes into a second texture and compares the two.
 * PNG must give back the exact pixels, while JPEG is lossy and must merely come close. The last
 * test covers bytes that cannot be decoded, textures with nothing to encode, and a load that drops
 * the pixels afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace {

// 3 x 2 pixels, each a different colour, so a flipped or shifted row shows.
std::vector<std::uint8_t> Pixels() {
    std::vector<std::uint8_t> p;
    for (int i = 0; i < 6; ++i) {
        // i stops at 5, so 40 * i peaks at 200 and both ramps fit in a byte; the last pixel is
        // 200, 55, 200, 255.
        p.push_back(static_cast<std::uint8_t>(40 * i));
        p.push_back(static_cast<std::uint8_t>(255 - 40 * i));
        p.push_back(static_cast<std::uint8_t>(i % 2 ? 200 : 10));
        p.push_back(255);
    }
    return p;
}

TEST(Texture2DTest, PngRoundTripKeepsSizeAndEveryPixel) {
    engine::Texture2D t(3, 2);
    ASSERT_TRUE(t.SetPixels(Pixels()));
    const std::string png = t.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Starts at another size, so the load has to replace the dimensions as well as the pixels.
    engine::Texture2D back(4, 4);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.pixels(), Pixels());
}

TEST(Texture2DTest, JpegRoundTripIsClose) {
    engine::Texture2D t(8, 8);
    ASSERT_TRUE(t.SetPixels(std::vector<std::uint8_t>(8 * 8 * 4, 128)));
    const std::string jpg = t.EncodeToJPG(90);
    ASSERT_GE(jpg.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(jpg[0]), 0xFF);
    engine::Texture2D back;
    ASSERT_TRUE(back.LoadImage(jpg, false));
    // JPEG stores no alpha, yet the loaded texture still holds four bytes a pixel.
    ASSERT_EQ(back.pixels().size(), 8u * 8u * 4u);
    EXPECT_LE(std::abs(back.pixels()[0] - 128), 3);
}

TEST(Texture2DTest, BytesThatAreNoImageChangeNothingAndEmptyTexturesEncodeToNothing) {
    engine::Texture2D t(3, 2);
    ASSERT_TRUE(t.SetPixels(Pixels()));
    EXPECT_FALSE(t.LoadImage("not an image at all"));
    EXPECT_FALSE(t.LoadImage(""));
    EXPECT_EQ(t.width(), 3);
    EXPECT_EQ(t.pixels(), Pixels());

    // Has a size but was given no pixels.
    engine::Texture2D sizeOnly(2, 2);
    EXPECT_TRUE(sizeOnly.EncodeToPNG().empty());
    EXPECT_TRUE(sizeOnly.EncodeToJPG().empty());

    engine::Texture2D unreadable;
    ASSERT_TRUE(unreadable.LoadImage(t.EncodeToPNG(), true));
    EXPECT_EQ(unreadable.width(), 3);
    EXPECT_TRUE(unreadable.pixels().empty()) << "only the size is kept";
}

}  // namespace
