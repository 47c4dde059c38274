#pragma once
// The image cache on disk: "image_catalog.json" and the PNG files it names, in the data root of
// the file area. A cached file that is missing is dropped from the catalog quietly; one that does
// not decode is dropped with one error. Either way the image is downloaded again.
#include <memory>
#include <string>

#include "corelib/file/ImageCatalogEntry.h"
#include "corelib/file/KFileCatalogT.h"

namespace nx::corelib {

class ImageCatalog : public KFileCatalogT<ImageCatalogEntry> {
public:
    static constexpr const char* FILE_NAME = "image_catalog.json";

    ImageCatalog() : KFileCatalogT(FILE_NAME, false) {}

    ImageCatalogEntry* FindImageCache(const std::string& url);
    std::shared_ptr<engine::Texture2D> LoadFromDisk(const std::string& url);
    // Writes the image as <32 hex digits>.png and files it; false when the URL is already cached.
    bool Add2Cache(const std::shared_ptr<engine::Texture2D>& image, const std::string& url);
    void ReleaseRAM();

    // The cached file name of an image from a URL.
    static std::string FileNameFor(const std::string& url, const std::string& imageName);
};

}  // namespace nx::corelib
