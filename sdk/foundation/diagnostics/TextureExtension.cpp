/*
 * Renders a camera into a given texture and copies pixels from a render texture into an ordinary
 * one. The Capture calls change the camera only for the length of one render and then put its
 * settings back. The Picture calls come down to one pixel loop that clips against both textures.
 */
#include "sdk/foundation/diagnostics/TextureExtension.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/assets/RenderTexture.h"
#include "engine/camera/Camera.h"

namespace Halvern::Util {

void TextureExtension::Capture(engine::RenderTexture* texture, engine::Camera* camera) {
    if (!texture || !camera) return;
    engine::RenderTexture* own = camera->targetTexture();
    const bool wasEnabled = camera->enabled();
    if (own != texture) camera->SetTargetTexture(texture);
    if (!wasEnabled) camera->SetEnabled(true);
    camera->Render();
    if (!wasEnabled) camera->SetEnabled(false);
    if (own != texture) camera->SetTargetTexture(own);
}

void TextureExtension::Capture(engine::RenderTexture* texture, engine::Camera* camera, int cullingMask) {
    // Checked here too, because the camera's mask is read before the other overload makes its own
    // check.
    if (!texture || !camera) return;
    const int own = camera->cullingMask();
    camera->SetCullingMask(cullingMask);
    Capture(texture, camera);
    camera->SetCullingMask(own);
}

void TextureExtension::Picture(engine::RenderTexture* src, engine::Texture2D* dst, int srcX, int srcY, int dstX, int dstY) {
    if (!src) return;
    Picture(src, dst,
            engine::Rect(static_cast<float>(srcX), static_cast<float>(srcY), static_cast<float>(src->width() - srcX),
                         static_cast<float>(src->height() - srcY)),
            dstX, dstY);
}

void TextureExtension::Picture(engine::RenderTexture* src, engine::Texture2D* dst, const engine::Rect& srcRect, int dstX,
                               int dstY) {
    if (!src || !dst) return;
    engine::RenderTexture* previous = engine::RenderTexture::active();
    if (previous != src) engine::RenderTexture::SetActive(src);
    const int rx = static_cast<int>(srcRect.x), rw = static_cast<int>(srcRect.width), rh = static_cast<int>(srcRect.height);
    int ry = static_cast<int>(srcRect.y);
    // Turns a y counted from the destination's top into a source row counted from the bottom. With
    // a destination 100 high and a rectangle at y 10 and height 30, ry is 100 - 40 = 60, so source
    // rows 60 to 89 are read.
    if (IsCoordLB) ry = dst->height() - static_cast<int>(srcRect.y + srcRect.height);
    const auto& from = src->pixels();
    std::vector<std::uint8_t> to = dst->pixels();
    // A destination buffer of another size is replaced by a zeroed one, so the indices worked out
    // below stay inside it.
    if (to.size() != static_cast<std::size_t>(dst->width()) * dst->height() * 4)
        to.assign(static_cast<std::size_t>(dst->width()) * dst->height() * 4, 0);
    // If the source buffer does not match its dimensions, no pixel is copied, but the destination
    // still gets its buffer set.
    const bool hasSource = from.size() == static_cast<std::size_t>(src->width()) * src->height() * 4;
    for (int y = 0; y < rh && hasSource; ++y) {
        const int sy = ry + y, dy = dstY + y;
        if (sy < 0 || sy >= src->height() || dy < 0 || dy >= dst->height()) continue;
        for (int x = 0; x < rw; ++x) {
            const int sx = rx + x, dx = dstX + x;
            if (sx < 0 || sx >= src->width() || dx < 0 || dx >= dst->width()) continue;
            std::copy_n(&from[(static_cast<std::size_t>(sy) * src->width() + sx) * 4], 4,
                        &to[(static_cast<std::size_t>(dy) * dst->width() + dx) * 4]);
        }
    }
    dst->SetPixels(std::move(to));
    if (previous != src) engine::RenderTexture::SetActive(previous);
}

}  // namespace Halvern::Util
