/*
 * Resolves transform paths and writes the error lines for the header's lookup templates, so the
 * templates carry no logging code of their own.
 */
#include "sdk/foundation/view/UIComponentUtil.h"

#include "engine/core/Log.h"

namespace Halvern::UIv2 {

engine::Transform* UIComponentUtil::FindChild(engine::Transform* self, std::string_view path) {
    if (!self) {
        engine::Log::Error("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
        return nullptr;
    }
    return self->Find(path);
}

// "Halvern.UIv2.UIBase" gives "UIBase"; a name without a dot comes back whole. The result points
// into fullName's characters.
std::string_view UIComponentUtil::ShortName(std::string_view fullName) {
    const auto dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

void UIComponentUtil::NotFound(std::string_view typeName, std::string_view path) {
    engine::Log::Error("[UIv2.UIComponentUtil.FindComponent<" + std::string(typeName) + ">] 오브젝트를 찾지 못했습니다. path: " +
                       std::string(path));
}

}  // namespace Halvern::UIv2
