/*
 * Resolves view, layer and alias names and decides whether a show reuses a context, refreshes its
 * data or makes a new one; KViewContext then does the showing. Static calls pass through the
 * default instance held in shared state, next to the registry of instances by id and the stack of
 * contexts whose callbacks are running. Awake numbers the catalogue and shows the initial view,
 * Start registers the id, and OnDestroy takes the instance out of all the shared state.
 */
#include "corelib/view/KView.h"

#include "corelib/util/KData.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace nx::corelib {

namespace {

struct KViewState {
    engine::Ref<KView> defaultInst;
    std::vector<std::shared_ptr<KViewContext>> contextStack;
    std::map<std::string, engine::Ref<KView>> kViewMap;
};

engine::Static<KViewState> g_state;
KViewState& TheState() { return g_state.Get(); }

// The static entry points come through here, so the warning for a missing instance is logged in
// one place. defaultInstance() reads the state directly and stays silent.
KView* Default() {
    KView* v = TheState().defaultInst.Get();
    if (!v) engine::Log::Warning("KView's default instance not found!");
    return v;
}

}  // namespace

void KView::Reflect(engine::TypeBuilder<KView>& t) {
    t.Field("kViewId", &KView::kViewId)
        .Field("useAsDefault", &KView::useAsDefault)
        .Field("initViewId", &KView::initViewId)
        .Field("viewLayers", &KView::viewLayers)
        .Field("viewInfos", &KView::viewInfos)
        .Field("aliases", &KView::aliases);
}

bool KView::HasDefaultInstance() { return Default() != nullptr; }
KView* KView::defaultInstance() { return TheState().defaultInst.Get(); }

void KView::Goto(const std::string& viewId, std::any viewData, const std::optional<std::string>& layer) {
    if (KView* v = Default()) v->ShowView(viewId, std::move(viewData), layer);
}

void KView::ShowPopup(const std::string& popupId, std::any viewData, bool stack) {
    KView* v = Default();
    if (!v) return;
    // Without stacking, the last popup is asked to go first. This passes through HideLastView, so
    // a popup layer with allowEmpty false keeps its only view at this step and warns.
    if (!stack) v->HideLastView(POPUP_LAYER);
    v->ShowView(popupId, std::move(viewData), std::string(POPUP_LAYER));
}

void KView::HidePopup() {
    if (KView* v = Default()) v->HideLayer(POPUP_LAYER);
}

void KView::CleanUp() {
    if (KView* v = Default()) v->FreeUpRam();
}

KView* KView::GetKViewById(const std::string& id) {
    auto& map = TheState().kViewMap;
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second.Get();
}

std::shared_ptr<KViewContext> KView::currentContext() {
    auto& stack = TheState().contextStack;
    return stack.empty() ? nullptr : stack.back();
}

void KView::PushContext(const std::shared_ptr<KViewContext>& ctx) {
    if (ctx && currentContext() == ctx) {
        engine::Log::Warning("Something wrong? Same context pushed twice?");
        return;
    }
    TheState().contextStack.push_back(ctx);
}

// Contexts leave in the reverse order of their pushes. Only the top one can be popped; for another
// one the stack stays as it was.
void KView::PopContext(const std::shared_ptr<KViewContext>& ctx) {
    if (!ctx || currentContext() != ctx) {
        engine::Log::Warning("Something wrong! Popping context out of order!");
        return;
    }
    TheState().contextStack.pop_back();
}

void KView::ShowView(const std::string& viewIdOrAlias, std::any viewData, const std::optional<std::string>& layerId) {
    if (layerId) {
        KViewLayer* layer = nullptr;
        if (!GetLayer(*layerId, layer)) return;
        ShowViewOnLayer(layer, viewIdOrAlias, std::move(viewData));
        return;
    }
    std::vector<std::string> ids;
    if (!aliases.empty() && GetAlias(viewIdOrAlias, ids)) {
        // Entry i belongs to layer i, and the shorter list ends the loop: {"home", "-"} over three
        // layers shows home on the first and leaves the other two alone. The data is copied, not
        // moved, because each layer's view needs its own.
        for (std::size_t i = 0; i < viewLayers.size() && i < ids.size(); ++i)
            ShowViewOnLayer(&viewLayers[i], ids[i], viewData);
        return;
    }
    KViewInfo* info = nullptr;
    if (!GetView(viewIdOrAlias, info)) return;
    // An index outside the layer list is passed on as a null layer, which ShowViewOnLayer answers
    // with a warning.
    if (info->layerIndex < 0 || info->layerIndex >= static_cast<int>(viewLayers.size())) {
        ShowViewOnLayer(nullptr, viewIdOrAlias, std::move(viewData));
        return;
    }
    ShowViewOnLayer(&viewLayers[static_cast<std::size_t>(info->layerIndex)], viewIdOrAlias, std::move(viewData));
}

