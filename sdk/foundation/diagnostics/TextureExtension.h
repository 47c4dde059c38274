#pragma once
// Camera and render-texture capture helpers. Coordinates of a copy follow the graphics back end:
// with a bottom-left origin (ours, OpenGL) a rectangle's y counts from the destination's top.
#include "engine/core/Rect.h"

namespace engine {
class Camera;
class RenderTexture;
class Texture2D;
}  // namespace engine

namespace Halvern::Util {

class TextureExtension {
public:
    static constexpr bool IsCoordLB = true;

    // Renders the camera once into the texture; the camera's own target and enabled state come
    // back afterwards.
    static void Capture(engine::RenderTexture* texture, engine::Camera* camera);
    // As above with the culling mask set for the render and restored afterwards.
    static void Capture(engine::RenderTexture* texture, engine::Camera* camera, int cullingMask);

    // Copies a rectangle of the render texture into the texture at (dstX, dstY); the rectangle
    // runs from (srcX, srcY) to the render texture's far corner when none is given. Only pixels
    // inside both textures are copied. A missing texture does nothing.
    static void Picture(engine::RenderTexture* src, engine::Texture2D* dst, int srcX = 0, int srcY = 0, int dstX = 0,
                        int dstY = 0);
    static void Picture(engine::RenderTexture* src, engine::Texture2D* dst, const engine::Rect& srcRect, int dstX = 0,
                        int dstY = 0);

    TextureExtension() = delete;
};

}  // namespace Halvern::Util
