/*
 * Answers a texture request from the first source that has it: the map of loaded textures, then
 * the disk catalog, then a download routine. The first two run the callback before Load returns,
 * while a download runs it from the routine once the request has ended. These steps share one
 * static state object. A URL sits in loadingMap while its routine waits and enters loadedMap once
 * its bytes have decoded.
 */
#include "corelib/file/KImageLoader.h"

#include <algorithm>
#include <map>
#include <vector>

#include "corelib/file/ImageCatalog.h"
#include "corelib/system/KSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/WebRequest.h"

namespace nx::corelib {

namespace {

struct LoaderItem {
    std::string url;
    std::vector<KImageLoader::OnComplete> onComplete;
};

struct KImageLoaderState {
    std::unique_ptr<ImageCatalog> catalog = std::make_unique<ImageCatalog>();
    std::map<std::string, std::shared_ptr<engine::Texture2D>> loadedMap;
    std::map<std::string, std::shared_ptr<LoaderItem>> loadingMap;
};

engine::Static<KImageLoaderState> g_state;
KImageLoaderState& TheState() { return g_state.Get(); }

// Liveness is tested right before each call, not once up front, because an earlier callback in the
// list may destroy the target of a later one.
void Deliver(const std::vector<KImageLoader::OnComplete>& callbacks, engine::Texture2D* image) {
    for (const auto& cb : callbacks)
        if (cb.IsAlive()) cb(image);
}

engine::Routine LoadImageRoutine(std::shared_ptr<LoaderItem> item) {
    // Entered before the first wait, so that a Load for the same URL in a later frame finds this
    // item and adds its callback instead of starting a second request.
    TheState().loadingMap[item->url] = item;
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::GetTexture(item->url);
    while (!request->isDone()) co_await engine::NextFrame();
    KImageLoaderState& s = TheState();
    // The entry is removed before the result is examined, so a failed URL does not stay marked as
    // loading and can be requested again. Comparing the item itself keeps the routine from erasing
    // an entry that another item holds for the same URL.
    if (auto it = s.loadingMap.find(item->url); it != s.loadingMap.end() && it->second == item) s.loadingMap.erase(it);
    if (!request->succeeded()) {
        engine::Log::Warning("LoadImageRoutine error: " + request->error() + "\n" + item->url);
        co_return;
    }
    auto image = std::make_shared<engine::Texture2D>(4, 4);
    if (!image->LoadImage(request->data(), false)) {
        engine::Log::Warning("LoadImageRoutine error: the answer is not an image\n" + item->url);
        co_return;
    }
    // Stored before the callbacks run, so one that calls Load for this URL is answered from
    // memory. The local shared pointer keeps the texture alive during delivery even if a callback
    // calls ForgetMemory.
    s.loadedMap[item->url] = image;
    s.catalog->Add2Cache(image, item->url);
    Deliver(item->onComplete, image.get());
}

}  // namespace

ImageCatalog& KImageLoader::catalog() { return *TheState().catalog; }
bool KImageLoader::IsLoading(const std::string& url) { return TheState().loadingMap.count(url) > 0; }
bool KImageLoader::IsLoaded(const std::string& url) { return TheState().loadedMap.count(url) > 0; }

// loadingMap is left alone, so a download that ends after this call puts its texture into the
// emptied map and the new catalog.
void KImageLoader::ForgetMemory() {
    KImageLoaderState& s = TheState();
    s.loadedMap.clear();
    s.catalog = std::make_unique<ImageCatalog>();
}

void KImageLoader::Load(const std::string& url, OnComplete onComplete) {
    if (url.empty()) {
        engine::Log::Info("Can not load a null url!");
        return;
    }
    KImageLoaderState& s = TheState();
    if (auto it = s.loadedMap.find(url); it != s.loadedMap.end()) {
        if (onComplete.IsAlive()) onComplete(it->second.get());
        return;
    }
    if (auto it = s.loadingMap.find(url); it != s.loadingMap.end()) {
        if (!onComplete.IsEmpty()) {
            auto& list = it->second->onComplete;
            // Joining moves an equal callback to the end rather than keeping its place: A, B and
            // then A again leaves B, A.
            std::erase(list, onComplete);
            list.push_back(std::move(onComplete));
        }
        return;
    }
    if (auto image = s.catalog->LoadFromDisk(url)) {
        s.loadedMap[url] = image;
        if (onComplete.IsAlive()) onComplete(image.get());
        return;
    }
    auto item = std::make_shared<LoaderItem>();
    item->url = url;
    if (!onComplete.IsEmpty()) item->onComplete.push_back(std::move(onComplete));
    KSystem::StartRoutine(LoadImageRoutine(item));
}

}  // namespace nx::corelib
