#pragma once
// A texture a camera renders into. Its pixels are those of the last render (rows from the
// bottom); headless a render is a blank, opaque black frame. `active()` is the render texture
// that pixel reads take their pixels from (none by default).
#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

namespace engine {

class RenderTexture : public Texture2D {
    ENGINE_TYPE(RenderTexture, Texture2D, "engine.RenderTexture")
public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int depth) : Texture2D(width, height), _depth(depth) {}
    static void Reflect(TypeBuilder<RenderTexture>& t) { t.Field("depth", &RenderTexture::_depth); }

    int depth() const { return _depth; }

    static RenderTexture* active() { return Statics::Get<Active>().texture.Get(); }
    static void SetActive(RenderTexture* texture) { Statics::Get<Active>().texture.Reset(texture); }

private:
    struct Active {
        Ref<RenderTexture> texture;
    };
    int _depth = 24;  // [Units: bits] depth buffer
};

}  // namespace engine
