#pragma once
// Makes scene objects from templates under a parent with a given local pose, and small helpers
// around them. A missing template (null or already gone) gives null and one error. A copy made
// for a component T that the template lacks is destroyed again, with one error naming T, so a
// broken template never leaves a stray object behind.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Tracked.h"
#include "engine/core/World.h"
#include "sdk/foundation/loader/AssetLoad.h"
#include "sdk/foundation/loader/PrefabLoader.h"
#include "sdk/foundation/loader/TypeName.h"

namespace Halvern {

class ObjectUtil {
public:
    static constexpr glm::vec3 kZero{0.f};
    static constexpr glm::vec3 kOne{1.f};
    static constexpr glm::quat kIdentity{1.f, 0.f, 0.f, 0.f};

    // The copy (a root of the active scene when parent is null), or null.
    static engine::Object* Instantiate(const engine::Object* original, engine::Transform* parent,
                                       const glm::vec3& position = kZero, const glm::vec3& scale = kOne,
                                       const glm::quat& rotation = kIdentity);

    template <class T>
    static T* Instantiate(const engine::Object* original, engine::Transform* parent,
                         const glm::vec3& position = kZero, const glm::vec3& scale = kOne,
                         const glm::quat& rotation = kIdentity) {
        engine::Object* copy = Instantiate(original, parent, position, scale, rotation);
        if (!copy) {
            engine::Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: " + TypeName::Full<T>());
            return nullptr;
        }
        if (T* component = copy->GetComponent<T>()) return component;
        engine::Log::Error("[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: " + TypeName::Full<T>());
        copy->world().Destroy(*copy);
        return nullptr;
    }

    // From the scene object of a template component.
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    static T* Instantiate(const T* original, engine::Transform* parent, const glm::vec3& position = kZero,
                         const glm::vec3& scale = kOne, const glm::quat& rotation = kIdentity) {
        const engine::Object* source = engine::IsAlive(original) ? &original->object() : nullptr;
        return Instantiate<T>(source, parent, position, scale, rotation);
    }

    // Null without a line of its own when nothing loads under the path.
    template <class T>
    static T* LoadAndInstantiate(const std::string& path, engine::Transform* parent, const glm::vec3& position = kZero,
                                 const glm::vec3& scale = kOne, const glm::quat& rotation = kIdentity) {
        engine::Object* original = AssetLoad::Load<engine::Object>(path);
        if (!original) return nullptr;
        return Instantiate<T>(original, parent, position, scale, rotation);
    }

    // The template comes from PrefabLoader, which has written the line when there is none.
    template <class T>
    static T* LoadAndInstantiate(int key, engine::Transform* parent, const glm::vec3& position = kZero,
                                 const glm::vec3& scale = kOne, const glm::quat& rotation = kIdentity) {
        T* original = PrefabLoader::Instance().GetPrefab<T>(key);
        if (!original) return nullptr;
        return Instantiate<T>(original, parent, position, scale, rotation);
    }

    // Destroys t's scene object when both still exist; anything else is left alone.
    template <class T>
    static void SafeDestroy(T* t) {
        if (!engine::IsAlive(t) || t->IsDestroying()) return;
        engine::Object& object = t->object();
        if (!engine::IsAlive(&object) || object.IsDestroying()) return;
        object.world().Destroy(object);
    }

    // The object and every descendant, depth first.
    static void ChangeLayerWithAllChilds(engine::Object* go, int layer);

    ObjectUtil() = delete;
};

}  // namespace Halvern
