/*
 * Steps through the pads by key press, calling UnlockObjects directly so that no price is paid.
 */
#include "game/unlock/UnlockTester.h"

#include "engine/input/Input.h"
#include "game/unlock/UnlockZone.h"
#include "game/zones/MoneyZone.h"
#include "sdk/foundation/settings/BuildSetting.h"

namespace hospital {

void UnlockTester::Reflect(engine::TypeBuilder<UnlockTester>& t) {
    t.Field("_startMoneyStack", &UnlockTester::_startMoneyStack).Field("_unlocks", &UnlockTester::_unlocks);
}

void UnlockTester::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::KeypadPeriod)) Press();
}

void UnlockTester::Press() {
    if (!Halvern::BuildSetting::IS_DEV()) return;
    // -1 is the money step; list entries start at 0.
    if (_index == -1) {
        if (auto* start = _startMoneyStack.Get()) start->ProcessZoneTestOnly();
    } else if (_index < static_cast<int>(_unlocks.size())) {
        if (auto* zone = _unlocks[static_cast<std::size_t>(_index)].Get()) zone->UnlockObjects();
    } else {
        return;
    }
    // Advances past an empty reference too, so one gap costs a press but does not block the rest.
    ++_index;
}

}  // namespace hospital
