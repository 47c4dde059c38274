#pragma once
// The emergency room's upgrade: besides beds and decor, each level moves the room's camera root
// and its beds and applies the expansions of every level up to it. Without level infos the room
// keeps its places.
#include <vector>

#include "game/upgrade/RoomUpgradeCheck.h"

namespace hospital {

class UpgradeERInfo;

class RoomUpgradeCheckER : public RoomUpgradeCheck {
    ENGINE_TYPE(RoomUpgradeCheckER, RoomUpgradeCheck, "hospital.RoomUpgradeCheckER")
public:
    static void Reflect(engine::TypeBuilder<RoomUpgradeCheckER>& t);

    void UpgradeToLevel(int level) override;
    void SetLevel(int level) override;
    void UpdateVisuals() override;
    void SetLevelER(int n);
    void SetLevelER0() { SetLevelER(0); }
    void SetLevelER1() { SetLevelER(1); }
    int LevelER() const { return _levelER; }

protected:
    void Start() override;

private:
    std::vector<engine::Ref<engine::Transform>> _ERBeds;
    std::vector<engine::Ref<UpgradeERInfo>> _upgradeERInfos;
    engine::Ref<UpgradeERInfo> _upgradeERInfo;
    int _levelER = 0;
};

}  // namespace hospital
