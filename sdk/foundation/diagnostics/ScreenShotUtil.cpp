/*
 * Turns a camera's target into a square PNG file: the arguments are checked, the pixels are copied
 * to a texture, scaled to the requested size, encoded and written. A camera that already has a
 * target is not rendered here, so the picture shows what that target last held.
 */
#include "sdk/foundation/diagnostics/ScreenShotUtil.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/assets/RenderTexture.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "sdk/foundation/diagnostics/TextureExtension.h"
#include "sdk/foundation/diagnostics/TextureScaleUtil.h"

namespace Halvern::Util {

bool ScreenShotUtil::SaveScene(std::string folder, std::string fileName, engine::Camera* camera, int outputSize) {
    if (folder.empty()) {
        engine::Log::Error("[ScreenShotUtil.SaveScene] 폴더 경로가 정상적이지 않습니다.");
        return false;
    }
    std::error_code ec;
    // With the error code passed in, a folder that can't be made raises no filesystem exception
    // here.
    std::filesystem::create_directories(folder, ec);
    if (folder.back() == '/') folder.pop_back();
    if (fileName.empty()) {
        engine::Log::Error("[ScreenShotUtil.SaveScene] 파일 이름이 지정되지 않았습니다.");
        return false;
    }
    if (fileName.find(".png") == std::string::npos) fileName += ".png";
    if (!camera) {
        engine::Log::Error("[ScreenShotUtil.SaveScene] 카메라가 지정되지 않았습니다.");
        return false;
    }
    if (outputSize <= 0) {
        engine::Log::Error("[ScreenShotUtil.SaveScene] outputSize must be positive");
        return false;
    }
    engine::RenderTexture* own = camera->targetTexture();
    std::unique_ptr<engine::RenderTexture> made;
    engine::RenderTexture* target = own;
    if (!target) {
        made = std::make_unique<engine::RenderTexture>(outputSize, outputSize, 32);
        target = made.get();
        camera->SetTargetTexture(target);
        camera->Render();
    }
    // Limits the copy to what the target holds. For outputSize 1024 and a target of 512 by 256,
    // the copy is 512 by 256 and is then scaled to 1024 by 1024.
    const int w = std::min(outputSize, target->width()), h = std::min(outputSize, target->height());
    auto shot = std::make_unique<engine::Texture2D>(w, h);
    TextureExtension::Picture(target, shot.get(), engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
    if (outputSize < 1024 || w != outputSize || h != outputSize) TextureScaleUtil::ChangeScale(shot.get(), outputSize, outputSize, true);
    const std::string path = folder + "/" + fileName;
    const bool written = engine::Files::WriteAtomic(path, shot->EncodeToPNG());
    engine::RenderTexture::SetActive(nullptr);
    // Done before the result is checked, so a failed write restores the camera too. It must also
    // come before the function ends, since the made target is released there and the camera would
    // keep a pointer to it.
    camera->SetTargetTexture(own);
    if (!written) {
        engine::Log::Error("[ScreenShotUtil.SaveScene] could not write " + path);
        return false;
    }
    engine::Log::Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n" + path);
    return true;
}

}  // namespace Halvern::Util
