/*
 * Carries one view on one layer through its life: built on the first Show, hidden and shown again,
 * then destroyed. Show and Hide keep isVisible, the layer's stack and the object's active state in
 * step, and wrap each change in a before and an after callback. TriggerCallback makes this context
 * the current one while a callback runs. Methods that run callbacks or drop list entries first
 * take a shared_ptr to themselves, so a context must be owned by a shared_ptr before they are
 * called.
 */
#include "corelib/view/KViewContext.h"

#include <exception>

#include "corelib/core/KEventExtension.h"
#include "corelib/view/IKViewInit.h"
#include "corelib/view/IKViewTransition.h"
#include "corelib/view/KView.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace nx::corelib {

namespace {

// Returns the first matching component that is not being destroyed. If a view has two components
// with the same interface, only the first is called.
template <class I>
engine::Component* FindInterface(const engine::Object& o) {
    for (const auto& c : o.components())
        if (dynamic_cast<I*>(c.get()) && !c->IsDestroying()) return c.get();
    return nullptr;
}

}  // namespace

KViewContext::KViewContext(KView& owner, KViewLayer& l, KViewInfo& i, std::any data)
    : kView(&owner), layer(&l), info(&i), viewData(std::move(data)) {}

const std::string& KViewContext::viewId() const { return info->viewId; }
const std::string& KViewContext::layerId() const { return layer->id; }

std::string KViewContext::ToString() const {
    const KView* owner = kView.Get();
    return "KViewContext [layerId:" + layer->id + " viewId:" + info->viewId + " KViewId: " +
           (owner ? owner->kViewId : std::string()) + "]";
}

void KViewContext::CreateView() {
    KView* owner = kView.Get();
    engine::World& world = owner->object().world();
    engine::Transform* parent = layer->parent.Get();
    engine::Object& container =
        world.CreateObject("[Container] " + info->viewId, parent ? parent->object().scene() : owner->object().scene());
    auto& rect = container.UseTransform<engine::ui::RectTransform>();
    if (parent) rect.SetParent(parent, false);
    // Anchors at opposite corners with no extra size make the container fill its parent and follow
    // it when it is resized.
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetSizeDelta({0.f, 0.f});
    holder.Reset(&rect);
    // Set before the template is checked, so a view without one gets a single container and one
    // error, and later shows do not build again.
    _created = true;

    const engine::Object* tmpl = info->viewTemplate.Get();
    if (!tmpl) {
        engine::Log::Error("View " + info->viewId + " has no template: nothing to show");
        return;
    }
    engine::Object& view = world.Instantiate(*tmpl, &rect, false);
    view.SetName(info->viewId);
    view.SetActive(true);
    viewGO.Reset(&view);
    // Init runs during the build, ahead of the first OnBeforeShow, so a component can rely on its
    // context in every transition callback.
    if (auto* init = FindInterface<IKViewInit>(view)) dynamic_cast<IKViewInit*>(init)->Init(shared_from_this());
    viewTrans.Reset(FindInterface<IKViewTransition>(view));
    anim.Reset(view.GetComponent<engine::Animation>());
}

void KViewContext::Show() {
    // Kept alive through the callbacks, which may free it from every list.
    const auto self = shared_from_this();
    // On a layer that does not stack, the last view goes before this one is built or told
    // anything. The call skips the allowEmpty check because a view is about to take its place.
    if (!layer->allowStack) layer->HideLast();
    if (!_created) CreateView();
    // On a reused view this runs while its object is still inactive; on the first show CreateView
    // has already activated it.
    TriggerCallback([](IKViewTransition& t) { t.OnBeforeShow(); });
    if (engine::Animation* a = anim.Get()) a->Play();
    isVisible = true;
    if (engine::Object* go = viewGO.Get()) go->SetActive(true);
    layer->stack.push_back(self);
    if (layer->allowStack) BringToTop();
    // Sent once the view is on the stack and active, so listeners see the layer in its new state.
    if (KView* owner = kView.Get()) KEventExtension::Dispatch(*owner, KView::EVENT_SHOW, layer->id, info->viewId);
    TriggerCallback([](IKViewTransition& t) { t.OnAfterShow(); });
}

void KViewContext::Hide() {
    const auto self = shared_from_this();
    TriggerCallback([](IKViewTransition& t) { t.OnBeforeHide(); });
    isVisible = false;
    // The data is released here, so OnBeforeHide is the last callback that can read it;
    // OnAfterHide finds it empty. The context stays in listContexts, ready to be shown again.
    viewData.reset();
    std::erase(layer->stack, self);
    if (engine::Object* go = viewGO.Get()) go->SetActive(false);
    TriggerCallback([](IKViewTransition& t) { t.OnAfterHide(); });
}

void KViewContext::BringToTop() {
    if (auto* h = holder.Get()) h->SetAsLastSibling();
}

// Pass false when the caller is walking listContexts and erases the entry itself, as FreeUpRam
// does.
void KViewContext::DestroyView(bool removeFromKView) {
    const auto self = shared_from_this();
    // A view still showing is taken off its layer directly, without the hide callbacks.
    if (isVisible) {
        engine::Log::Warning("Deleting a visible view?");
        isVisible = false;
        viewData.reset();
        std::erase(layer->stack, self);
    }
    if (removeFromKView)
        if (KView* owner = kView.Get()) std::erase(owner->listContexts, self);
    if (engine::Object* go = viewGO.Get()) go->world().Destroy(*go);
    if (auto* h = holder.Get()) h->object().world().Destroy(h->object());
    viewGO.Reset();
    holder.Reset();
    viewTrans.Reset();
    anim.Reset();
}

// Does nothing, and leaves the current context alone, when the view has no transition component or
// it has been destroyed.
void KViewContext::TriggerCallback(const std::function<void(IKViewTransition&)>& action) {
    if (!action) return;
    auto* trans = dynamic_cast<IKViewTransition*>(viewTrans.Get());
    if (!trans) return;
    const auto self = shared_from_this();
    KView::PushContext(self);
    // Exceptions end here as warnings, so the context is still popped and the show or hide in
    // progress runs to its end.
    try {
        action(*trans);
    } catch (const std::exception& e) {
        engine::Log::Warning(e.what());
    } catch (...) {
        engine::Log::Warning("unknown exception in a view callback");
    }
    KView::PopContext(self);
}

}  // namespace nx::corelib
