/*
 * Stages a star reveal: SetStar resets every star's animation at once, then queues animation and
 * sound for the lit ones through KAsync and cancels both for the others. The animation and image
 * pointers serve as separate keys for the two delayed calls.
 */
#include "corelib/widgets/UIStarAnim.h"

#include "corelib/sound/KSoundFX.h"
#include "corelib/system/KAsync.h"

namespace nx::corelib {

void UIStarAnim::Reflect(engine::TypeBuilder<UIStarAnim>& t) {
    t.Field("timeOffset", &UIStarAnim::timeOffset)
        .Field("soundDelay", &UIStarAnim::soundDelay)
        .Field("soundFX", &UIStarAnim::soundFX)
        .Field("stars", &UIStarAnim::stars)
        .Field("activeStars", &UIStarAnim::activeStars)
        .Method("SetStar", &UIStarAnim::SetStar)
        .Method("Play2", &UIStarAnim::Play2)
        .Method("Play3", &UIStarAnim::Play3);
}

void UIStarAnim::SetStar(int value) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        engine::Animation* anim = stars[i].Get();
        engine::ui::Image* image = i < activeStars.size() ? activeStars[i].Get() : nullptr;
        if (anim) {
            // Playing, sampling and stopping in a row applies the animation's starting pose
            // without letting it run.
            anim->Play();
            anim->Sample();
            anim->Stop();
        }
        const bool lit = static_cast<int>(i) < value;
        if (image) image->SetEnabled(lit);
        const void* animKey = anim;
        const void* imageKey = image;
        if (lit) {
            // Delays are whole frames: with timeOffset 0.25, star 2 waits 30 frames, and a
            // soundDelay of 0.5 puts its sound at 60.
            const int frames = static_cast<int>(timeOffset * static_cast<float>(i) * 60.f);
            // The delayed call looks the animation up again through this reference, as it may be
            // gone by then.
            engine::Ref<engine::Animation> held(anim);
            KAsync::DelayCall(KAsync::Action::Owned(this, [held] {
                                  if (auto* a = held.Get()) a->Play();
                              }),
                              frames, KAsync::Key(animKey), true);
            if (!soundFX.empty()) {
                const std::string sound = soundFX;
                KAsync::DelayCall(KAsync::Action::Owned(this, [sound] { KSoundFX::Play(sound); }),
                                  frames + static_cast<int>(soundDelay * 60.f), KAsync::Key(imageKey), true);
            }
        } else {
            KAsync::Kill(KAsync::Key(animKey));
            KAsync::Kill(KAsync::Key(imageKey));
        }
    }
}

}  // namespace nx::corelib
