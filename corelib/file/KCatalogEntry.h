#pragma once
// One file of a catalog: its key and its file name relative to the data root.
#include <string>

#include "engine/core/Reflect.h"

namespace nx::corelib {

struct KCatalogEntry {
    std::string hash;
    std::string localPath;

    std::string ToString() const { return "KCatalogEntry [hash:" + hash + " localPath:" + localPath + "]"; }

    static void Reflect(engine::TypeBuilder<KCatalogEntry>& t) {
        t.Field("hash", &KCatalogEntry::hash).Field("localPath", &KCatalogEntry::localPath);
    }
};

}  // namespace nx::corelib
