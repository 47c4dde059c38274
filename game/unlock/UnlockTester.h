#pragma once
// A development key (the keypad's period, development builds only): the first press collects the
// starting money, each later one buys the next pad of the list at once; past the end it does
// nothing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hospital {

class MoneyZone;
class UnlockZone;

class UnlockTester : public engine::Behaviour {
    ENGINE_TYPE(UnlockTester, engine::Behaviour, "hospital.UnlockTester")
public:
    static void Reflect(engine::TypeBuilder<UnlockTester>& t);
    void Press();
    int Index() const { return _index; }

protected:
    void Update() override;

private:
    engine::Ref<MoneyZone> _startMoneyStack;
    std::vector<engine::Ref<UnlockZone>> _unlocks;
    int _index = -1;
};

}  // namespace hospital
