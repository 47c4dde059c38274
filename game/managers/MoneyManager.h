#pragma once
// Turns the hospital's payments (MoneyData, in money) into bill counts: value / PerBill in integer
// division (the remainder is dropped). A PerBill of 0, or no money data, gives 0 bills.
#include "engine/core/Ref.h"
#include "game/common/Singleton.h"
#include "game/data/MoneyData.h"

namespace hospital {

class MoneyManager : public Singleton<MoneyManager> {
    ENGINE_TYPE(MoneyManager, Singleton<MoneyManager>, "hospital.MoneyManager")
public:
    static void Reflect(engine::TypeBuilder<MoneyManager>& t) { t.Field("_moneyData", &MoneyManager::_moneyData); }

    int MoneyPerBill() const { return Data().PerBill; }
    int ReceptionMoney() const { return MoneyToBill(Data().Reception); }
    int BasicMoneyMin() const { return MoneyToBill(Data().Basic_Min); }
    int BasicMoneyMax() const { return MoneyToBill(Data().Basic_Max); }
    int ERMoneyMin() const { return MoneyToBill(Data().ER_Min); }
    int ERMoneyMax() const { return MoneyToBill(Data().ER_Max); }
    int StartMoney() const { return MoneyToBill(Data().StartMoney); }
    int PharmacyMoney() const { return MoneyToBill(Data().PharmacyMoney); }

    int MoneyToBill(int money) const {
        const int perBill = Data().PerBill;
        return perBill == 0 ? 0 : money / perBill;
    }

    void SetMoneyData(MoneyData* data) { _moneyData.Reset(data); }

private:
    const MoneyData& Data() const {
        static const MoneyData kNone;
        return _moneyData ? *_moneyData.Get() : kNone;
    }

    engine::Ref<MoneyData> _moneyData;
};

}  // namespace hospital
