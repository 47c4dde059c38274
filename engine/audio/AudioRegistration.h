#pragma once
namespace engine {

// Registers AudioClip, AudioSource and AudioListener.
void RegisterAudioTypes();

}  // namespace engine
