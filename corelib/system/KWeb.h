#pragma once
// A placeholder component of the frame-pump family: no fields, and placing it has no effect.
#include "engine/core/Behaviour.h"

class KWeb : public engine::Behaviour {
    ENGINE_TYPE(KWeb, engine::Behaviour, "KWeb")
public:
    void Start() override {}
};
