#pragma once
// The open hospital's illness catalogue: ward, emergency-room and surgery lists, refilled by each
// hospital's PoolManager when it wakes, and two fixed illnesses made on first use.
#include <memory>
#include <vector>

#include "game/data/Illness.h"

namespace hospital {

class IllnessManager {
public:
    using List = std::vector<std::shared_ptr<Illness>>;

    static List& Basic();
    static List& ER();
    static List& Surgery();
    // Treated when the doctor works on an emergency bed that holds a corpse.
    static const std::shared_ptr<Illness>& Dead();
    // Taken on by an emergency patient moved to a ward bed.
    static const std::shared_ptr<Illness>& AfterTransfer();

    IllnessManager() = delete;
};

}  // namespace hospital
