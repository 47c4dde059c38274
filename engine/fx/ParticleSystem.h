#pragma once
// A particle emitter, simulated headless: each particle has a position, a velocity, a size and a
// life. Particles live in world space.
//
// Time: every playing system on an active object advances once per frame in Phase::Animate by
// the scaled delta time (unscaled with useUnscaledTime), so a time scale of 0 freezes it and 2
// runs it twice as fast. Emission: rateOverTime per second while the system time is inside
// duration; a looping system starts over at each duration. A system that does not loop stops
// emitting at its duration and stops playing once its last particle has died.
// Determinism: each system draws from its own generator, seeded with randomSeed when Play starts
// from stopped (or, with useAutoRandomSeed, with a seed drawn from engine::Random, so a seeded
// run repeats). Emission never draws from the game's random sequence otherwise.
// Play and Stop reach the ParticleSystems of child objects too unless told otherwise. Play does
// nothing to a system whose object is inactive (activation plays it when playOnAwake is set).
// A duration that is not positive and finite is refused at load; set in code, it stops emission.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct Particle {
    glm::vec3 position{0.f};
    glm::vec3 velocity{0.f};
    float startSize = 1.f;
    float startLifetime = 1.f;
    float remainingLifetime = 1.f;
    float age() const { return startLifetime - remainingLifetime; }
};

class ParticleSystem : public Component {
    ENGINE_TYPE(ParticleSystem, Component, "engine.ParticleSystem")
public:
    static void Reflect(TypeBuilder<ParticleSystem>& t);

    float duration = 5.f;        // [Limit: > 0] [Units: s]
    bool loop = true;
    float startLifetime = 5.f;   // [Limit: > 0] [Units: s]
    float startSpeed = 5.f;      // [Units: m/s] along a random direction of the shape
    float startSize = 1.f;       // [Limit: >= 0]
    float rateOverTime = 10.f;   // [Limit: >= 0] [Units: particles/s]
    int maxParticles = 1000;     // [Limit: >= 0]
    float shapeRadius = 0.f;     // [Limit: >= 0] [Units: m] particles start inside this sphere
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    bool useAutoRandomSeed = false;
    std::uint32_t randomSeed = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Makes count particles now, playing or not (up to maxParticles).
    void Emit(int count);

    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return !_playing && !_paused && _particles.empty(); }
    bool isEmitting() const { return _playing && !_paused && _emitting; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current loop.
    float time() const { return _time; }
    const std::vector<Particle>& particles() const { return _particles; }
    std::vector<Particle>& particlesForEdit() { return _particles; }

    // Advances by seconds (the frame system calls it with the right delta).
    void Simulate(float seconds);

protected:
    void OnActiveChanged(bool on) override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    float NextFloat();
    void Spawn(int count);

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _paused = false;
    bool _emitting = false;
    float _time = 0.f;
    float _emitCarry = 0.f;
    std::uint32_t _rng[4] = {1, 2, 3, 4};
    bool _seeded = false;
};

}  // namespace engine
