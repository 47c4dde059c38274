#pragma once
// What the window shows for a banner or a medium rectangle of the ad mediation stand-in while it
// is shown and filled: a root object kept across scene loads, with a canvas over the game and
// under the full-screen panels (StandInPanel), holding the ad's frame and a caption.
//
// Sizes are the SDK's, in density-independent points turned into pixels with the device's dpi
// (160 dpi is one pixel a point): a banner is a strip across the whole screen, 50 points high,
// in its background colour, with the 320 x 50 ad in its middle; a medium rectangle is 300 x 250.
// Both sit centred at the top or the bottom of the screen, as created. Without a world nothing is
// made (nullptr).
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/services/AdMediationTypes.h"
#include "engine/services/StandInPanel.h"

namespace engine::services {

class StandInAdView {
public:
    static constexpr int kSortingOrder = StandInPanel::kSortingOrder - 1;
    static constexpr glm::vec2 kBannerPoints{320.f, 50.f};
    static constexpr glm::vec2 kMRecPoints{300.f, 250.f};

    // "AdBanner" or "AdMRec". `background` is "#RRGGBB" or "#AARRGGBB"; anything else is clear.
    static Object* Open(AdKind kind, AdPosition position, std::string_view background);
    static void SetBackground(Object& view, std::string_view background);
    // Points to pixels on this device.
    static float Pixels(float points);

    StandInAdView() = delete;
};

}  // namespace engine::services
