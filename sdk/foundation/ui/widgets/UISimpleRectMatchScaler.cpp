/*
 * Compares the parent's size with the element's own at Start and sets one uniform scale from it.
 * Later size changes on either side are not followed.
 */
#include "sdk/foundation/ui/widgets/UISimpleRectMatchScaler.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Halvern::UI {

void UISimpleRectMatchScaler::Start() {
    engine::Transform* parent = transform().parent();
    if (!parent) {
        engine::Log::Error("[UISimpleRectMatchScaler.Start] 부모를 찾을 수 없습니다. name: " + object().name());
        return;
    }
    auto* prt = dynamic_cast<engine::ui::RectTransform*>(parent);
    if (!prt) {
        engine::Log::Error("[UISimpleRectMatchScaler.Start] 부모가 RectTransform 을 가지고 있지 않습니다. name: " + object().name());
        return;
    }
    auto* rt = dynamic_cast<engine::ui::RectTransform*>(&transform());
    if (!rt) {
        engine::Log::Error("[UISimpleRectMatchScaler.Start] 이 오브젝트가 RectTransform 을 가지고 있지 않습니다. name: " + object().name());
        return;
    }
    const glm::vec2 p = prt->size(), s = rt->size();
    // Both sizes are divisors below, so they must be above zero.
    if (s.x <= 0.f || s.y <= 0.f) return;
    float factor = 1.f;
    switch (_matchMode) {
        case EMatchMode::Width: factor = p.x / s.x; break;
        case EMatchMode::Height: factor = p.y / s.y; break;
        // Expand compares element minus parent per axis: 200 by 200 inside 1000 by 500 gives -800
        // < -300, so height decides and the factor is 2.5.
        case EMatchMode::Expand: factor = s.x - p.x < s.y - p.y ? p.y / s.y : p.x / s.x; break;
    }
    rt->SetLocalScale(glm::vec3(factor));
}

}  // namespace Halvern::UI
