#pragma once
// Alpha, interactability and raycast blocking for a whole subtree. Each multiplies or combines
// with the groups above it, unless ignoreParentGroups cuts the chain here. A group that does not
// block raycasts lets pointer hits pass through its elements to what lies below.
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class CanvasGroup : public UiBehaviour {
    ENGINE_TYPE(CanvasGroup, UiBehaviour, "engine.ui.CanvasGroup")
public:
    static void Reflect(TypeBuilder<CanvasGroup>& t) {
        t.Field("alpha", &CanvasGroup::_alpha)
            .Field("interactable", &CanvasGroup::_interactable)
            .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
    }
    float alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a < 0.f ? 0.f : (a > 1.f ? 1.f : a); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { _ignoreParentGroups = on; }

private:
    float _alpha = 1.f;  // [Limit: 0..1]
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine::ui
