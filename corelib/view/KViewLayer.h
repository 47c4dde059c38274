#pragma once
// A UI parent with stacking rules. Its stack holds the visible contexts in showing order (last on
// top). allowEmpty lets HideLayer and HideLastView leave it without a visible view; allowStack
// keeps earlier views visible under a new one (else showing a view hides the top one first);
// allowDuplicated lets a second instance of a visible view be made.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace nx::corelib {

class KViewContext;

struct KViewLayer {
    std::string id;
    engine::Ref<engine::Transform> parent;
    bool allowEmpty = false;
    bool allowStack = false;
    bool allowDuplicated = false;

    std::vector<std::shared_ptr<KViewContext>> stack;
    int index = 0;  // position in viewLayers; set when the KView wakes

    // False when the index lies outside the stack; HideAll ignores allowEmpty.
    bool HideAt(int stackIndex);
    bool HideLast();
    void HideAll();

    static void Reflect(engine::TypeBuilder<KViewLayer>& t) {
        t.Field("id", &KViewLayer::id)
            .Field("parent", &KViewLayer::parent)
            .Field("allowEmpty", &KViewLayer::allowEmpty)
            .Field("allowStack", &KViewLayer::allowStack)
            .Field("allowDuplicated", &KViewLayer::allowDuplicated);
    }
};

}  // namespace nx::corelib
