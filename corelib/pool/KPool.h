#pragma once
// A global pool of reusable copies of scene templates: take by pool id (the template's name),
// give back by the object itself. KPool components placed in scenes create their groups' pools
// when they start and destroy them when they are destroyed; several may feed the one pool map,
// but an id exists once ("PoolId existed: <id>" for a second template of that name).
//
// Copies are reused oldest first. A policy's prewarm count is made ahead of use from the frame
// queue, at most PREWARM_TIME_SLICE seconds of real time per frame (tested after each copy).
// A copy that someone else destroys is forgotten and no longer counted; a pool whose template
// is gone (its scene unloaded) makes nothing more and takes give nothing ("Template of pool
// <id> is gone!"). Destroying a pool destroys its copies, taken ones too, and ends its prewarm.
// Taking from an unknown id gives null, giving back a foreign object false, both silently.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corelib/pool/IKPoolHandler.h"
#include "corelib/pool/KPoolTemplate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "corelib/core/KEvent.h"
#include "engine/core/TypeInfo.h"

namespace nx::corelib {

class KPool : public engine::Behaviour {
    ENGINE_TYPE(KPool, engine::Behaviour, "nx.corelib.KPool")
public:
    static constexpr float PREWARM_TIME_SLICE = 0.011111111f;

    // One copy.
    struct TemplateInst {
        std::string poolId;
        engine::Ref<engine::Object> go;
        IKPoolHandler* handler = nullptr;  // looked up once at creation
        engine::Ref<engine::Component> handlerComponent;
        engine::Ref<engine::Component> cache;  // the component the typed take remembered

        template <class T>
        T* GetComponent() {
            engine::Object* o = go.Get();
            if (!o) return nullptr;
            engine::Component* cached = cache.Get();
            if (!cached) {
                T* found = o->GetComponent<T>();
                cache.Reset(found);
                return found;
            }
            if (auto* t = dynamic_cast<T*>(cached)) return t;
            engine::Log::Warning("GetComponent with different types will not have cache benefit " +
                                 detail::TypeName(typeid(T)) + " | " + detail::TypeName(typeid(*cached)));
            return o->GetComponent<T>();
        }
        IKPoolHandler* liveHandler() const { return handlerComponent ? handler : nullptr; }
    };

    // The pool of one template.
    struct TemplatePool {
        std::string poolId;
        engine::Ref<engine::Object> templateObject;
        std::shared_ptr<KPoolPolicy> policy;
        std::deque<std::shared_ptr<TemplateInst>> queue;  // idle copies, oldest first
        int instCount = 0;  // live copies made, taken or idle

        // Null when the template is gone.
        std::shared_ptr<TemplateInst> Instantiate(bool applyPolicy);
        std::shared_ptr<TemplateInst> Take(engine::Transform* newParent);
        void Return(const std::shared_ptr<TemplateInst>& inst);
    };

    static void Reflect(engine::TypeBuilder<KPool>& t) { t.Field("templateGroups", &KPool::templateGroups); }

    std::vector<KPoolTemplate> templateGroups;

    static engine::Object* Get(const std::string& poolId, engine::Transform* parent = nullptr);
    template <class T>
    static T* Get(const std::string& poolId, engine::Transform* parent = nullptr) {
        std::shared_ptr<TemplateInst> inst = TakeInst(poolId, parent);
        return inst ? inst->GetComponent<T>() : nullptr;
    }
    static bool Return(engine::Object* object);
    template <class T>
    static bool Return(T* component) {
        return component ? Return(&component->object()) : false;
    }
    template <class T>
    static void Return(const std::vector<T*>& components) {
        for (T* c : components)
            if (c) Return(&c->object());
    }

    static void CreateTemplatePool(engine::Object& templateObject, std::shared_ptr<KPoolPolicy> policy);
    static void DestroyTemplatePool(const std::string& poolId);

    // Inspection.
    static const TemplatePool* FindPool(const std::string& poolId);
    static std::size_t TakenCount();
    static std::size_t PrewarmQueueLength();

    // The prewarm step on the frame queue.
    static void Prewarm();

    void Start() override;
    void OnDestroy() override;

private:
    static std::shared_ptr<TemplateInst> TakeInst(const std::string& poolId, engine::Transform* parent);
};

}  // namespace nx::corelib
