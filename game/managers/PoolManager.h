#pragma once
// The hospital's pools of spawned objects, one per designers' template, by pool id (the
// template's name), and, when it wakes, the hospital's illness catalogue (IllnessManager).
//
// GetObject hands out the first copy of a matching pool that is not handed out (active, without a
// parent, keeping its world placement), else a new copy of the last matching pool's template.
// An id that names no pool logs one error and hands out none. ReturnObject deactivates the
// object, puts it under the pool parent and makes it available again.
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "game/common/Singleton.h"
#include "game/data/LevelPatientData.h"
#include "game/managers/ObjectToPool.h"
#include "game/managers/Pool.h"

namespace hospital {

class PoolManager : public Singleton<PoolManager> {
    ENGINE_TYPE(PoolManager, Singleton<PoolManager>, "hospital.PoolManager")
public:
    static void Reflect(engine::TypeBuilder<PoolManager>& t) {
        t.Field("_poolsToCreate", &PoolManager::_poolsToCreate)
            .Field("_poolParent", &PoolManager::_poolParent)
            .Field("_levelPatientData", &PoolManager::_levelPatientData);
    }

    engine::Object* GetObject(std::string_view poolID);
    void ReturnObject(engine::Object& obj);

    const std::vector<Pool>& Pools() const { return _pools; }

protected:
    void Awake() override;

private:
    void BuildIllnesses();
    void BuildPools();
    engine::Object* HandOut(Pool& pool, std::size_t index);

    std::vector<ObjectToPool> _poolsToCreate;
    engine::Ref<engine::Transform> _poolParent;
    std::vector<Pool> _pools;
    engine::Ref<LevelPatientData> _levelPatientData;
};

}  // namespace hospital
