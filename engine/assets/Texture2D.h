#pragma once
// A texture: RGBA size and, once something has decoded or drawn them, its pixels (4 bytes each,
// rows from the bottom). A texture asset that names an image file (PNG or JPEG under the
// resources folder) decodes it when it loads and takes its size; one that only gives a size
// carries no pixels. A file that is missing or does not decode logs one error naming both
// files; the texture keeps the size it was given.
// In content: {"type": "engine.Texture2D", "fields": {"file": "sprites/joystick.png"}} or
// {"type": "engine.Texture2D", "fields": {"width": 256, "height": 128}}.
// PNG and JPEG bytes decode into a texture and its pixels encode back (stb).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class Texture2D : public Asset {
    ENGINE_TYPE(Texture2D, Asset, "engine.Texture2D")
public:
    Texture2D() = default;
    Texture2D(int width, int height) : _width(width), _height(height) {}
    static void Reflect(TypeBuilder<Texture2D>& t);

    int width() const { return _width; }
    int height() const { return _height; }
    // Drops any pixels that no longer fit.
    void Reinitialize(int width, int height);
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    // RGBA bytes, width x height x 4; refused (false, a warning) when the size does not match.
    bool SetPixels(std::vector<std::uint8_t> rgba);
    // Counts changes of the pixels, so a drawer knows when to send them again.
    unsigned version() const { return _version; }

    // Decodes PNG or JPEG bytes: the texture takes the image's size and pixels. Bytes that are not
    // such an image give false and leave the texture as it was. markNonReadable keeps only the size.
    bool LoadImage(std::string_view bytes, bool markNonReadable = false);
    // Encoded pixels; empty when the texture holds none.
    std::string EncodeToPNG() const;
    std::string EncodeToJPG(int quality = 75) const;

    void OnLoaded() override;

private:
    std::string _file;  // relative to the resources folder; empty: no image
    int _width = 0;   // [Units: px] [Limit: >= 0]
    int _height = 0;  // [Units: px] [Limit: >= 0]
    std::vector<std::uint8_t> _pixels;
    unsigned _version = 0;
};

}  // namespace engine
