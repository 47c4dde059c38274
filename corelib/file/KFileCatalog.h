/*
 * Builds an entry from a plain hash and path and hands it to the base catalog, which checks, files
 * and saves it.
 */
#pragma once
// A plain catalog of files under their keys.
#include <memory>
#include <string>

#include "corelib/file/KCatalogEntry.h"
#include "corelib/file/KFileCatalogT.h"

namespace nx::corelib {

class KFileCatalog : public KFileCatalogT<KCatalogEntry> {
public:
    KFileCatalog(std::string catalogFileName, bool doLoad) : KFileCatalogT(std::move(catalogFileName), doLoad) {}

    // False when the hash is blank or already listed; the path filed first is then kept.
    bool Add(const std::string& hash, const std::string& localPath) {
        auto e = std::make_shared<KCatalogEntry>();
        e->hash = hash;
        e->localPath = localPath;
        return KFileCatalogT::Add(std::move(e));
    }
    using KFileCatalogT::Add;
};

}  // namespace nx::corelib
