#include "engine/assets/Font.h"

#include "engine/core/Log.h"

namespace engine {

void Font::Reflect(TypeBuilder<Font>& t) {
    t.Field("familyName", &Font::_familyName).Field("advance", &Font::_advance).Field("lineHeight", &Font::_lineHeight);
}

void Font::SetMetrics(float advance, float lineHeight) {
    _advance = advance > 0.f ? advance : 0.5f;
    _lineHeight = lineHeight > 0.f ? lineHeight : 1.2f;
}

void Font::OnLoaded() {
    if (_advance <= 0.f || _lineHeight <= 0.f) {
        Log::Warning("font '" + resourcePath() + "': advance and lineHeight must be above 0; using 0.5 and 1.2");
        SetMetrics(_advance, _lineHeight);
    }
}

}  // namespace engine
