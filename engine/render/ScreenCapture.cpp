/*
 * Captures the frame through one installed source function, held in shared static state, and can
 * save it as a PNG. A missing source and a source that returns false are handled alike: the caller
 * still gets a texture, filled with black.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {
struct CaptureState {
    ScreenCapture::Source source;
};
Static<CaptureState> g_state;
CaptureState& TheState() { return g_state.Get(); }
}  // namespace

void ScreenCapture::SetSource(Source source) { TheState().source = std::move(source); }
bool ScreenCapture::hasSource() { return static_cast<bool>(TheState().source); }

std::unique_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    auto tex = std::make_unique<Texture2D>();
    tex->SetName("Screenshot");
    if (TheState().source && TheState().source(*tex)) return tex;
    // At least one pixel each way, so the blank frame has pixels to encode even when the device
    // reports no size.
    const int w = std::max(Device::screenWidth(), 1), h = std::max(Device::screenHeight(), 1);
    tex->Reinitialize(w, h);
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    // Four bytes per pixel with alpha last: a 2 by 1 frame sets bytes 3 and 7.
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    tex->SetPixels(std::move(px));
    return tex;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    auto tex = CaptureScreenshotAsTexture();
    std::string png = tex->EncodeToPNG();
    // An empty encoding counts as a failure and stops before the write, so a file already at the
    // path is left alone.
    if (png.empty() || !Files::WriteAtomic(path, png)) {
        Log::Warning("ScreenCapture: the screenshot could not be written to '" + path + "'");
        return false;
    }
    return true;
}

}  // namespace engine
