/*
 * Static calls reach one serving instance held in shared state, and Play looks names up in that
 * instance's clip map. Awake puts each instance's clips into the server's map and OnDestroy undoes
 * it for the later ones. InternalPlay borrows a pooled source, and a delayed callback hands it
 * back, so a sound outlives the call that began it.
 */
#include "corelib/utils/TQSoundFX.h"

#include <algorithm>

#include "corelib/pool/KPool.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/tween/Tweening.h"

namespace Vellmark::Utils {

namespace {

struct TQSoundFXState {
    engine::Ref<TQSoundFX> api;
};

engine::Static<TQSoundFXState> g_state;
TQSoundFXState& TheState() { return g_state.Get(); }

}  // namespace

TQSoundFX* TQSoundFX::api() { return TheState().api.Get(); }

void TQSoundFX::Play(const std::string& clipName, const glm::vec3& position, float volume) {
    TQSoundFX* player = api();
    if (!player) {
        engine::Log::Error("TQSoundFX.Play(" + clipName + "): no TQSoundFX has woken in the scene");
        return;
    }
    player->InternalPlay(clipName, position, volume);
}

void TQSoundFX::InternalPlay(const std::string& clipName, const glm::vec3& position, float volume) {
    auto* source = nx::corelib::KPool::Get<engine::AudioSource>(POOL_ID);
    if (!source) {
        engine::Log::Warning("Sfx source not found in pool");
        return;
    }
    auto it = _clipMap.find(clipName);
    engine::AudioClip* clip = it == _clipMap.end() ? nullptr : it->second.Get();
    if (!clip) {
        engine::Log::Warning("Clip not found <" + clipName + ">");
        // The source was taken before the clip was looked up, so this exit has to hand it back or
        // the pool would be one short.
        nx::corelib::KPool::Return(source);
        return;
    }
    source->transform().SetPosition(position);
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    // The callback keeps a Ref instead of the raw pointer because the source may be destroyed
    // during the delay; Get() then gives null and nothing goes back to the pool.
    engine::Ref<engine::AudioSource> held(source);
    engine::Tweening::DelayedCall(clip->length(), engine::Tween::Callback([held] {
        engine::AudioSource* s = held.Get();
        if (!s) return;
        s->Stop();
        s->SetClip(nullptr);
        nx::corelib::KPool::Return(s);
    }), true);
}

void TQSoundFX::Add(engine::AudioClip* clip, const std::string& name) {
    if (!clip) return;
    const std::string key = name.empty() ? clip->name() : name;
    if (_clipMap.count(key)) {
        engine::Log::Warning("ClipName " + key + " existed!");
        return;
    }
    _clipMap[key].Reset(clip);
}

void TQSoundFX::Remove(const engine::AudioClip* clip) {
    // Names are gathered first, since erasing inside the range-for would invalidate its iterator.
    // One clip can stand under several names.
    std::vector<std::string> names;
    for (const auto& [n, c] : _clipMap)
        if (c.Get() == clip) names.push_back(n);
    for (const auto& n : names) _clipMap.erase(n);
}

void TQSoundFX::Awake() {
    TQSoundFX* serving = api();
    if (!serving) {
        TheState().api.Reset(this);
        object().world().DontDestroyOnLoad(object());
        serving = this;
    }
    for (const auto& c : clips) serving->Add(c.Get());
}

void TQSoundFX::OnDestroy() {
    TQSoundFX* serving = api();
    if (serving == this) {
        TheState().api.Reset();
        return;
    }
    if (!serving) return;
    for (const auto& c : clips) {
        // A clip the server lists itself stays: if the server lists A and this instance lists A
        // and B, only B is taken out.
        const bool ownedByServer = std::find(serving->clips.begin(), serving->clips.end(), c) != serving->clips.end();
        if (!ownedByServer) serving->Remove(c.Get());
    }
}

}  // namespace Vellmark::Utils
