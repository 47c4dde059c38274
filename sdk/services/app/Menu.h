#pragma once
// An empty component a scene may carry; it has no fields and does nothing.
#include "engine/core/Behaviour.h"

namespace Halvern {

class Menu : public engine::Behaviour {
    ENGINE_TYPE(Menu, engine::Behaviour, "Halvern.Menu")
public:
    static void Reflect(engine::TypeBuilder<Menu>&) {}
};

}  // namespace Halvern
