#pragma once
// Clips loaded by resource path, each kept with its use count. When a new path would bring the
// cache to its clear condition, it is first trimmed: clips still playing are kept, then the most
// used; the others go (their samples stay loaded until the clip itself is unloaded).
#include <map>
#include <memory>
#include <string>

#include "sdk/services/audio/ClipInfo.h"

namespace Halvern::Core::Audio {

class CacheAudio {
public:
    // The condition is at least 16, the target at least 8.
    CacheAudio(int autoClearCondition, int autoClearTargetCount);

    // True when the clip is cached (now or before); a clip that cannot be loaded warns and gives false.
    bool Cache(const std::string& path, bool preloadData);
    // The record of a cached clip; nullptr (with a warning) when it cannot be loaded.
    ClipInfo* GetClipInfo(const std::string& path, bool preloadData);
    void ClearAudio_BasedOnPriority(int targetRemainingCount);
    // Unloads every cached clip's samples and empties the cache.
    void ClearAudio_All();

    int Count() const { return static_cast<int>(_dict.size()); }
    bool Contains(const std::string& path) const { return _dict.count(path) != 0; }
    int AutoClearCondition() const { return _autoClearCondition; }
    int AutoClearTargetCount() const { return _autoClearTargetCount; }

private:
    std::map<std::string, std::unique_ptr<ClipInfo>> _dict;
    int _autoClearCondition;
    int _autoClearTargetCount;
};

}  // namespace Halvern::Core::Audio
