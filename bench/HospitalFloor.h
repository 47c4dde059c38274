#pragma once
// A hospital as the frame benchmarks play it: a fresh engine with its own data folder, the floor
// bought as a player leaves it, nurses hired, and a crowd of patients kept walking.
//
// Construction resets every static service and seeds the random generator, so each run starts
// alike; destruction ends the world and removes the data folder. Open() fails with a message
// (never a half-open hospital) when the scene does not become the active one.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace benchmark {
class State;
}
namespace engine {
class Object;
class Transform;
}  // namespace engine
namespace hospital {
class PatientControl;
}

namespace bench {

class HospitalFloor {
public:
    // Hospital 1's road up to the multi-patient bed, as the scripted runs buy it.
    static const std::initializer_list<const char*> kWard;
    // All of hospital 1's road: the ward, the pharmacy, the emergency room, the map zone and the
    // road to hospital 2.
    static const std::initializer_list<const char*> kAll;

    explicit HospitalFloor(const char* what);
    ~HospitalFloor();
    HospitalFloor(const HospitalFloor&) = delete;
    HospitalFloor& operator=(const HospitalFloor&) = delete;

    // Stored as bought in hospital `hospital` before it opens (a later Open restores them).
    void Buy(int hospital, std::initializer_list<const char*> unlocks);
    // The office's hiring level: at level 4 it brings in all four ward nurses when it starts.
    void Hire(int level);

    // Opens build index `scene` (0: the loading scene, which opens hospital 1) and plays until
    // `expected` is the active scene, then `settle` seconds more.
    bool Open(int scene, const char* expected, double settle, std::string& error);
    // The emergency and medicine nurses on duty, the receptionist at the desk, the ambulance
    // called: everyone who works the floor.
    void StaffEveryone();
    // Patients up to `count`; those the floor does not take walk between far corners of the hall.
    bool Crowd(int count, std::string& error);
    // Sends walkers who have arrived on to the next corner (between timed frames).
    void KeepWalking();

    void Step(int frames);
    // The timed loop, a frame a run; with `walking`, walkers who arrived are sent on every 240
    // frames outside the timing. Then the patients, nurses and objects as counters.
    void Measure(benchmark::State& state, bool walking);
    engine::World& world() { return *_world; }
    int Patients() const;
    int ActiveNurses() const;

private:
    std::filesystem::path _dir;
    std::optional<engine::World> _world;
    std::vector<engine::Ref<hospital::PatientControl>> _walkers;
    std::vector<engine::Transform*> _corners;
    int _round = 0;
};

}  // namespace bench
