/*
 * Plays short sounds by name through one serving player that the static Play and the two
 * registered commands reach. The first player to wake becomes that server, builds the audio
 * sources and survives scene changes. Players that wake later only lend it their clips and
 * withdraw them when destroyed. Names resolve through _clipMap, and sounds take the sources in
 * turn.
 */
#include "corelib/sound/KSoundFX.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace {

struct KSoundFXState {
    engine::Ref<KSoundFX> api;
};

engine::Static<KSoundFXState> g_state;
KSoundFXState& TheState() { return g_state.Get(); }

}  // namespace

KSoundFX* KSoundFX::api() { return TheState().api.Get(); }

void KSoundFX::Play(const std::string& clipName) {
    KSoundFX* player = api();
    if (!player) {
        engine::Log::Error("KSoundFX.Play(" + clipName + "): no KSoundFX has woken in the scene");
        return;
    }
    player->InternalPlay(clipName);
}

// A name that is missing and one whose clip no longer resolves are treated alike, with a warning
// and no sound.
void KSoundFX::InternalPlay(const std::string& clipName) {
    auto it = _clipMap.find(clipName);
    engine::AudioClip* clip = it == _clipMap.end() ? nullptr : it->second.Get();
    if (!clip) {
        engine::Log::Warning("Clip not found <" + clipName + ">");
        return;
    }
    if (_audioPool.empty()) return;
    // Sources are used in rotation whether or not they are still playing: with 3 of them, a fourth
    // sound gets the source of the first and stops it.
    _playingIdx = (_playingIdx + 1) % static_cast<int>(_audioPool.size());
    engine::AudioSource* source = _audioPool[static_cast<std::size_t>(_playingIdx)].Get();
    if (!source) return;
    source->Stop();
    source->SetClip(clip);
    source->Play();
}

// An empty name falls back to the clip's own. The first clip under a name keeps it; a later one is
// refused with a warning.
void KSoundFX::InternalAdd(engine::AudioClip* clip, const std::string& clipName) {
    if (!clip) return;
    const std::string name = clipName.empty() ? clip->name() : clipName;
    if (_clipMap.count(name)) {
        engine::Log::Warning("ClipName " + name + " existed!");
        return;
    }
    _clipMap[name].Reset(clip);
}

void KSoundFX::InternalRemove(const engine::AudioClip* clip) {
    // Names are gathered first because erasing inside the loop would invalidate its iterator. One
    // clip may be stored under several names, and all of them go.
    std::vector<std::string> names;
    for (const auto& [n, c] : _clipMap)
        if (c.Get() == clip) names.push_back(n);
    for (const auto& n : names) _clipMap.erase(n);
}

void KSoundFX::InternalRemove(const std::vector<engine::Ref<engine::AudioClip>>& list) {
    for (const auto& c : list) InternalRemove(c.Get());
}

std::any KSoundFX::CmdPlaySFX(const KApi::Args& args) {
    const std::any& id = args.at("id");
    // The pointer form of any_cast yields null for another type instead of throwing, so an id that
    // is not a std::string is looked up as an empty name.
    const auto* name = std::any_cast<std::string>(&id);
    InternalPlay(name ? *name : std::string());
    return {};
}

std::any KSoundFX::CmdAddSFX(const KApi::Args& args) {
    // When "clip" is present, "clips" is not read, even if the value of "clip" has the wrong type
    // and adds nothing.
    if (auto it = args.find("clip"); it != args.end()) {
        if (auto* c = std::any_cast<engine::AudioClip*>(&it->second)) InternalAdd(*c);
    } else if (auto list = args.find("clips"); list != args.end()) {
        if (auto* cs = std::any_cast<std::vector<engine::AudioClip*>>(&list->second))
            for (auto* c : *cs) InternalAdd(c);
    }
    return {};
}

void KSoundFX::Awake() {
    KSoundFXState& s = TheState();
    // A later player returns before it creates sources, registers commands or asks to outlive its
    // scene. It can thus be destroyed with that scene, and OnDestroy then takes its clips back.
    if (KSoundFX* serving = s.api.Get(); serving && serving != this) {
        for (const auto& c : clips) serving->InternalAdd(c.Get());
        return;
    }
    s.api.Reset(this);
    KApi::RegisterCommand("PlaySFX", KApi::Command::Bind(this, &KSoundFX::CmdPlaySFX));
    KApi::RegisterCommand("AddSFX", KApi::Command::Bind(this, &KSoundFX::CmdAddSFX));
    engine::World& world = object().world();
    for (int i = 1; i <= maxSFX; ++i) {
        engine::Object& o = world.CreateObject("SFX_" + std::to_string(i), object().scene());
        o.transform().SetParent(&transform(), false);
        auto& source = o.AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        _audioPool.emplace_back(&source);
    }
    // Done after this player has become the server, so its own clips claim their names before
    // those of players that wake later.
    for (const auto& c : clips) InternalAdd(c.Get());
    world.DontDestroyOnLoad(object());
}

void KSoundFX::OnDestroy() {
    KSoundFXState& s = TheState();
    KSoundFX* serving = s.api.Get();
    if (serving == this) {
        s.api.Reset();
        // Only the commands this player registered; another server's stay.
        for (const char* id : {"PlaySFX", "AddSFX"}) {
            const KApi::Command* cmd = KApi::GetCommand(id);
            if (cmd && cmd->Target() == this) KApi::RemoveCommand(id);
        }
        return;
    }
    if (!serving) return;
    // Undoes the lending done in Awake, but spares clips that the server lists itself, since it
    // still needs them.
    for (const auto& c : clips)
        if (std::find(serving->clips.begin(), serving->clips.end(), c) == serving->clips.end()) serving->InternalRemove(c.Get());
}
