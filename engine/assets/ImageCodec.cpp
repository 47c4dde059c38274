/*
 * Converts between encoded PNG or JPEG bytes and RGBA pixels, with stb doing the format work.
 * Decoding goes from stb to FlipRows to the caller; encoding checks the buffer with Fits, flips a
 * copy, and collects stb's output through Append. Both directions need the flip because the two
 * sides order rows differently. No state is kept between calls.
 */
#include "engine/assets/ImageCodec.h"

#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#if !defined(__clang__)
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuseless-cast"
#endif
#endif
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

// Guards the encoders, since stb reads width x height x 4 bytes without knowing the buffer's
// length. A 2 x 2 image needs exactly 16 bytes. The factors are widened before multiplying so that
// the product is not computed in int.
bool Fits(int width, int height, const std::vector<std::uint8_t>& rgba) {
    return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// stb works top row first; textures keep the bottom row first.
std::vector<std::uint8_t> FlipRows(const std::uint8_t* src, int width, int height) {
    // Bytes in one row, with no padding between rows.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> out(row * static_cast<std::size_t>(height));
    // With height 3, source row 0 lands in row 2, row 1 stays, and row 2 lands in row 0. Flipping
    // twice restores the input, so one function serves both directions.
    for (int y = 0; y < height; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(height - 1 - y) * row, src + static_cast<std::size_t>(y) * row, row);
    return out;
}

// Write callback for stb, where context is the output string. It appends because stb may deliver
// one image in several pieces.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

bool ImageCodec::Decode(std::string_view bytes, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    // stb takes the length as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    int w = 0, h = 0, channels = 0;
    // The final 4 asks stb for RGBA whatever the file holds; channels receives the file's own
    // count and is not used.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                            &w, &h, &channels, 4);
    if (!pixels) return false;
    // FlipRows copies the pixels, so stb's buffer can be freed straight after. The outputs are
    // first touched here, once decoding has succeeded.
    rgba = FlipRows(pixels, w, h);
    stbi_image_free(pixels);
    width = w;
    height = h;
    return true;
}

std::string ImageCodec::EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (!Fits(width, height, rgba)) return {};
    const std::vector<std::uint8_t> top = FlipRows(rgba.data(), width, height);
    std::string out;
    // The last argument is the stride, the distance in bytes between row starts: width x 4 for
    // packed rows.
    if (!stbi_write_png_to_func(&Append, &out, width, height, 4, top.data(), width * 4)) return {};
    return out;
}

std::string ImageCodec::EncodeJpg(int width, int height, const std::vector<std::uint8_t>& rgba, int quality) {
    if (!Fits(width, height, rgba)) return {};
    const std::vector<std::uint8_t> top = FlipRows(rgba.data(), width, height);
    std::string out;
    // JPEG has no alpha channel, so stb ignores the fourth byte of each pixel and transparency is
    // lost.
    if (!stbi_write_jpg_to_func(&Append, &out, width, height, 4, top.data(), quality)) return {};
    return out;
}

}  // namespace engine
