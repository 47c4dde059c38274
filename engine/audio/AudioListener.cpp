/*
 * Joins the listener to AudioSystem when it becomes active and removes it afterwards.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnActiveChanged(bool on) {
    if (on) AudioSystem::Add(*this);
    else AudioSystem::Remove(*this);
}

}  // namespace engine
