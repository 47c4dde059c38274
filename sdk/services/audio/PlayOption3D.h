#pragma once
// How a sound effect sits in 3D. Empty (every field zero) stands for "use the default option".
// Positions are equal when their squared distance is below 1e-10; the other fields must match exactly.
#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"

namespace Halvern::Core::Audio {

struct PlayOption3D {
    glm::vec3 WorldPosition{0.f};
    float SpatialBlend = 0;
    float DopplerLevel = 0;
    int Spread = 0;  // [Units: degrees]
    engine::AudioRolloffMode RolloffMode = engine::AudioRolloffMode::Logarithmic;
    float MinDistance = 0;
    float MaxDistance = 0;

    static PlayOption3D Empty() { return {}; }
    // At the origin, 2D, Doppler 1, spread 0, logarithmic rolloff from 1 to 500.
    static PlayOption3D GenerateDefaultOption();
    // False for an absent source. A negative Doppler level becomes 0, the spread is kept in 0..360.
    bool ApplyOption(engine::AudioSource* source) const;
    bool Equals(const PlayOption3D& other) const;

    friend bool operator==(const PlayOption3D& a, const PlayOption3D& b) { return a.Equals(b); }
};

}  // namespace Halvern::Core::Audio
