#pragma once
// The floor area of a money stack: every frame the player stands in it, the stack's bills fly to
// him. No standing time is needed.
#include "engine/core/Ref.h"
#include "game/zones/MoneyStack.h"
#include "game/zones/Zone.h"

namespace hospital {

class MoneyZone : public Zone {
    ENGINE_TYPE(MoneyZone, Zone, "hospital.MoneyZone")
public:
    static void Reflect(engine::TypeBuilder<MoneyZone>& t);

    MoneyStack* Stack() const { return _moneyStack.Get(); }
    // Collects the stack once, whoever stands where; later calls do nothing.
    void ProcessZoneTestOnly();

protected:
    void ProcessZone() override;

private:
    engine::Ref<MoneyStack> _moneyStack;
    bool _moneyTaken = false;
};

}  // namespace hospital
