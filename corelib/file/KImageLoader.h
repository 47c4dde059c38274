#pragma once
// Images by URL: from memory, else from the disk cache, else downloaded (an HTTP GET through the
// engine's web request, on KSystem's routine host) and then cached on disk.
//
// Calls for a URL already being downloaded join it (a callback given twice runs once); every
// callback runs once with the image. A finished download is handed on the first frame after it
// ends, whatever the time scale. A failed request, or bytes that do not decode as an image, warn
// "LoadImageRoutine error: <why>\n<url>": no callback runs, nothing is cached, and a later Load
// tries again. A callback whose target has been destroyed is skipped.
#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/core/Delegate.h"

namespace nx::corelib {

class ImageCatalog;

class KImageLoader {
public:
    using OnComplete = engine::Delegate<void(engine::Texture2D*)>;

    static void Load(const std::string& url, OnComplete onComplete = {});

    static ImageCatalog& catalog();
    static bool IsLoading(const std::string& url);
    static bool IsLoaded(const std::string& url);
    // Drops every image held in memory and the catalog read from disk, as a new run starts;
    // the files stay and downloads under way still finish.
    static void ForgetMemory();

    KImageLoader() = delete;
};

}  // namespace nx::corelib
