#include "engine/audio/AudioRegistration.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes() {
    TypeRegistry::Register<AudioClip>();
    TypeRegistry::Register<AudioSource>();
    TypeRegistry::Register<AudioListener>();
}

}  // namespace engine
