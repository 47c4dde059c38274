/*
 * Keeps one stepping coroutine at a time: Play stops the one held in `_co` before it starts
 * another from the first sprite.
 */
#include "sdk/foundation/ui/effects/SpriteAnimator.h"

namespace Halvern::Util {

void SpriteAnimator::OnEnable() {
    if (playOnAwake) Play(m_Loop);
}

void SpriteAnimator::Play(bool inLoop) {
    if (_co.IsRunning()) StopRoutine(_co);
    _co = StartRoutine(Animate(inLoop));
}

engine::Routine SpriteAnimator::Animate(bool inLoop) {
    do {
        // Nothing to step through: a loop over an empty list would never wait.
        if (m_Sprites.empty()) co_return;
        // The size is read again after each wait, so the list may shrink during a run.
        for (std::size_t i = 0; i < m_Sprites.size(); ++i) {
            engine::Sprite* sprite = m_Sprites[i].Get();
            if (engine::ui::Image* image = m_Image.Get()) {
                image->SetSprite(sprite);
                if (m_SetNativeSize) image->SetNativeSize();
            }
            if (engine::SpriteRenderer* r = m_Renderer.Get()) r->SetSprite(sprite);
            // An interval of zero or less still waits a frame, so a loop cannot spin without
            // yielding.
            if (m_Interval > 0.f) co_await engine::Seconds(m_Interval);
            else co_await engine::NextFrame();
        }
    } while (inLoop);
}

}  // namespace Halvern::Util
