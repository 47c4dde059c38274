/*
 * Keeps a texture's size, pixels and version in step. OnLoaded reads the named file and passes its
 * bytes to LoadImage, which decodes through ImageCodec; code can also supply pixels through
 * SetPixels or change the size with Reinitialize. Those three, when they succeed, leave the pixels
 * either empty or exactly width x height x 4 bytes, and raise the version.
 */
#include "engine/assets/Texture2D.h"

#include <string>

#include "engine/assets/ImageCodec.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/Resources.h"

namespace engine {

void Texture2D::Reflect(TypeBuilder<Texture2D>& t) {
    t.Field("file", &Texture2D::_file).Field("width", &Texture2D::_width).Field("height", &Texture2D::_height);
}

void Texture2D::OnLoaded() {
    // Runs before the file is read, so a failed read still leaves a size that is not negative.
    if (_width < 0 || _height < 0) {
        Log::Warning("texture '" + resourcePath() + "': negative size " + std::to_string(_width) + " x " +
                     std::to_string(_height) + "; using 0 x 0");
        _width = _height = 0;
    }
    if (_file.empty()) return;
    auto bytes = Files::ReadAll(Paths::Combine(Resources::Root(), _file));
    if (!bytes) Log::Error("texture '" + resourcePath() + "': '" + _file + "': the file could not be read");
    else if (!LoadImage(*bytes)) Log::Error("texture '" + resourcePath() + "': '" + _file + "': not a PNG or JPEG image we read");
}

void Texture2D::Reinitialize(int width, int height) {
    _width = width < 0 ? 0 : width;
    _height = height < 0 ? 0 : height;
    // Going from 4 x 4 to 8 x 8 needs 256 bytes instead of 64, so the old pixels are dropped. The
    // version rises even when they are kept.
    if (_pixels.size() != static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4) _pixels.clear();
    ++_version;
}

bool Texture2D::SetPixels(std::vector<std::uint8_t> rgba) {
    // A refused buffer changes neither the pixels nor the version.
    if (rgba.size() != static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4) {
        Log::Warning("Texture2D.SetPixels: " + std::to_string(rgba.size()) + " bytes do not fill " +
                     std::to_string(_width) + " x " + std::to_string(_height));
        return false;
    }
    _pixels = std::move(rgba);
    ++_version;
    return true;
}

bool Texture2D::LoadImage(std::string_view bytes, bool markNonReadable) {
    int w = 0, h = 0;
    // Decoding into locals keeps the current image intact if the bytes turn out to be bad.
    std::vector<std::uint8_t> rgba;
    if (!ImageCodec::Decode(bytes, w, h, rgba)) return false;
    _width = w;
    _height = h;
    // This also drops pixels held from before, which belonged to the previous image.
    if (markNonReadable) _pixels.clear();
    else _pixels = std::move(rgba);
    ++_version;
    return true;
}

std::string Texture2D::EncodeToPNG() const {
    // A texture can have a size without pixels, so this case gives an empty string.
    if (_pixels.empty()) return {};
    return ImageCodec::EncodePng(_width, _height, _pixels);
}

std::string Texture2D::EncodeToJPG(int quality) const {
    if (_pixels.empty()) return {};
    return ImageCodec::EncodeJpg(_width, _height, _pixels, quality);
}

}  // namespace engine
