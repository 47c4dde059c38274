#pragma once
// One hospital's payments, in money units (a data asset). MoneyManager turns them into bills.
#include "engine/core/Asset.h"

namespace hospital {

class MoneyData : public engine::Asset {
    ENGINE_TYPE(MoneyData, engine::Asset, "hospital.MoneyData")
public:
    static void Reflect(engine::TypeBuilder<MoneyData>& t) {
        t.Field("PerBill", &MoneyData::PerBill)
            .Field("Reception", &MoneyData::Reception)
            .Field("Basic_Min", &MoneyData::Basic_Min)
            .Field("Basic_Max", &MoneyData::Basic_Max)
            .Field("ER_Min", &MoneyData::ER_Min)
            .Field("ER_Max", &MoneyData::ER_Max)
            .Field("StartMoney", &MoneyData::StartMoney)
            .Field("PharmacyMoney", &MoneyData::PharmacyMoney);
    }

    int PerBill = 0;        // worth of one bill [Limit: > 0]
    int Reception = 0;      // paid at the reception desk
    int Basic_Min = 0;      // ward patient's payment range
    int Basic_Max = 0;
    int ER_Min = 0;         // emergency patient's payment range
    int ER_Max = 0;
    int StartMoney = 0;     // first money stack of a new hospital
    int PharmacyMoney = 0;  // paid for medicine
};

}  // namespace hospital
