#pragma once
// The legacy animation player: named clips, one playing at a time, with their events.
//
// Time is the scaled frame delta (Phase::Animate, with the animators). A clip that does not loop
// stops by itself at its end, after the events at its end time fired. Play on a clip restarts it
// and stops the others. Poses are not simulated, so Sample only exists for callers that reset a
// look; it changes nothing. Clips are named by their asset name, or by the name given to AddClip.
// Deactivating the object stops the player; playAutomatically plays the default clip each time
// the player is enabled.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Animation : public Behaviour {
    ENGINE_TYPE(Animation, Behaviour, "engine.Animation")
public:
    static void Reflect(TypeBuilder<Animation>& t);

    AnimationClip* clip() const { return _clip.Get(); }
    void SetClip(AnimationClip* c) { _clip.Reset(c); }
    bool playAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool on) { _playAutomatically = on; }

    void AddClip(AnimationClip* clip, std::string name);
    int GetClipCount() const;

    // The default clip; false when there is none.
    bool Play();
    // False (with a warning) for an unknown name.
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const { return _playing >= 0; }
    bool IsPlaying(std::string_view name) const;
    void Sample() {}
    // Seconds into the playing clip; 0 when nothing plays.
    float time() const { return _playing >= 0 ? static_cast<float>(_time) : 0.f; }

    void Advance(float dt);

protected:
    void OnActiveChanged(bool on) override;

private:
    struct Entry {
        std::string name;
        Ref<AnimationClip> clip;
    };
    std::vector<Entry> Entries() const;
    int Find(std::string_view name) const;
    // Entries()[index].clip without building the list; nullptr when out of range.
    AnimationClip* ClipAt(int index) const;

    Ref<AnimationClip> _clip;
    std::vector<Ref<AnimationClip>> _clips;
    bool _playAutomatically = true;
    std::vector<Entry> _added;
    int _playing = -1;  // index into Entries()
    double _time = 0;
    bool _fromStart = false;
    bool _checked = false;
    friend class AnimatorSystem;
    std::size_t _tickIndex = static_cast<std::size_t>(-1);  // place in the system's list
};

}  // namespace engine
