#pragma once
// Where the scene is heard from. The first enabled listener (in the order enabled) is used; with
// none, 3D sound is silent and 2D sound plays as usual.
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
    ENGINE_TYPE(AudioListener, Behaviour, "engine.AudioListener")
public:
    static void Reflect(TypeBuilder<AudioListener>&) {}

protected:
    void OnActiveChanged(bool on) override;
};

}  // namespace engine
