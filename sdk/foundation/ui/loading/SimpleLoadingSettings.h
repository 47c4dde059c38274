/*
 * Holds the look and timing of the full-screen and partial overlays as two optional sections.
 * SimpleLoadingView reads them through the two Info accessors, which turn an absent section into
 * nullptr: colours and sprites once in its Init, durations and icon motion each time they are
 * needed.
 */
#pragma once
// The loading overlay's settings, loaded from "Halvern/SimpleLoadingSettings". A section left
// out of the asset is absent: the overlay then keeps its template's look, fades in 0.25 seconds
// and holds its icon still.
#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "sdk/foundation/ui/loading/LoadingTypes.h"

namespace Halvern::Util {

class SimpleLoadingSettings : public engine::Asset {
    ENGINE_TYPE(SimpleLoadingSettings, engine::Asset, "Halvern.Util.SimpleLoadingSettings")
public:
    static constexpr const char* FOLDER_SETTINGS = "Halvern";
    static constexpr const char* FILE_SETTINGS = "SimpleLoadingSettings";

    struct FullOfScreen {
        // Opaque black. A section that is present applies its colour even when left at this
        // default, replacing the template's.
        engine::Color DimdColor{0.f, 0.f, 0.f, 1.f};
        // When empty, the view hides the picture object altogether.
        engine::Ref<engine::Sprite> Thumbnail;
        // A duration of 0 or less skips the fade loop and jumps straight to the final alpha.
        float Duration_show = 0.25f;  // [Units: s]
        float Duration_hide = 0.25f;  // [Units: s]
        static void Reflect(engine::TypeBuilder<FullOfScreen>& t) {
            t.Field("DimdColor", &FullOfScreen::DimdColor)
                .Field("Thumbnail", &FullOfScreen::Thumbnail)
                .Field("Duration_show", &FullOfScreen::Duration_show)
                .Field("Duration_hide", &FullOfScreen::Duration_hide);
        }
    };
    struct PartsOfScreen {
        // Fully transparent by default.
        engine::Color DimdColor{0.f, 0.f, 0.f, 0.f};
        // When empty, the icon keeps the template's sprite, unlike the full-screen Thumbnail.
        engine::Ref<engine::Sprite> LoadingIcon;
        EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
        // Read only for Rotation; 1 is 360 degrees per second, and a negative value turns the
        // other way.
        float DirectingSpeed = 1.f;  // [Units: turns/s]
        static void Reflect(engine::TypeBuilder<PartsOfScreen>& t) {
            t.Field("DimdColor", &PartsOfScreen::DimdColor)
                .Field("LoadingIcon", &PartsOfScreen::LoadingIcon)
                .Field("DirectingStyle", &PartsOfScreen::DirectingStyle)
                .Field("DirectingSpeed", &PartsOfScreen::DirectingSpeed);
        }
    };

    static void Reflect(engine::TypeBuilder<SimpleLoadingSettings>& t) {
        t.Field("_fullOfScreen", &SimpleLoadingSettings::_fullOfScreen).Field("_partsOfScreen", &SimpleLoadingSettings::_partsOfScreen);
    }

    // The pointer leads into this asset's own storage, so it must not be kept beyond the asset's
    // life.
    const FullOfScreen* FullOfScreenInfo() const { return _fullOfScreen ? &*_fullOfScreen : nullptr; }
    const PartsOfScreen* PartsOfScreenInfo() const { return _partsOfScreen ? &*_partsOfScreen : nullptr; }

    std::optional<FullOfScreen> _fullOfScreen;
    std::optional<PartsOfScreen> _partsOfScreen;
};

}  // namespace Halvern::Util
