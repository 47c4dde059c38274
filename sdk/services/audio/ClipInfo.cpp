/*
 * Tracks which sources still play a cached clip and how often it was started, which tells the
 * cache what it may drop. Sources that moved on are removed lazily, whenever the chain is queried
 * or extended.
 */
#include "sdk/services/audio/ClipInfo.h"

#include "engine/core/Log.h"

namespace Halvern::Core::Audio {

void ClipInfo::Prune() {
    if (!_chain) return;
    engine::AudioClip* clip = _clip.Get();
    std::erase_if(*_chain, [clip](const engine::Ref<engine::AudioSource>& s) {
        return !s || !s->isPlaying() || s->clip() != clip;
    });
}

bool ClipInfo::HasValidChain() {
    Prune();
    return _chain && !_chain->empty();
}

void ClipInfo::Chain(engine::AudioSource* source) {
    if (!source) {
        engine::Log::Warning("[ClipInfo - Chain] AudioSource is null !");
        return;
    }
    if (!_chain) {
        engine::Log::Warning("[ClipInfo - Chain] Linked is null !");
        return;
    }
    Prune();
    _chain->emplace_back(source);
    ++_priority;
}

void ClipInfo::Clear() {
    if (engine::AudioClip* c = _clip.Get()) c->UnloadAudioData();
    _clip = nullptr;
    _priority = 0;
    // With the chain gone, HasValidChain gives false and Chain only warns.
    _chain.reset();
}

}  // namespace Halvern::Core::Audio
