/*
 * Scrolls its own copy of the rect, taken at Start, and writes it back each frame over any outside
 * change.
 */
#include "sdk/foundation/ui/widgets/FlowingRawImage.h"

#include "engine/core/Time.h"

namespace Halvern::UI::Util {

void FlowingRawImage::Start() {
    if (_rawImage) _uvRect = _rawImage->uvRect();
}

void FlowingRawImage::Update() {
    const float dt = engine::Time::deltaTime();
    _uvRect.x += _flowingSpeed_X * dt;
    _uvRect.y += _flowingSpeed_Y * dt;
    if (_rawImage) _rawImage->SetUvRect(_uvRect);
}

}  // namespace Halvern::UI::Util
