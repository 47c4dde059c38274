#pragma once
// PNG and JPEG to and from RGBA pixels (4 bytes each, rows from the bottom), on stb.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ImageCodec {
public:
    // False (nothing changed) for bytes that are not a PNG or JPEG image.
    static bool Decode(std::string_view bytes, int& width, int& height, std::vector<std::uint8_t>& rgba);
    // Empty when the pixels do not fill width x height.
    static std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);
    static std::string EncodeJpg(int width, int height, const std::vector<std::uint8_t>& rgba, int quality);

    ImageCodec() = delete;
};

}  // namespace engine
