/*
 * Registers the four audio types, mixer groups included, with TypeRegistry, which must happen
 * before content naming them is loaded.
 */
#include "engine/audio/AudioRegistration.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes() {
    TypeRegistry::Register<AudioClip>();
    TypeRegistry::Register<AudioMixerGroup>();
    TypeRegistry::Register<AudioSource>();
    TypeRegistry::Register<AudioListener>();
}

}  // namespace engine
