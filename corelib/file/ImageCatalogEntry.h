#pragma once
// A cached image: its source URL is the key; the image itself is held while loaded (not stored).
#include <memory>
#include <string>

#include "corelib/file/KCatalogEntry.h"
#include "engine/assets/Texture2D.h"

namespace nx::corelib {

struct ImageCatalogEntry : KCatalogEntry {
    std::shared_ptr<engine::Texture2D> texture;

    const std::string& url() const { return hash; }
    void SetUrl(std::string u) { hash = std::move(u); }
};

}  // namespace nx::corelib
