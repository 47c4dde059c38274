#pragma once
// Shows an image from a URL on a UI image: the default sprite while it loads (or with no URL),
// then a sprite of the whole image. A result for an older URL is ignored, and one that arrives
// after the component was destroyed is dropped.
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

namespace nx::corelib {

class UIImageURL : public engine::Behaviour {
    ENGINE_TYPE(UIImageURL, engine::Behaviour, "nx.corelib.UIImageURL")
public:
    static void Reflect(engine::TypeBuilder<UIImageURL>& t);

    engine::Ref<engine::ui::Image> target;
    engine::Ref<engine::Sprite> defaultImage;
    std::string url;

    void Refresh();
    void SetURL(std::string value);

    void Start() override;

private:
    std::unique_ptr<engine::Sprite> _sprite;
};

}  // namespace nx::corelib
