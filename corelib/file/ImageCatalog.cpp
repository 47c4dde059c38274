/*
 * Caches images on disk under their source URL and keeps the decoded texture on the catalog entry
 * while it is in use. A load finds the entry by URL, returns the held texture if there is one, and
 * otherwise reads and decodes the file. An add writes the file first and files the entry after, so
 * a failed write leaves no entry behind. An entry whose file gives no image is removed, which lets
 * the same URL be added again.
 */
#include "corelib/file/ImageCatalog.h"

#include <cstdint>
#include <cstdio>

namespace nx::corelib {

namespace {

// FNV-1a over the text with two offset bases: 128 stable bits.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t basis) {
    std::uint64_t h = basis;
    // Bytes are taken as unsigned so that values from 0x80 up are not sign-extended before the
    // XOR.
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

}  // namespace

std::string ImageCatalog::FileNameFor(const std::string& url, const std::string& imageName) {
    const std::string text = url + imageName;
    // Two halves of 16 digits and the terminator make 33; the second basis is the first with its
    // 32-bit halves swapped.
    char hex[33];
    std::snprintf(hex, sizeof hex, "%016llx%016llx", static_cast<unsigned long long>(Fnv1a(text, 0xcbf29ce484222325ULL)),
                  static_cast<unsigned long long>(Fnv1a(text, 0x84222325cbf29ce4ULL)));
    return std::string(hex) + ".png";
}

ImageCatalogEntry* ImageCatalog::FindImageCache(const std::string& url) {
    if (!_loaded) Load();
    for (const auto& e : _entries)
        if (e->hash == url) return e.get();
    return nullptr;
}

std::shared_ptr<engine::Texture2D> ImageCatalog::LoadFromDisk(const std::string& url) {
    ImageCatalogEntry* entry = FindImageCache(url);
    if (!entry) return nullptr;
    if (entry->texture) return entry->texture;
    const std::string localPath = entry->localPath;
    const auto bytes = KFileIO::ReadBytes(localPath, false);
    std::shared_ptr<engine::Texture2D> image;
    if (bytes && !bytes->empty()) {
        image = std::make_shared<engine::Texture2D>(4, 4);
        if (!image->LoadImage(*bytes, false)) {
            engine::Log::Error("Cached image " + localPath + " of " + url + " does not decode; dropped from the cache");
            image.reset();
        }
    }
    if (!image) {
        // Only the catalog entry goes, not a file on disk; the entry pointer must not be used
        // after this call.
        Remove(url);
        return nullptr;
    }
    entry->texture = image;
    return image;
}

bool ImageCatalog::Add2Cache(const std::shared_ptr<engine::Texture2D>& image, const std::string& url) {
    if (url.empty()) {
        engine::Log::Warning("url should not be null or empty!");
        return false;
    }
    if (!image) {
        engine::Log::Warning("tex should not be null or empty!");
        return false;
    }
    if (FindImageCache(url)) return false;
    const std::string fileName = FileNameFor(url, image->name());
    if (!KFileIO::SaveImage(fileName, *image, false)) return false;
    auto entry = std::make_shared<ImageCatalogEntry>();
    entry->localPath = fileName;
    entry->texture = image;
    entry->hash = url;
    return Add(std::move(entry));
}

// A caller that still holds a texture keeps it alive; the next LoadFromDisk reads the file again.
void ImageCatalog::ReleaseRAM() {
    if (!_loaded) return;
    for (const auto& e : _entries) e->texture.reset();
}

}  // namespace nx::corelib
