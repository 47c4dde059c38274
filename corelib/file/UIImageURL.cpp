/*
 * Shows the default sprite first, then asks KImageLoader for the texture and swaps in a sprite
 * built from it. The loader may answer inside the Load call, in which case the default is replaced
 * before Refresh returns. The component owns the downloaded sprite and hands the image a raw
 * pointer.
 */
#include "corelib/file/UIImageURL.h"

#include "corelib/file/KImageLoader.h"

namespace nx::corelib {

void UIImageURL::Reflect(engine::TypeBuilder<UIImageURL>& t) {
    t.Field("target", &UIImageURL::target)
        .Field("defaultImage", &UIImageURL::defaultImage)
        .Field("url", &UIImageURL::url)
        .Method("SetURL", &UIImageURL::SetURL)
        .Method("Refresh", &UIImageURL::Refresh);
}

void UIImageURL::Start() {
    if (!url.empty()) Refresh();
}

// Setting the same URL again does nothing, even after a failed download; calling Refresh directly
// makes another attempt.
void UIImageURL::SetURL(std::string value) {
    if (value == url) return;
    url = std::move(value);
    Refresh();
}

void UIImageURL::Refresh() {
    if (auto* image = target.Get()) image->SetSprite(defaultImage.Get());
    if (url.empty()) return;
    // The callback keeps its own copy to compare with url on arrival: after a change from A to B,
    // the answer for A sees B and leaves the image alone.
    const std::string current = url;
    KImageLoader::Load(current, KImageLoader::OnComplete::Owned(this, [this, current](engine::Texture2D* texture) {
        if (url != current || !texture) return;
        engine::ui::Image* image = target.Get();
        if (!image) return;
        _sprite = engine::Sprite::Make(texture, engine::Rect(0.f, 0.f, static_cast<float>(texture->width()),
                                                             static_cast<float>(texture->height())),
                                       {0.5f, 0.5f}, 100.f);
        image->SetSprite(_sprite.get());
    }));
}

}  // namespace nx::corelib
