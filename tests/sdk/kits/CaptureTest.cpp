/*
 * Takes pictures through a camera and checks both the result and that the camera is left as it was
 * found. A test makes a camera in a fresh world, shoots into a folder under the data directory or
 * into a render texture, and reads back the file, the pixels or the camera's state. Render
 * textures made here belong to the test through unique_ptr, while the camera is handed a plain
 * pointer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/RenderTexture.h"
#include "engine/camera/Camera.h"
#include "engine/io/Files.h"
#include "engine/testing/WorldFixture.h"
#include "sdk/foundation/diagnostics/ScreenShotUtil.h"
#include "sdk/foundation/diagnostics/TextureExtension.h"

namespace {

using Halvern::Util::ScreenShotUtil;
using Halvern::Util::TextureExtension;

class CaptureTest : public engine::testing::World {
protected:
    engine::Camera& MakeCamera() { return Make("Camera").AddComponent<engine::Camera>(); }
    std::string Folder() const { return (std::filesystem::path(dataDir()) / "shots").string(); }
    // Looks at bytes 1 to 3 of the signature, because byte 0 is not a letter. The signature is
    // eight bytes long, so a file with nothing after it fails, as does one that cannot be read.
    static bool IsPng(const std::string& path) {
        auto bytes = engine::Files::ReadAll(path);
        return bytes && bytes->size() > 8 && bytes->substr(1, 3) == "PNG";
    }
};

TEST_F(CaptureTest, ACameraWithoutATargetShootsIntoOneMadeForTheShotAndGetsNoneBack) {
    engine::Camera& camera = MakeCamera();
    // The folder works with a slash at its end, as here, and without one, as below. The name has
    // no .png and gets it appended.
    ASSERT_TRUE(ScreenShotUtil::SaveScene(Folder() + "/", "shot", &camera, 64));
    EXPECT_TRUE(IsPng(Folder() + "/shot.png"));
    EXPECT_EQ(camera.targetTexture(), nullptr);
    // The active render texture is global state, so one left set would be seen by later reads.
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Log, "화면 저장을 완료했습니다."), 1);
    ASSERT_TRUE(ScreenShotUtil::SaveScene(Folder(), "shot.png.bak", &camera, 32));
    EXPECT_TRUE(IsPng(Folder() + "/shot.png.bak")) << "a name that holds .png is kept as it is";
}

TEST_F(CaptureTest, ACameraKeepsItsOwnTargetAndOnlyItsPixelsAreRead) {
    engine::Camera& camera = MakeCamera();
    // The target is 16 by 8 and the size asked for below is 64. The camera's own target decides
    // what is read, and the empty error log shows that this passed without complaint.
    auto own = std::make_unique<engine::RenderTexture>(16, 8, 24);
    camera.SetTargetTexture(own.get());
    camera.Render();
    ASSERT_TRUE(ScreenShotUtil::SaveScene(Folder(), "small", &camera, 64));
    EXPECT_EQ(camera.targetTexture(), own.get());
    EXPECT_TRUE(IsPng(Folder() + "/small.png"));
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty());
}

TEST_F(CaptureTest, BadArgumentsAreRefused) {
    engine::Camera& camera = MakeCamera();
    EXPECT_FALSE(ScreenShotUtil::SaveScene("", "a", &camera, 8));
    EXPECT_FALSE(ScreenShotUtil::SaveScene(Folder(), "", &camera, 8));
    EXPECT_FALSE(ScreenShotUtil::SaveScene(Folder(), "a", nullptr, 8));
    // One error for each refusal: no folder, no name and no camera.
    EXPECT_EQ(log().Count(engine::LogType::Error, "[ScreenShotUtil.SaveScene]"), 3);
}

TEST_F(CaptureTest, CaptureRestoresTheCamerasTargetEnabledStateAndMask) {
    engine::Camera& camera = MakeCamera();
    auto own = std::make_unique<engine::RenderTexture>(4, 4, 24);
    auto shot = std::make_unique<engine::RenderTexture>(8, 8, 24);
    // Target, mask and enabled state are all set to something other than what Capture needs for
    // its shot, so a value it fails to put back shows.
    camera.SetTargetTexture(own.get());
    camera.SetCullingMask(5);
    camera.SetEnabled(false);
    TextureExtension::Capture(shot.get(), &camera, 1);
    // Four bytes for each of the 8 by 8 pixels, 256 in all. The camera was disabled and still
    // rendered.
    EXPECT_EQ(shot->pixels().size(), 8u * 8u * 4u) << "the camera rendered into it";
    EXPECT_EQ(camera.targetTexture(), own.get());
    EXPECT_FALSE(camera.enabled());
    EXPECT_EQ(camera.cullingMask(), 5);
}

TEST_F(CaptureTest, PictureCopiesARectangleWithTheYAxisFromTheTop) {
    auto src = std::make_unique<engine::RenderTexture>(2, 2, 24);
    std::vector<std::uint8_t> px = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};  // rows from the bottom
    src->SetPixels(px);
    auto dst = std::make_unique<engine::Texture2D>(2, 2);
    // In a texture of height 2 a rectangle at y 1 with height 1 begins at row 2 - 1 - 1 = 0, the
    // bottom one. So the pixels with the values 1 and 2 are copied.
    TextureExtension::Picture(src.get(), dst.get(), engine::Rect(0, 1, 2, 1));  // y 1 from the top: row 0
    ASSERT_EQ(dst->pixels().size(), 16u);
    EXPECT_EQ(dst->pixels()[0], 1);
    EXPECT_EQ(dst->pixels()[4], 2);
    // Byte 8 is the first of the destination's upper row.
    EXPECT_EQ(dst->pixels()[8], 0) << "nothing outside the rectangle";
    TextureExtension::Picture(src.get(), nullptr);  // nothing happens
    TextureExtension::Picture(src.get(), dst.get(), 0, 0, 5, 5);  // outside the destination: no pixel
    EXPECT_EQ(dst->pixels()[0], 1);
}

}  // namespace
