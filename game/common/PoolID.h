#pragma once
// Pool ids: a pool's id is its template object's name, so templates are named exactly so.
// Patient templates use the pool ids of their illnesses.
namespace hospital {

struct PoolID {
    static constexpr const char* Money = "Money";
    static constexpr const char* Ambulance = "Ambulance";
    static constexpr const char* MedBox = "MedBox";
    static constexpr const char* Arrow = "Arrow";
    static constexpr const char* CorpseCleaner = "CorpseCleaner";
    static constexpr const char* MoneyPopUp = "MoneyPopUp";
    static constexpr const char* BoostPopUp = "BoostPopUp";
};

}  // namespace hospital
