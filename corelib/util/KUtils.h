#pragma once
// Hierarchy walks, button wiring and the framework's sound-effect trigger.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine::ui {
class Button;
}

namespace nx::corelib {

class KUtils {
public:
    using Action = engine::Delegate<void()>;

    // From the outermost node reached down to the child's parent (or the child with includeMe).
    // The walk stops after adding root; with no root it goes up to the scene root.
    static std::vector<engine::Transform*> GetParents(engine::Transform* child, bool includeMe = false,
                                                      engine::Transform* root = nullptr);
    // Removes the action from the button's click listeners, then adds it: it is held once.
    static void SetupButton(engine::ui::Button* btn, const Action& action);
    // The same for every pair with a button and an action; other pairs are skipped.
    static void SetupButtons(const std::vector<std::pair<engine::ui::Button*, Action>>& pairs);
    // Runs the command "PlaySFX" with "id"; without a sound player only the registry warns.
    static void PlaySFX(const std::string& id);

    // The first component of t's object that is (or derives from, or implements) T.
    template <class T>
    static T* GetComponent(const engine::Component& t) {
        return t.object().GetComponent<T>();
    }
    // Matching components of t's object and all its descendants, depth first: the object's own,
    // then each child in child order with its whole subtree. Inactive children (and what lies
    // under them) are skipped, as the engine's typed query does.
    template <class T>
    static std::vector<T*> GetComponentsInChildren(const engine::Component& t) {
        std::vector<T*> result;
        AppendComponents<T>(t.transform(), result);
        return result;
    }
    template <class T>
    static void AppendComponents(const engine::Transform& t, std::vector<T*>& result) {
        for (T* c : t.object().GetComponents<T>()) result.push_back(c);
        for (const engine::Transform* child : t.children())
            for (T* c : child->object().template GetComponentsInChildren<T>()) result.push_back(c);
    }

    KUtils() = delete;
};

}  // namespace nx::corelib
