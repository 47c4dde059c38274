/*
 * Copies a template into its own world and then poses the copy, and sets a layer through a whole
 * hierarchy by recursion.
 */
#include "sdk/foundation/loader/ObjectUtil.h"

#include <exception>

namespace Halvern {

engine::Object* ObjectUtil::Instantiate(const engine::Object* original, engine::Transform* parent,
                                        const glm::vec3& position, const glm::vec3& scale, const glm::quat& rotation) {
    if (!engine::IsAlive(original)) {
        engine::Log::Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
        return nullptr;
    }
    engine::Object* copy = nullptr;
    try {
        // A parent that is already gone counts as none. An exception is logged and leaves copy
        // null, so it ends in the same error return below.
        copy = &original->world().Instantiate(*original, engine::IsAlive(parent) ? parent : nullptr);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
    if (!copy) {
        engine::Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다.");
        return nullptr;
    }
    // The pose is local and replaces the one copied from the template, even when the caller relies
    // on the defaults.
    engine::Transform& t = copy->transform();
    t.SetLocalPosition(position);
    t.SetLocalScale(scale);
    t.SetLocalRotation(rotation);
    return copy;
}

void ObjectUtil::ChangeLayerWithAllChilds(engine::Object* go, int layer) {
    if (!engine::IsAlive(go)) return;
    go->SetLayer(layer);
    for (engine::Transform* child : go->transform().children()) ChangeLayerWithAllChilds(&child->object(), layer);
}

}  // namespace Halvern
