#pragma once
// The ready pool for components: new items are copies of the origin's scene object (named like
// the origin), items that come back have their scene object deactivated while InactiveObject is
// true, and items given up have their scene object destroyed. Handing out activates nothing: the
// caller activates what it gets.
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "sdk/foundation/pool/PoolBase.h"

namespace Halvern {

template <class T>
    requires std::is_base_of_v<engine::Component, T>
class ObjectPool final : public PoolBase<T> {
public:
    using typename PoolBase<T>::Generator;
    using Initializer = std::function<void(T*)>;

    ObjectPool(T* origin, Generator generator, int capacity)
        : PoolBase<T>(origin, std::move(generator), &ObjectPool::Terminator, 0) {
        this->Fill(capacity);
    }
    // Copies go under initParent (the scene root when it is null or gone).
    ObjectPool(T* origin, engine::Transform* initParent, int capacity)
        : ObjectPool(origin, initParent, Initializer(), capacity) {}
    ObjectPool(T* origin, engine::Transform* initParent, Initializer initializer, int capacity)
        : PoolBase<T>(origin, Instantiating(initParent, std::move(initializer)), &ObjectPool::Terminator, 0) {
        this->Fill(capacity);
    }

    bool InactiveObject = true;

    static void Terminator(T* item) {
        if (engine::IsAlive(item) && !item->object().IsDestroying()) item->object().world().Destroy(item->object());
    }

protected:
    void OnReturn(T* item) override {
        if (engine::IsAlive(item) && InactiveObject) item->object().SetActive(false);
    }

private:
    static Generator Instantiating(engine::Transform* initParent, Initializer initializer) {
        return [parent = engine::Ref<engine::Transform>(initParent), init = std::move(initializer)](T* origin) -> T* {
            if (!engine::IsAlive(origin)) return nullptr;
            engine::World& world = origin->object().world();
            T& copy = world.Instantiate(*origin, parent.Get());
            copy.object().SetName(origin->object().name());
            if (init) init(&copy);
            return &copy;
        };
    }
};

}  // namespace Halvern
