#pragma once
// A hospital's starting money: its bills lie on the stack from the start (no flight), an
// important arrow points at it and the onboarding line says "Get the money". When the last bill
// has landed with the doctor, the arrow moves on to the first unlock, which is shown.
//
// Its worth is kept under the hospital prefix + "BeginMoneyStack" as the bills land, so a restart
// in the middle of the collection gives back only what was left, never the whole start money
// again; once collected (stored 0) it stays empty.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/zones/MoneyStack.h"

namespace hospital {

class MoneyStackBegin : public MoneyStack {
    ENGINE_TYPE(MoneyStackBegin, MoneyStack, "hospital.MoneyStackBegin")
public:
    static void Reflect(engine::TypeBuilder<MoneyStackBegin>& t);

    void ProduceMoneyBegin(int billAmount);
    void BeginStackAction() override;
    bool Collected() const { return _collected; }

protected:
    void Awake() override;
    void Start() override;
    std::string StackKey() const override;

private:
    void PlaceBills(int count);
    void OpenTheRoad();
    engine::Ref<engine::Object> _firstUnlock;
    engine::Ref<engine::Transform> _firstObjectUnlockZone;
    bool _collected = false;
};

}  // namespace hospital
