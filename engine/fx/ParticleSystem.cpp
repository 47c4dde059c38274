/*
 * Emits, moves and retires particles. Play seeds the generator and starts emission, Simulate ages
 * what is alive and then hands the number of new particles to Spawn, and Stop or Pause change the
 * flags that Simulate reads. Particles outlive emission: they keep moving after Stop until their
 * life runs out, and only then does the system count as stopped. Calls with children apply the
 * same steps to each system that Targets returns.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fx/FxSystem.h"

namespace engine {

namespace {
// k must lie in 1 to 31, since 0 would shift by the full 32 bits, which is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Field("duration", &ParticleSystem::duration, [](float d) { return d > 0.f && std::isfinite(d); },
            "a positive, finite number of seconds")
        .Field("loop", &ParticleSystem::loop)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)
        .Field("randomSeed", &ParticleSystem::randomSeed);
}

void ParticleSystem::OnActiveChanged(bool on) {
    if (on) {
        FxSystem::Add(*this);
        if (playOnAwake) Play(false);
    } else {
        FxSystem::Remove(*this);
        // With the flags down and the list empty the system counts as stopped, so the next Play
        // seeds it again; with a fixed randomSeed it repeats the same run.
        _playing = _paused = _emitting = false;
        _particles.clear();
    }
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    return object().GetComponentsInChildren<ParticleSystem>(true);
}

float ParticleSystem::NextFloat() {
    // xoshiro128**, private to this system.
    const std::uint32_t result = Rotl(_rng[1] * 5, 7) * 9;
    // Taken before _rng[1] changes below; the order of these steps defines the sequence.
    const std::uint32_t t = _rng[1] << 9;
    _rng[2] ^= _rng[0];
    _rng[3] ^= _rng[1];
    _rng[1] ^= _rng[2];
    _rng[0] ^= _rng[3];
    _rng[2] ^= t;
    _rng[3] = Rotl(_rng[3], 11);
    // The top 24 bits fit a float exactly. Dividing by 2^24 - 1 makes both 0 and 1 possible
    // results.
    return static_cast<float>(result >> 8) / 16777215.f;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) {
        if (!p->object().activeInHierarchy()) continue;  // it plays on activation only by playOnAwake
        // Resuming keeps the time, the carry and the generator where the pause left them.
        if (p->_paused) {
            p->_paused = false;
            continue;
        }
        if (p->_playing) continue;
        // Play while old particles are still dying does not seed again, so the sequence runs on.
        if (p->isStopped() || !p->_seeded) {
            std::uint64_t s = p->useAutoRandomSeed ? Random::NextUInt() : p->randomSeed;
            for (auto& word : p->_rng) {  // splitmix64
                // Spreads one seed over four words, so that even seed 0 does not give the all-zero
                // state, which xoshiro could never leave.
                s += 0x9E3779B97F4A7C15ull;
                std::uint64_t z = s;
                z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
                z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
                word = static_cast<std::uint32_t>(z ^ (z >> 31));
            }
            p->_seeded = true;
        }
        p->_playing = true;
        p->_emitting = true;
        p->_time = 0.f;
        p->_emitCarry = 0.f;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : Targets(withChildren)) {
        p->_playing = false;
        p->_paused = false;
        p->_emitting = false;
        // Without the clear, living particles drift on, because Simulate ages them before it looks
        // at _playing.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->_particles.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren))
        if (p->_playing || !p->_particles.empty()) p->_paused = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (!_seeded) {
        // On an active object, playing and stopping at once seeds the generator without leaving
        // emission on.
        Play(false);
        Stop(false);
    }
    Spawn(count);
}

// Each particle takes three draws, in the order height, angle, radius. Changing their number or
// order changes every seeded run. A count of zero or less makes nothing.
void ParticleSystem::Spawn(int count) {
    const glm::vec3 origin = transform().position();
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        // A direction uniform on the sphere, and a start point inside the shape's sphere.
        const float z = NextFloat() * 2.f - 1.f;
        const float a = NextFloat() * 6.2831853f;
        // Equal slices of height cover equal areas of a sphere, so a uniform z does not crowd the
        // poles. z = 0.6 leaves a ring of radius 0.8.
        const float r = std::sqrt(std::max(0.f, 1.f - z * z));
        const glm::vec3 dir(r * std::cos(a), z, r * std::sin(a));
        Particle p;
        // Volume grows with the cube of the radius, so the cube root fills the sphere evenly: a
        // draw of 0.125 lands at half the radius.
        p.position = origin + dir * (shapeRadius * std::cbrt(NextFloat()));
        p.velocity = dir * startSpeed;
        p.startSize = startSize;
        p.startLifetime = p.remainingLifetime = std::max(startLifetime, 1e-4f);
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (_paused || dt <= 0) return;
    // Old particles move before new ones spawn, so a newborn ends the step at its start point with
    // age 0.
    for (Particle& p : _particles) {
        p.remainingLifetime -= dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
    if (!_playing) return;
    if (_emitting) {
        if (!(duration > 0.f) || !std::isfinite(duration)) {
            _emitting = false;
        } else if (loop) {
            // The rate runs on across loop ends, so a frame emits rate x dt however many loops it
            // spans; stepping loop by loop would never end for a tiny duration.
            _emitCarry += rateOverTime * dt;
            // From 4 s with a duration of 5 and dt of 12, the time becomes 16 mod 5 = 1.
            _time = std::fmod(_time + dt, duration);
            if (_time >= duration - 1e-6f) _time = 0.f;
        } else {
            // Only the part of the step inside duration emits: at 4.9 of 5 s, a dt of 0.3 counts
            // as 0.1.
            const float step = std::min(dt, std::max(duration - _time, 0.f));
            _emitCarry += rateOverTime * step;
            _time += step;
            if (_time >= duration - 1e-6f) _emitting = false;
        }
        // The fraction waits for later frames. At rate 10 and dt 0.016 each frame adds 0.16; the
        // seventh reaches 1.12, spawns one and keeps 0.12.
        const float whole = std::floor(_emitCarry);
        _emitCarry -= whole;
        const int room = std::max(0, maxParticles - static_cast<int>(_particles.size()));
        // Compared as floats before the cast, because a huge value does not fit an int. What
        // exceeds the room is dropped, not owed to later frames.
        Spawn(whole >= 1.f ? (whole < static_cast<float>(room) ? static_cast<int>(whole) : room) : 0);
    }
    if (!_emitting && _particles.empty()) _playing = false;
}

}  // namespace engine
