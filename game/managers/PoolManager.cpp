/*
 * Fills the shared illness lists once on waking, then stocks pools of inactive copies that callers
 * borrow and give back. GetObject scans the pools by id and passes a free copy to HandOut, or
 * grows a matching pool when none is free; ReturnObject clears the in-use flag, which makes the
 * copy available again. Growth finds the template in _poolsToCreate by the pool's position, so the
 * two lists must stay in step.
 */
#include "game/managers/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/IllnessManager.h"

namespace hospital {

void PoolManager::Awake() {
    Singleton::Awake();
    // The illness lists are shared, so a duplicate must leave before it clears and refills them.
    if (IsDuplicate()) return;
    BuildIllnesses();
    BuildPools();
}

void PoolManager::BuildIllnesses() {
    auto& basic = IllnessManager::Basic();
    auto& er = IllnessManager::ER();
    auto& surgery = IllnessManager::Surgery();
    basic.clear();
    er.clear();
    surgery.clear();
    const LevelPatientData* data = _levelPatientData.Get();
    if (!data) {
        engine::Log::Warning("PoolManager on '" + object().name() + "' has no patient data; the illness lists stay empty");
        return;
    }
    // Entries that yield no illness are skipped, so positions can shift: if entry 1 of 3 yields
    // none, entry 2 lands at index 1.
    for (int i = 0; i < static_cast<int>(data->Basic.size()); ++i)
        if (auto ill = data->GetBasicIllness(i)) basic.push_back(std::move(ill));
    for (int i = 0; i < static_cast<int>(data->ER.size()); ++i)
        if (auto ill = data->GetERIllness(i)) er.push_back(std::move(ill));
    for (int i = 0; i < static_cast<int>(data->Surgery.size()); ++i)
        if (auto ill = data->GetSurgeryIllness(i)) surgery.push_back(std::move(ill));
}

void PoolManager::BuildPools() {
    engine::World& world = object().world();
    for (const ObjectToPool& entry : _poolsToCreate) {
        // Added before the template check, so an entry without one still takes up its position and
        // later pools keep the index of their entry.
        Pool& pool = _pools.emplace_back();
        const engine::Object* original = entry.Object.Get();
        if (!original) {
            engine::Log::Warning("PoolManager on '" + object().name() + "': a pool entry has no template");
            continue;
        }
        pool.PoolID = original->name();
        for (int i = 0; i < entry.Amount; ++i) {
            engine::Object& copy = world.Instantiate(*original, _poolParent.Get());
            copy.SetActive(false);
            pool.AddToPool(&copy);
        }
    }
}

engine::Object* PoolManager::HandOut(Pool& pool, std::size_t index) {
    engine::Object* obj = pool.Objects[index].Get();
    obj->transform().SetParent(nullptr, true);
    obj->SetActive(true);
    pool.SetInUse(index, true);
    return obj;
}

engine::Object* PoolManager::GetObject(std::string_view poolID) {
    // Matching pools are all searched before one grows. With a single pool of 2 copies, both out,
    // the third request adds a copy at index 2, already marked in use.
    int lastMatch = -1;
    for (std::size_t p = 0; p < _pools.size(); ++p) {
        Pool& pool = _pools[p];
        if (pool.PoolID != poolID) continue;
        for (std::size_t i = 0; i < pool.Objects.size(); ++i)
            if (pool.Objects[i] && !pool.IsInUse(i)) return HandOut(pool, i);
        lastMatch = static_cast<int>(p);
    }
    if (lastMatch < 0) {
        engine::Log::Error("PoolManager: no pool has the id '" + std::string(poolID) + "'");
        return nullptr;
    }
    const engine::Object* original = _poolsToCreate[static_cast<std::size_t>(lastMatch)].Object.Get();
    if (!original) return nullptr;
    Pool& pool = _pools[static_cast<std::size_t>(lastMatch)];
    engine::Object& copy = object().world().Instantiate(*original);
    copy.SetActive(true);
    pool.AddToPool(&copy);
    pool.SetInUse(pool.Objects.size() - 1, true);
    return &copy;
}

void PoolManager::ReturnObject(engine::Object& obj) {
    obj.SetActive(false);
    obj.transform().SetParent(_poolParent.Get(), true);
    // An object that belongs to no pool is still deactivated and moved; it has no flag to clear.
    for (Pool& pool : _pools)
        if (int i = pool.IndexOf(&obj); i >= 0) pool.SetInUse(static_cast<std::size_t>(i), false);
}

}  // namespace hospital
