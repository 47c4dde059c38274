/*
 * Keeps one pool per template name and moves copies between a pool's idle queue and a use map
 * shared by the pools. Get takes the front idle copy, or makes one, and records it under its
 * instance id; Return finds it by that id and queues it again. Prewarm fills pools from the update
 * loop until its queue is empty. The maps are static, so KPool components only create and destroy
 * pools in them.
 */
#include "corelib/pool/KPool.h"

#include <algorithm>
#include <unordered_map>

#include "corelib/system/KUpdate.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/io/Clock.h"

namespace nx::corelib {

namespace {

struct KPoolState {
    std::map<std::string, std::shared_ptr<KPool::TemplatePool>> poolMap;
    // Taken copies by the instance id of their object.
    std::unordered_map<int, std::shared_ptr<KPool::TemplateInst>> useMap;
    std::deque<std::shared_ptr<KPool::TemplatePool>> prewarmQueue;
};

engine::Static<KPoolState> g_state;
KPoolState& TheState() { return g_state.Get(); }

// Registration and removal must name the same action, so both go through this single static one.
const KUpdate::Action& PrewarmStep() {
    static const KUpdate::Action step(&KPool::Prewarm);
    return step;
}

// An object already marked for destruction counts as gone although its reference still resolves,
// so it is neither handed out nor destroyed a second time.
bool Gone(const engine::Ref<engine::Object>& o) { return !o || o->IsDestroying(); }

// Taken copies of this pool that someone else destroyed no longer count.
void SweepTaken(KPool::TemplatePool& pool) {
    auto& use = TheState().useMap;
    for (auto it = use.begin(); it != use.end();) {
        // Only taken copies are checked here. An idle copy destroyed elsewhere stays in the count
        // until Take meets it at the front of the queue.
        if (it->second->poolId == pool.poolId && Gone(it->second->go)) {
            --pool.instCount;
            it = use.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

// Makes one copy and leaves it in the idle queue, whoever asked. Prewarm passes true to have the
// copy parked by the policy; Take passes false because it sets parent and active state itself
// right afterwards.
std::shared_ptr<KPool::TemplateInst> KPool::TemplatePool::Instantiate(bool applyPolicy) {
    const engine::Object* tmpl = templateObject.Get();
    if (!tmpl || tmpl->IsDestroying()) {
        engine::Log::Error("Template of pool " + poolId + " is gone!");
        return nullptr;
    }
    SweepTaken(*this);
    ++instCount;
    engine::Transform* parent = policy->parent.Get();
    engine::Object& copy = engine::World::Get().Instantiate(*tmpl, parent, false);
    copy.SetName(tmpl->name());
    auto inst = std::make_shared<TemplateInst>();
    inst->poolId = poolId;
    inst->go.Reset(&copy);
    // The search ends at the first component that implements the interface, so further handlers on
    // the same copy are not called.
    for (const auto& c : copy.components()) {
        if (auto* h = dynamic_cast<IKPoolHandler*>(c.get())) {
            inst->handler = h;
            inst->handlerComponent.Reset(c.get());
            break;
        }
    }
    queue.push_back(inst);
    if (applyPolicy) {
        if (policy->autoParent) copy.transform().SetParent(parent, false);
        if (policy->autoActive) copy.SetActive(false);
    }
    return inst;
}

std::shared_ptr<KPool::TemplateInst> KPool::TemplatePool::Take(engine::Transform* newParent) {
    // Idle copies destroyed by someone else are forgotten.
    while (!queue.empty() && Gone(queue.front()->go)) {
        queue.pop_front();
        --instCount;
    }
    // Instantiate is reached only with an empty queue, so the copy it adds is the one at the
    // front. With idle copies left, a take still works without the template.
    if (queue.empty() && !Instantiate(false)) return nullptr;
    std::shared_ptr<TemplateInst> inst = queue.front();
    queue.pop_front();
    engine::Object& go = *inst->go;
    // Recorded before activation and OnGet, so that code run by either can already give the object
    // back through KPool::Return.
    TheState().useMap[go.InstanceId()] = inst;
    if (policy->autoParent) go.transform().SetParent(newParent, false);
    if (policy->autoActive) go.SetActive(true);
    if (IKPoolHandler* h = inst->liveHandler()) h->OnGet();
    return inst;
}

void KPool::TemplatePool::Return(const std::shared_ptr<TemplateInst>& inst) {
    // KPool::Return has already dropped the use entry, so here a destroyed copy only leaves the
    // count and is not queued.
    if (Gone(inst->go)) {
        engine::Log::Warning("Pooled object got destroyed!");
        --instCount;
        return;
    }
    engine::Object& go = *inst->go;
    if (policy->autoParent) go.transform().SetParent(policy->parent.Get(), true);
    if (policy->autoActive) go.SetActive(false);
    // The handler hears this after the copy is parked but before it is queued, so a take made
    // inside OnReturn cannot receive this same copy.
    if (IKPoolHandler* h = inst->liveHandler()) h->OnReturn();
    queue.push_back(inst);
}

std::shared_ptr<KPool::TemplateInst> KPool::TakeInst(const std::string& poolId, engine::Transform* parent) {
    auto& map = TheState().poolMap;
    auto it = map.find(poolId);
    if (it == map.end()) return nullptr;
    // Holding the pool by shared pointer keeps it alive through Take even if OnGet destroys it.
    const std::shared_ptr<TemplatePool> pool = it->second;
    return pool->Take(parent);
}

engine::Object* KPool::Get(const std::string& poolId, engine::Transform* parent) {
    std::shared_ptr<TemplateInst> inst = TakeInst(poolId, parent);
    return inst ? inst->go.Get() : nullptr;
}

bool KPool::Return(engine::Object* object) {
    if (!object) return false;
    KPoolState& s = TheState();
    auto it = s.useMap.find(object->InstanceId());
    if (it == s.useMap.end()) return false;
    const std::shared_ptr<TemplateInst> inst = it->second;
    // Erasing the entry first makes a second Return of the same object find nothing and give
    // false, so a copy cannot be queued twice. The shared pointer copied above keeps the instance
    // alive after the erase.
    s.useMap.erase(it);
    auto pool = s.poolMap.find(inst->poolId);
    if (pool == s.poolMap.end()) return false;
    const std::shared_ptr<TemplatePool> p = pool->second;
    p->Return(inst);
    return true;
}

void KPool::CreateTemplatePool(engine::Object& templateObject, std::shared_ptr<KPoolPolicy> policy) {
    KPoolState& s = TheState();
    const std::string& id = templateObject.name();
    if (s.poolMap.count(id)) {
        engine::Log::Warning("PoolId existed: " + id);
        return;
    }
    auto pool = std::make_shared<TemplatePool>();
    pool->poolId = id;
    pool->templateObject.Reset(&templateObject);
    // A null policy is replaced by a default one, so the rest of the pool code can read policy
    // without testing it.
    pool->policy = policy ? std::move(policy) : std::make_shared<KPoolPolicy>();
    s.poolMap.emplace(id, pool);
    if (pool->policy->prewarm > 0) {
        s.prewarmQueue.push_back(pool);
        // Prewarm removes its step when the queue runs empty, so each pool that asks for
        // prewarming registers it again.
        KUpdate::OnUpdate(PrewarmStep());
    }
}

void KPool::DestroyTemplatePool(const std::string& poolId) {
    KPoolState& s = TheState();
    auto it = s.poolMap.find(poolId);
    if (it == s.poolMap.end()) return;
    const std::shared_ptr<TemplatePool> pool = it->second;
    engine::World& world = engine::World::Get();
    // Taken copies are not in the pool's own queue, so they are picked out of the shared map by
    // pool id.
    for (auto u = s.useMap.begin(); u != s.useMap.end();) {
        if (u->second->poolId == poolId) {
            if (!Gone(u->second->go)) world.Destroy(*u->second->go);
            u = s.useMap.erase(u);
        } else {
            ++u;
        }
    }
    for (const auto& inst : pool->queue)
        if (!Gone(inst->go)) world.Destroy(*inst->go);
    pool->queue.clear();
    pool->instCount = 0;
    std::erase(s.prewarmQueue, pool);
    s.poolMap.erase(poolId);
}

const KPool::TemplatePool* KPool::FindPool(const std::string& poolId) {
    auto& map = TheState().poolMap;
    auto it = map.find(poolId);
    if (it == map.end()) return nullptr;
    // Sweeping first keeps taken copies that were destroyed elsewhere out of the instCount the
    // caller reads.
    SweepTaken(*it->second);
    return it->second.get();
}

std::size_t KPool::TakenCount() { return TheState().useMap.size(); }
std::size_t KPool::PrewarmQueueLength() { return TheState().prewarmQueue.size(); }

void KPool::Prewarm() {
    KPoolState& s = TheState();
    const auto clock = engine::Clock::Get();
    const double start = clock->Steady();
    bool sliceUsed = false;
    while (!s.prewarmQueue.empty() && !sliceUsed) {
        const std::shared_ptr<TemplatePool> head = s.prewarmQueue.front();
        bool broken = false;
        // The target covers copies already made by takes: with prewarm 10 and instCount 3, seven
        // more are made.
        while (head->instCount < head->policy->prewarm) {
            if (!head->Instantiate(true)) {
                broken = true;
                break;
            }
            // Testing after the copy guarantees progress however slow one copy is. At 5 ms each,
            // the checks see 5, 10 and 15 ms, and the third ends the frame's work because it
            // exceeds about 11.1 ms.
            if (clock->Steady() - start > PREWARM_TIME_SLICE) {
                sliceUsed = true;
                break;
            }
        }
        // A pool whose template is gone must leave too, or the outer loop would retry it without
        // end. Erasing by value removes the right pool even if instantiation changed the queue.
        if (broken || head->instCount >= head->policy->prewarm) std::erase(s.prewarmQueue, head);
    }
    if (s.prewarmQueue.empty()) KUpdate::RemoveUpdate(PrewarmStep());
}

void KPool::Start() {
    for (auto& group : templateGroups) group.Init();
}

void KPool::OnDestroy() {
    for (auto& group : templateGroups) group.Destroy();
}

}  // namespace nx::corelib
