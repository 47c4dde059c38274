/*
 * Shows a count by switching the sprite and colour of each image in a row.
 */
#include "corelib/widgets/UIStar.h"

namespace nx::corelib {

void UIStar::Reflect(engine::TypeBuilder<UIStar>& t) {
    t.Field("on", &UIStar::on)
        .Field("off", &UIStar::off)
        .Field("onColor", &UIStar::onColor)
        .Field("offColor", &UIStar::offColor)
        .Field("images", &UIStar::images)
        .Method("SetStar", &UIStar::SetStar);
}

void UIStar::SetStar(int value) {
    for (std::size_t i = 0; i < images.size(); ++i) {
        engine::ui::Image* image = images[i].Get();
        if (!image) continue;
        // With value 2, images 0 and 1 are lit; zero or less lights none. An empty slot still uses
        // up its position.
        const bool lit = static_cast<int>(i) < value;
        image->SetSprite(lit ? on.Get() : off.Get());
        image->SetColor(lit ? onColor : offColor);
    }
}

}  // namespace nx::corelib
