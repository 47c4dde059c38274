#pragma once
// A fresh engine and framework with a KSystem pumping the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corelib/CorelibRegistration.h"
#include "corelib/system/KSystem.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/testing/WorldFixture.h"

namespace corelib_test {

// A scene object whose methods serve as callbacks with a target that can be destroyed.
class Listener : public engine::Behaviour {
    ENGINE_TYPE(Listener, engine::Behaviour, "tests.corelib.Listener")
public:
    void Hit() {
        ++hits;
        ++totalHits;
    }
    int hits = 0;
    static inline int totalHits = 0;  // outlives the listener
};

class CorelibWorld : public engine::testing::World {
protected:
    void SetUp() override {
        engine::testing::World::SetUp();
        nx::corelib::RegisterCorelibTypes();
        engine::TypeRegistry::Register<Listener>();
        Listener::totalHits = 0;
        system = &Make("System").AddComponent<KSystem>();
    }
    std::vector<std::string> Warnings() const { return const_cast<CorelibWorld*>(this)->log().Messages(engine::LogType::Warning); }

    // A callback that writes its name to the call list when it runs.
    engine::Delegate<void()> Rec(std::string name) {
        return engine::Delegate<void()>([this, name] { calls.push_back(name); });
    }
    // The calls so far, in order; the list starts again empty.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }

    KSystem* system = nullptr;
    std::vector<std::string> calls;
};

}  // namespace corelib_test
