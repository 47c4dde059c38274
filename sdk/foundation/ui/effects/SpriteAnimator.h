#pragma once
// Steps an image and/or a sprite renderer through the sprite list, one sprite every
// `m_Interval` seconds of game time, once (the last sprite stays) or in a loop. An empty list
// shows nothing and ends at once, looping or not.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "sdk/foundation/diagnostics/SpriteImport.h"

namespace Halvern::Util {

class SpriteAnimator : public SpriteImport {
    ENGINE_TYPE(SpriteAnimator, SpriteImport, "Halvern.Util.SpriteAnimator")
public:
    static void Reflect(engine::TypeBuilder<SpriteAnimator>& t) {
        t.Field("m_SetNativeSize", &SpriteAnimator::m_SetNativeSize)
            .Field("m_Loop", &SpriteAnimator::m_Loop)
            .Field("playOnAwake", &SpriteAnimator::playOnAwake)
            .Field("m_Image", &SpriteAnimator::m_Image)
            .Field("m_Renderer", &SpriteAnimator::m_Renderer)
            .Field("m_Interval", &SpriteAnimator::m_Interval);
    }

    // Stops the running sequence and starts it again.
    void Play(bool inLoop);
    void OnEnable() override;

    bool m_SetNativeSize = false;
    bool m_Loop = false;
    bool playOnAwake = false;
    engine::Ref<engine::ui::Image> m_Image;
    engine::Ref<engine::SpriteRenderer> m_Renderer;
    float m_Interval = 0.1f;  // [Units: s]

private:
    engine::Routine Animate(bool inLoop);
    engine::RoutineHandle _co;
};

}  // namespace Halvern::Util
