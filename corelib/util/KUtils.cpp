/*
 * Lists a node's ancestors, wires click handlers to buttons and triggers sound effects by command.
 */
#include "corelib/util/KUtils.h"

#include <algorithm>

#include "corelib/core/KApi.h"
#include "engine/ui/Button.h"

namespace nx::corelib {

std::vector<engine::Transform*> KUtils::GetParents(engine::Transform* child, bool includeMe, engine::Transform* root) {
    std::vector<engine::Transform*> list;
    if (includeMe && child) list.push_back(child);
    if (!child) return list;
    for (engine::Transform* p = child->parent(); p; p = p->parent()) {
        list.push_back(p);
        // Only ancestors are compared with root, after being added, so passing the child itself as
        // root does not stop the walk.
        if (p == root) break;
    }
    // The walk collects from the child upward; reversing puts the outermost node first.
    std::reverse(list.begin(), list.end());
    return list;
}

void KUtils::SetupButton(engine::ui::Button* btn, const Action& action) {
    // An empty action leaves the button's present listeners as they are.
    if (!btn || action.IsEmpty()) return;
    btn->onClick.RemoveListener(action);
    btn->onClick.AddListener(action);
}

void KUtils::SetupButtons(const std::vector<std::pair<engine::ui::Button*, Action>>& pairs) {
    for (const auto& [btn, action] : pairs) SetupButton(btn, action);
}

void KUtils::PlaySFX(const std::string& id) { KApi::Execute("PlaySFX", "id", id); }

}  // namespace nx::corelib
