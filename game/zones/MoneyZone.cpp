/*
 * Passes the player's presence on to the stack: ProcessZone repeats the call while the zone
 * condition holds, the test entry makes it once through its own flag.
 */
#include "game/zones/MoneyZone.h"

namespace hospital {

void MoneyZone::Reflect(engine::TypeBuilder<MoneyZone>& t) {
    t.Field("_moneyStack", &MoneyZone::_moneyStack).Method("ProcessZoneTestOnly", &MoneyZone::ProcessZoneTestOnly);
}

void MoneyZone::ProcessZone() {
    if (auto* stack = _moneyStack.Get()) stack->PlayerTakesMoney();
}

void MoneyZone::ProcessZoneTestOnly() {
    if (_moneyTaken) return;
    _moneyTaken = true;
    if (auto* stack = _moneyStack.Get()) stack->PlayerTakesMoney();
}

}  // namespace hospital
