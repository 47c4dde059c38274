/*
 * Loads clips on first request, serves them from a map afterwards and trims that map before it
 * grows to the clear condition. The trim ranks entries by whether a source still plays them and
 * then by the use count their records keep.
 */
#include "sdk/services/audio/CacheAudio.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace Halvern::Core::Audio {

CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(16, autoClearCondition)), _autoClearTargetCount(std::max(8, autoClearTargetCount)) {}

bool CacheAudio::Cache(const std::string& path, bool preloadData) {
    if (auto it = _dict.find(path); it != _dict.end() && it->second) {
        if (preloadData && it->second->Clip()) it->second->Clip()->LoadAudioData();
        return true;
    }
    engine::AudioClip* clip = engine::Resources::Exists(path) ? engine::Resources::Load<engine::AudioClip>(path) : nullptr;
    if (!clip) {
        engine::Log::Warning("[CacheAudio - OnPreloadAudio] Clip(" + path + ") is null !");
        return false;
    }
    if (preloadData) clip->LoadAudioData();
    // Trimming comes after a successful load, so a bad path evicts nothing, and before the insert,
    // so the new clip with its count of 0 is not a candidate. With condition 64 and target 32, the
    // 64th clip finds 63 cached, cuts them to 31 and makes 32.
    if (Count() >= _autoClearCondition - 1) ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
    _dict[path] = std::make_unique<ClipInfo>(path, clip);
    return true;
}

ClipInfo* CacheAudio::GetClipInfo(const std::string& path, bool preloadData) {
    if (Cache(path, preloadData)) return _dict[path].get();
    engine::Log::Warning("[CacheAudio - GetClipInfo] Clip(" + path + ") is null !");
    return nullptr;
}

void CacheAudio::ClearAudio_BasedOnPriority(int target) {
    if (Count() <= target) return;
    struct Entry {
        ClipInfo* info;
        bool playing;
    };
    std::vector<Entry> order;
    // Playing is sampled once per entry, so the sort compares fixed values.
    for (auto& [path, info] : _dict) order.push_back({info.get(), info->HasValidChain()});
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        if (a.playing != b.playing) return a.playing;
        return a.info->Priority() > b.info->Priority();
    });
    for (auto it = order.rbegin(); it != order.rend() && Count() > target; ++it) {
        // Playing entries are sorted to the front, so the first one met from the back means the
        // rest play too. The count may then stay above the target.
        if (it->playing) break;
        _dict.erase(it->info->Path());
    }
}

void CacheAudio::ClearAudio_All() {
    for (auto& [path, info] : _dict)
        if (info) info->Clear();
    _dict.clear();
}

}  // namespace Halvern::Core::Audio
