#pragma once
// What is playing, by the caller's key (any object's address). A key whose list is left empty is
// removed, so the register never keeps keys of nothing.
#include <list>
#include <utility>
#include <vector>

#include "sdk/services/audio/AudioPlayInfo.h"

namespace Halvern::Core::Audio {

class AudioPlayList {
public:
    using Key = const void*;

    // A known key gets the record appended, and then every list drops the records that no longer play.
    void AddPlayDict(Key key, const AudioPlayInfo& info);
    void StopAll();
    // An unknown key does nothing.
    void StopKey(Key key);

    bool HasKey(Key key) const;
    int KeyCount() const { return static_cast<int>(_dict.size()); }
    int CountOf(Key key) const;

private:
    std::vector<std::pair<Key, std::list<AudioPlayInfo>>> _dict;
};

}  // namespace Halvern::Core::Audio
