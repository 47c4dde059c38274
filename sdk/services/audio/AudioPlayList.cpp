/*
 * Keeps play records grouped by key in a flat list searched by address, so that a caller's sounds
 * can be stopped together. Finished records are swept out only while adding to a key already
 * present.
 */
#include "sdk/services/audio/AudioPlayList.h"

#include <algorithm>

namespace Halvern::Core::Audio {

void AudioPlayList::AddPlayDict(Key key, const AudioPlayInfo& info) {
    auto it = std::find_if(_dict.begin(), _dict.end(), [key](const auto& e) { return e.first == key; });
    if (it == _dict.end()) {
        // A new key returns here without a sweep, so finished records of other keys stay counted
        // until a later add to a known key.
        _dict.push_back({key, {info}});
        return;
    }
    it->second.push_back(info);
    for (auto& [k, list] : _dict) list.remove_if([](const AudioPlayInfo& i) { return !i.IsPlaying(); });
    // Runs after the lists are pruned, since pruning is what empties them.
    std::erase_if(_dict, [](const auto& e) { return e.second.empty(); });
}

void AudioPlayList::StopAll() {
    for (auto& [k, list] : _dict)
        for (auto& info : list) info.Stop();
    _dict.clear();
}

void AudioPlayList::StopKey(Key key) {
    auto it = std::find_if(_dict.begin(), _dict.end(), [key](const auto& e) { return e.first == key; });
    if (it == _dict.end()) return;
    for (auto& info : it->second) info.Stop();
    _dict.erase(it);
}

bool AudioPlayList::HasKey(Key key) const {
    return std::any_of(_dict.begin(), _dict.end(), [key](const auto& e) { return e.first == key; });
}

int AudioPlayList::CountOf(Key key) const {
    for (auto& [k, list] : _dict)
        if (k == key) return static_cast<int>(list.size());
    return 0;
}

}  // namespace Halvern::Core::Audio
