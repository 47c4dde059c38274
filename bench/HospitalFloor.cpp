/*
 * Prepares a hospital in a private data folder and drives it frame by frame for the benchmarks.
 * Purchases are written to the preferences first, then Open creates the world and steps it until
 * the expected scene is active. Staffing, crowding and measuring all work on that world, so they
 * come after a successful Open. Crowd records the walkers and the corners they head for, and
 * KeepWalking rotates those targets during Measure.
 */
#include "bench/HospitalFloor.h"

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>

#include "app/Registration.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/data/IntVariable.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/emergency/ERManager.h"
#include "game/managers/PatientManager.h"
#include "game/nurses/NurseAIControl.h"
#include "game/nurses/NurseAmbulanceControl.h"
#include "game/nurses/NurseExtraControl.h"
#include "game/patients/PatientControl.h"
#include "game/zones/ReceptionZone.h"

namespace bench {
namespace {
constexpr double kFrame = 1.0 / 60.0;
}

const std::initializer_list<const char*> HospitalFloor::kWard = {
    "ReceptionUnlock", "Bed1Unlock", "ChairsUnlock", "Bed2Unlock", "Bed3Unlock", "OfficeUnlock", "Bed4Unlock", "BedMultiple1Unlock"};
const std::initializer_list<const char*> HospitalFloor::kAll = {
    "ReceptionUnlock", "Bed1Unlock",       "ChairsUnlock", "Bed2Unlock",   "Bed3Unlock",   "OfficeUnlock",
    "Bed4Unlock",      "PharmacyUnlock",   "BedMultiple1Unlock",           "PharmacyAIUnlock",
    "ERUnlock",        "ERBed2Unlock",     "ERBed3Unlock", "MapUnlock",    "Hospital2Unlock"};

HospitalFloor::HospitalFloor(const char* what) {
    engine::Statics::ResetAll();
    // The process id keeps benchmark processes that run at once out of each other's folders. A
    // leftover folder of the same name is cleared before use.
    _dir = std::filesystem::temp_directory_path() / (std::string("bench-") + what + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
    app::RegisterAllTypes();
    engine::Paths::SetPersistentDataPath(_dir.string());
    engine::Random::InitState(1);
}

HospitalFloor::~HospitalFloor() {
    // The world ends first, so its objects are destroyed before the static services are reset.
    _world.reset();
    engine::Statics::ResetAll();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
}

// Keys are the hospital number followed by the name: Buy(1, {"Bed1Unlock"}) sets "1Bed1Unlock" to
// 1. The two keys written first are set even when the list is empty.
void HospitalFloor::Buy(int hospital, std::initializer_list<const char*> unlocks) {
    const std::string prefix = std::to_string(hospital);
    engine::Prefs::SetInt(prefix + "Progression", 0);
    engine::Prefs::SetInt(prefix + "PatientStarted", 1);
    for (const char* u : unlocks) engine::Prefs::SetInt(prefix + u, 1);
}

void HospitalFloor::Hire(int level) {
    // When the variable cannot be loaded, the hiring level stays as it was and nothing is
    // reported.
    if (auto* hired = engine::Resources::Load<engine::IntVariable>("data/upgrades/StaffAmountLevel")) hired->SetValue(level);
}

bool HospitalFloor::Open(int scene, const char* expected, double settle, std::string& error) {
    _world.emplace();
    engine::ProjectSettings::Get().ApplyTo(*_world);
    if (!engine::SceneManager::LoadFirstScene(scene)) {
        error = "build index " + std::to_string(scene) + " did not load";
        return false;
    }
    // The loading scene opens the hospital about two seconds in; a minute is far past that.
    for (int i = 0; i < 60 * 60; ++i) {
        // Checked before stepping, so a scene that is already active goes straight to the settling
        // frames.
        const engine::Scene* active = engine::SceneManager::GetActiveScene();
        if (active && active->name() == expected) {
            // Seconds become whole frames, the fraction dropped: 10 gives 600.
            Step(static_cast<int>(settle * 60));
            return true;
        }
        _world->Step(kFrame);
    }
    error = std::string(expected) + " did not become the active scene";
    return false;
}

void HospitalFloor::StaffEveryone() {
    for (engine::Object* o : _world->AllObjects())
        for (const char* name : {"ERNurses", "MedicineNurse"})
            if (o->name() == name && !o->transform().parent()) o->SetActive(true);
    for (auto* zone : _world->FindObjectsOfType<hospital::ReceptionZone>()) zone->UnlockReceptionAI();
    if (auto* er = hospital::ERManager::Instance(); er && !er->Ambulance()) er->CallAmbulance(false);
}

bool HospitalFloor::Crowd(int count, std::string& error) {
    auto* pm = hospital::PatientManager::Instance();
    if (!pm) {
        error = "the hospital has no patient manager";
        return false;
    }
    // The corners are made once and kept, so a second Crowd call adds walkers to the same four.
    if (_corners.empty())
        for (const auto& corner : {glm::vec3(-9, 0, -5), glm::vec3(9, 0, -5), glm::vec3(-9, 0, 7), glm::vec3(9, 0, 7)}) {
            auto& t = _world->CreateObject("BenchCorner").transform();
            t.SetPosition(corner);
            _corners.push_back(&t);
        }
    // The guard bounds the attempts in case summoned patients do not raise the total: for 40
    // patients, at most 80 are summoned.
    for (int guard = 0; pm->TotalPatientNum() < count && guard < 2 * count; ++guard) {
        hospital::PatientControl* p = pm->SummonPatient(*_corners.front(), false);
        if (!p) break;
        // The index is the walker's own, as it is not in the list yet: walker 1 heads for corner
        // 1, walker 5 for corner 1 again.
        p->SetTarget(_corners[_walkers.size() % _corners.size()]);
        _walkers.emplace_back(p);
    }
    if (pm->TotalPatientNum() < count) {
        error = "only " + std::to_string(pm->TotalPatientNum()) + " patients could be brought in";
        return false;
    }
    return true;
}

void HospitalFloor::KeepWalking() {
    ++_round;
    for (std::size_t i = 0; i < _walkers.size(); ++i) {
        hospital::PatientControl* p = _walkers[i].Get();
        // Walker 1 goes to corner 2 in round 1 and corner 3 in round 2. One still moving keeps its
        // target while the round advances, so it may skip a corner later. Walkers that are gone
        // keep their slot, which leaves the others' indices unchanged.
        if (p && !p->IsMoving()) p->SetTarget(_corners[(i + static_cast<std::size_t>(_round)) % _corners.size()]);
    }
}

void HospitalFloor::Step(int frames) {
    for (int i = 0; i < frames; ++i) _world->Step(kFrame);
}

void HospitalFloor::Measure(benchmark::State& state, bool walking) {
    int frame = 0;
    for (auto _ : state) {
        Step(1);
        // 240 frames are four seconds of hospital time. Without walking the counter does not
        // advance and the timer is not paused.
        if (walking && ++frame % 240 == 0) {
            state.PauseTiming();
            KeepWalking();
            state.ResumeTiming();
        }
    }
    // Read after the loop, so the counters show the final state and their lookups are not timed.
    state.counters["patients"] = Patients();
    state.counters["nurses"] = ActiveNurses();
    state.counters["objects"] = static_cast<double>(_world->ObjectCount());
}

int HospitalFloor::Patients() const {
    auto* pm = hospital::PatientManager::Instance();
    return pm ? pm->TotalPatientNum() : 0;
}

int HospitalFloor::ActiveNurses() const {
    return static_cast<int>(_world->FindObjectsOfType<hospital::NurseAIControl>().size() +
                            _world->FindObjectsOfType<hospital::NurseAmbulanceControl>().size() +
                            _world->FindObjectsOfType<hospital::NurseExtraControl>().size());
}

}  // namespace bench
