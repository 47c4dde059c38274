/*
 * Plays one clip at a time by moving a clock forward and dispatching the events it passes. The
 * playing clip is held only as an index into a merged clip list, which Play sets through Find and
 * Advance turns back into a clip through ClipAt. Advance finishes its own state changes before
 * dispatching, so an event method can call Play or Stop and have that stick.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

void Animation::Reflect(TypeBuilder<Animation>& t) {
    t.Field("clip", &Animation::_clip).Field("clips", &Animation::_clips).Field("playAutomatically", &Animation::_playAutomatically);
}

// The order gives _playing its meaning: listed clips, the default if not already listed, then
// added ones. With clips A and B, default D and added C the list is A, B, D, C; with default B it
// is A, B, C.
std::vector<Animation::Entry> Animation::Entries() const {
    std::vector<Entry> out;
    for (auto& c : _clips)
        if (c) out.push_back({c->name(), c});
    if (_clip && std::none_of(out.begin(), out.end(), [&](const Entry& e) { return e.clip == _clip; }))
        out.push_back({_clip->name(), _clip});
    for (auto& e : _added)
        if (e.clip) out.push_back(e);
    return out;
}

// The first match wins, so an added clip is hidden by a listed clip of the same name.
int Animation::Find(std::string_view name) const {
    auto entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animation::AddClip(AnimationClip* clip, std::string name) {
    if (!clip) return;
    _added.push_back({std::move(name), clip});
}

int Animation::GetClipCount() const { return static_cast<int>(Entries().size()); }

bool Animation::Play() {
    if (!_clip) return false;
    return Play(_clip->name());
}

bool Animation::Play(std::string_view name) {
    const int i = Find(name);
    if (i < 0) {
        Log::Warning("Animation on '" + object().name() + "': no clip named '" + std::string(name) + "'");
        return false;
    }
    _playing = i;
    _time = 0;
    _fromStart = true;
    return true;
}

void Animation::Stop() { _playing = -1; }

void Animation::Stop(std::string_view name) {
    if (IsPlaying(name)) _playing = -1;
}

bool Animation::IsPlaying(std::string_view name) const {
    if (_playing < 0) return false;
    auto entries = Entries();
    // The list is rebuilt on each call and may have become shorter since Play, hence the range
    // check.
    return static_cast<std::size_t>(_playing) < entries.size() && entries[static_cast<std::size_t>(_playing)].name == name;
}

void Animation::OnActiveChanged(bool on) {
    if (on) {
        AnimatorSystem::Add(*this);
        if (_playAutomatically && _clip) Play();
    } else {
        AnimatorSystem::Remove(*this);
        _playing = -1;
    }
}

// Must walk in the same order as Entries and skip the same null references without counting them,
// or _playing would name a different clip here.
AnimationClip* Animation::ClipAt(int index) const {
    if (index < 0) return nullptr;
    int i = 0;
    bool defaultListed = false;
    for (auto& c : _clips) {
        if (!c) continue;
        if (c == _clip) defaultListed = true;
        if (i++ == index) return c.Get();
    }
    if (_clip && !defaultListed && i++ == index) return _clip.Get();
    for (auto& e : _added) {
        if (!e.clip) continue;
        if (i++ == index) return e.clip.Get();
    }
    return nullptr;
}

// Every frame: no names are built and nothing is allocated unless an event fires.
void Animation::Advance(float dt) {
    if (!_checked) {
        _checked = true;
        for (auto& e : Entries())
            for (auto& ev : e.clip->events)
                if (!AnimationEvent::HasReceiver(object(), ev.functionName))
                    Log::Error("Animation on '" + transform().Path() + "': clip '" + e.name + "': the event '" +
                               ev.functionName + "' names a method that no behaviour of the object has");
    }
    AnimationClip* playing = ClipAt(_playing);
    if (!playing || dt < 0) return;
    AnimationClip& c = *playing;
    const double prev = _time;
    _time += dt;
    std::vector<const AnimationEvent*> events;
    for (auto& ev : c.events) {
        const int n = AnimationEvent::Crossings(ev.time, prev, _time, c.length, c.loop, _fromStart);
        for (int k = 0; k < n; ++k) events.push_back(&ev);
    }
    _fromStart = false;
    // Example: with length 1, a step from 0.9 to 1.1 has already collected the events at 1.0 when
    // the player stops here.
    if (!c.loop && _time >= c.length) _playing = -1;
    if (events.empty()) return;
    // The collected pointers lead into this clip's event list, so the loop checks the reference
    // before each dispatch.
    Ref<AnimationClip> keep(&c);
    for (const AnimationEvent* e : events) {
        if (!isActiveAndEnabled() || IsDestroying() || !keep) break;
        AnimationEvent::Dispatch(object(), *e);
    }
}

}  // namespace engine
