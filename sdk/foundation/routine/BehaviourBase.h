#pragma once
// An empty component base for kit users' behaviours.
#include "engine/core/Behaviour.h"

namespace Halvern {

class BehaviourBase : public engine::Behaviour {
    ENGINE_TYPE(BehaviourBase, engine::Behaviour, "Halvern.BehaviourBase")
public:
    static void Reflect(engine::TypeBuilder<BehaviourBase>&) {}
};

}  // namespace Halvern
