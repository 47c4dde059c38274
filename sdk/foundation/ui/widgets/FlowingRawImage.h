#pragma once
// Scrolls a raw image's texture window by a speed per second of game time (no wrapping).
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

namespace Halvern::UI::Util {

class FlowingRawImage : public engine::Behaviour {
    ENGINE_TYPE(FlowingRawImage, engine::Behaviour, "Halvern.UI.Util.FlowingRawImage")
public:
    static void Reflect(engine::TypeBuilder<FlowingRawImage>& t) {
        t.Field("_rawImage", &FlowingRawImage::_rawImage)
            .Field("_flowingSpeed_X", &FlowingRawImage::_flowingSpeed_X)
            .Field("_flowingSpeed_Y", &FlowingRawImage::_flowingSpeed_Y);
    }
    void Start() override;
    void Update() override;

    engine::Ref<engine::ui::RawImage> _rawImage;
    float _flowingSpeed_X = -0.1f;  // [Units: texture widths/s]
    float _flowingSpeed_Y = 0.1f;   // [Units: texture heights/s]

private:
    engine::Rect _uvRect{0.f, 0.f, 1.f, 1.f};
};

}  // namespace Halvern::UI::Util
