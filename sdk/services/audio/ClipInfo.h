#pragma once
// One cached clip: its path, the clip, how many times a source was started with it (its priority
// when the cache is trimmed) and the sources started with it that may still play it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Halvern::Core::Audio {

class ClipInfo {
public:
    ClipInfo(std::string path, engine::AudioClip* clip) : _path(std::move(path)), _clip(clip), _chain(std::in_place) {}

    const std::string& Path() const { return _path; }
    engine::AudioClip* Clip() const { return _clip.Get(); }
    std::uint32_t Priority() const { return _priority; }
    // Drops the sources that are gone, stopped or playing another clip; true when any is left.
    bool HasValidChain();
    // Warns for an absent source or a dropped chain; otherwise prunes, appends and counts the start.
    void Chain(engine::AudioSource* source);
    // Unloads the clip's samples, lets the clip go and drops the chain.
    void Clear();

private:
    void Prune();

    std::string _path;
    engine::Ref<engine::AudioClip> _clip;
    std::uint32_t _priority = 0;
    std::optional<std::vector<engine::Ref<engine::AudioSource>>> _chain;
};

}  // namespace Halvern::Core::Audio
