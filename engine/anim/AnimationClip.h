#pragma once
// A clip: its length, whether it loops, and its events. Poses are not simulated: a clip is time
// and events. A data asset ({"type": "engine.AnimationClip", "fields": {...}}) or made in code.
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Asset.h"

namespace engine {

class AnimationClip : public Asset {
    ENGINE_TYPE(AnimationClip, Asset, "engine.AnimationClip")
public:
    static void Reflect(TypeBuilder<AnimationClip>& t) {
        t.Field("length", &AnimationClip::length).Field("loop", &AnimationClip::loop).Field("events", &AnimationClip::events);
    }

    float length = 1.f;  // [Limit: > 0] [Units: s]
    bool loop = false;
    std::vector<AnimationEvent> events;
};

}  // namespace engine
