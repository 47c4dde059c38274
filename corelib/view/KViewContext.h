#pragma once
// One instance of a view on a layer: its container, the view object made from the template on
// first show (kept, hidden, for reuse), the data handed to it and its callbacks.
//
// Show, first time: the container "[Container] <viewId>" is made stretched over the layer's
// parent and the template copied into it; then OnBeforeShow, the default animation, visible and
// on the layer's stack (and drawn on top when the layer stacks), the event "KView.Show" (layer
// id, view id) on the owner's dispatcher, OnAfterShow. Hide runs OnBeforeHide, takes it off the
// stack, deactivates the view object, then OnAfterHide. A callback that throws is logged as a
// warning and the step goes on.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace nx::corelib {

class IKViewTransition;
class KView;
struct KViewInfo;
struct KViewLayer;

class KViewContext : public std::enable_shared_from_this<KViewContext> {
public:
    KViewContext(KView& owner, KViewLayer& layer, KViewInfo& info, std::any viewData);

    void Show();
    void Hide();
    void RefreshViewData(std::any data) { viewData = std::move(data); }
    void BringToTop();
    void DestroyView(bool removeFromKView);
    void TriggerCallback(const std::function<void(IKViewTransition&)>& action);

    std::string ToString() const;
    const std::string& viewId() const;
    const std::string& layerId() const;

    engine::Ref<KView> kView;
    KViewLayer* layer = nullptr;
    KViewInfo* info = nullptr;
    std::any viewData;
    bool isVisible = true;
    engine::Ref<engine::ui::RectTransform> holder;
    engine::Ref<engine::Object> viewGO;
    engine::Ref<engine::Component> viewTrans;  // the view's IKViewTransition component
    engine::Ref<engine::Animation> anim;

private:
    void CreateView();
    bool _created = false;
};

}  // namespace nx::corelib