void KView::ShowViewOnLayer(KViewLayer* layer, const std::string& viewId, std::any viewData) {
    if (!layer) {
        engine::Log::Warning("Layer should not be null!");
        return;
    }
    if (viewId == "-") return;
    // This goes straight to the layer, so an empty id clears it even where allowEmpty is false;
    // HideLayer is the call that checks that flag.
    if (viewId.empty()) {
        layer->HideAll();
        return;
    }
    // A snapshot: a show callback may add contexts.
    const auto contexts = listContexts;
    for (const auto& ctx : contexts) {
        if (ctx->layer->id != layer->id || ctx->viewId() != viewId) continue;
        // A hidden context is shown again with the new data, which saves building the view a
        // second time.
        if (!ctx->isVisible) {
            ctx->viewData = std::move(viewData);
            ctx->Show();
            return;
        }
        // The view is already up and may not appear twice, so only its data is replaced; no
        // callback tells it of the change. Where duplicates are allowed, the search goes on for a
        // hidden context and a new one is made if there is none.
        if (!layer->allowDuplicated) {
            ctx->viewData = std::move(viewData);
            return;
        }
    }
    KViewInfo* info = nullptr;
    if (!GetView(viewId, info)) return;
    // The context keeps pointers to these elements of viewLayers and viewInfos, so neither vector
    // may be resized or reordered while contexts exist.
    auto ctx = std::make_shared<KViewContext>(*this, *layer, *info, std::move(viewData));
    listContexts.push_back(ctx);
    ctx->Show();
}

bool KView::GetView(const std::string& viewId, KViewInfo*& info) {
    for (auto& v : viewInfos) {
        if (v.viewId == viewId) {
            info = &v;
            return true;
        }
    }
    engine::Log::Warning("View not found <" + viewId);
    info = nullptr;
    return false;
}

bool KView::GetLayer(const std::string& layerId, KViewLayer*& layer) {
    for (auto& l : viewLayers) {
        if (l.id == layerId) {
            layer = &l;
            return true;
        }
    }
    engine::Log::Warning("Layer not found <" + layerId);
    layer = nullptr;
    return false;
}

bool KView::GetAlias(const std::string& alias, std::vector<std::string>& ids) {
    // The map is rebuilt when its size differs from the alias list's, which covers the first call,
    // when it is still empty.
    if (aliases.size() != _aliasCache.size()) {
        KData::BuildMap(_aliasCache, aliases, [](const KViewAlias& a) { return std::pair(a.alias, a.layerViewIds); });
    }
    auto it = _aliasCache.find(alias);
    if (it == _aliasCache.end()) return false;
    ids = it->second;
    return true;
}

void KView::HideLayer(const std::string& layerId) {
    KViewLayer* layer = nullptr;
    if (!GetLayer(layerId, layer)) return;
    if (!layer->allowEmpty) {
        engine::Log::Warning("Can not hide layer " + layerId + ": allowEmpty == false!");
        return;
    }
    layer->HideAll();
}

void KView::HideLastView(const std::string& layerId) {
    KViewLayer* layer = nullptr;
    if (!GetLayer(layerId, layer)) return;
    // Where allowEmpty is false the only view must stay: a stack of two is passed to HideLast, a
    // stack of one just warns.
    if (layer->allowEmpty || layer->stack.size() != 1) {
        layer->HideLast();
        return;
    }
    engine::Log::Warning("Can not hide last View on layer: " + layerId + ": allowEmpty == false!");
}

void KView::FreeUpRam() {
    // Walking backwards keeps the indexes still to visit valid after an erase. DestroyView gets
    // false because this loop removes the list entry itself, and the local shared_ptr keeps the
    // context alive until the pass ends.
    for (int i = static_cast<int>(listContexts.size()) - 1; i >= 0; --i) {
        const auto ctx = listContexts[static_cast<std::size_t>(i)];
        if (ctx->isVisible) continue;
        ctx->DestroyView(false);
        listContexts.erase(listContexts.begin() + i);
    }
}

void KView::Awake() {
    KViewState& s = TheState();
    if (useAsDefault) {
        if (!s.defaultInst) {
            s.defaultInst.Reset(this);
            object().world().DontDestroyOnLoad(object());
        } else {
            // Clearing the flag makes this an ordinary instance, so KViewButton::FindKView will
            // copy its kViewId instead of skipping it.
            useAsDefault = false;
            engine::Log::Warning("Multiple KView instances enabled <useAsDefault>!");
        }
    }
    for (std::size_t i = 0; i < viewLayers.size(); ++i) viewLayers[i].index = static_cast<int>(i);
    for (std::size_t i = 0; i < viewInfos.size(); ++i) viewInfos[i].index = static_cast<int>(i);
    // This has to come after the default instance is set and the indexes are filled in, since the
    // view's callbacks may already use the static entry points.
    if (!initViewId.empty()) ShowView(initViewId);
}

void KView::Start() {
    if (kViewId.empty()) return;
    auto& map = TheState().kViewMap;
    auto it = map.find(kViewId);
    // An entry whose KView is gone counts as free and is taken over below; a live one keeps the
    // id. GetKViewById cannot find this instance before Start has run.
    if (it != map.end() && it->second) {
        engine::Log::Warning("Duplicated kViewId: " + kViewId);
        return;
    }
    map[kViewId].Reset(this);
}

void KView::OnDestroy() {
    KViewState& s = TheState();
    if (!kViewId.empty()) {
        auto it = s.kViewMap.find(kViewId);
        // The identity check matters for an instance refused as a duplicate: its end must not
        // remove the entry of the one that holds the id.
        if (it != s.kViewMap.end() && it->second.Get() == this) s.kViewMap.erase(it);
    }
    if (s.defaultInst.Get() == this) s.defaultInst.Reset();
    // Contexts point into this instance's layers and catalogue.
    std::erase_if(s.contextStack, [this](const std::shared_ptr<KViewContext>& c) { return c && c->kView.Get() == this; });
    // The contexts are dropped without Hide, so no hide callbacks run here.
    for (auto& layer : viewLayers) layer.stack.clear();
    listContexts.clear();
}

}  // namespace nx::corelib
