#pragma once
// The picture on the screen. The window installs itself as the source; without one (headless)
// a capture is a blank, opaque black frame of the screen's size (Device). Captures read the
// frame as the last drawn state shows it.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"

namespace engine {

class ScreenCapture {
public:
    // Fills the texture with the frame (its size and pixels); false when it cannot.
    using Source = std::function<bool(Texture2D&)>;
    static void SetSource(Source source);
    static bool hasSource();

    static std::unique_ptr<Texture2D> CaptureScreenshotAsTexture();
    // Writes the frame as a PNG file (atomically); false with a warning naming the file when it fails.
    static bool CaptureScreenshot(const std::string& path);

    ScreenCapture() = delete;
};

}  // namespace engine
