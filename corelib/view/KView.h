#pragma once
// The view stack: shows and hides UI screens ("views") on named layers. The component holds the
// designer's catalogue of layers, views (each a template) and aliases (one view id per layer, to
// switch several layers at once). A view is made on first show under a stretched container on
// its layer and reused, hidden, afterwards; CleanUp (FreeUpRam) destroys the hidden ones.
//
// One KView may be the default instance (useAsDefault; the first that wakes); the static
// entry points act on it and, without one, warn "KView's default instance not found!" and do
// nothing. A destroyed default instance is forgotten at once. Misuse warns with a fixed text and
// changes nothing. The views' callbacks run with KView::currentContext() set to their context.
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corelib/core/IKEventSource.h"
#include "corelib/view/KViewAlias.h"
#include "corelib/view/KViewContext.h"
#include "corelib/view/KViewInfo.h"
#include "corelib/view/KViewLayer.h"
#include "engine/core/Behaviour.h"

namespace nx::corelib {

class KView : public engine::Behaviour, public IKEventSource {
    ENGINE_TYPE(KView, engine::Behaviour, "nx.corelib.KView")
public:
    static constexpr const char* MAIN_LAYER = "MAIN";
    static constexpr const char* POPUP_LAYER = "POPUP";
    static constexpr const char* SYSTEM_LAYER = "SYSTEM";
    static constexpr const char* EVENT_SHOW = "KView.Show";

    static void Reflect(engine::TypeBuilder<KView>& t);

    std::string kViewId;
    bool useAsDefault = false;
    std::string initViewId;
    std::vector<KViewLayer> viewLayers;
    std::vector<KViewInfo> viewInfos;
    std::vector<KViewAlias> aliases;
    std::vector<std::shared_ptr<KViewContext>> listContexts;  // creation order

    // ---- On the default instance ----
    static bool HasDefaultInstance();
    static KView* defaultInstance();
    static void Goto(const std::string& viewId, std::any viewData = {},
                     const std::optional<std::string>& layer = std::nullopt);
    static void ShowPopup(const std::string& popupId, std::any viewData = {}, bool stack = false);
    static void HidePopup();
    static void CleanUp();

    static KView* GetKViewById(const std::string& kViewId);
    static std::shared_ptr<KViewContext> currentContext();
    static void PushContext(const std::shared_ptr<KViewContext>& ctx);
    static void PopContext(const std::shared_ptr<KViewContext>& ctx);

    // ---- On this instance ----
    // With a layer id: that layer only, aliases not consulted. Without: an alias (which wins over
    // a view of the same name) switches every layer, a view shows on its own layer.
    void ShowView(const std::string& viewIdOrAlias, std::any viewData = {},
                  const std::optional<std::string>& layerId = std::nullopt);
    void ShowViewOnLayer(KViewLayer* layer, const std::string& viewId, std::any viewData);
    bool GetView(const std::string& viewId, KViewInfo*& info);
    bool GetLayer(const std::string& layerId, KViewLayer*& layer);
    bool GetAlias(const std::string& alias, std::vector<std::string>& ids);
    void HideLayer(const std::string& layerId);
    void HideLastView(const std::string& layerId);
    void FreeUpRam();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::map<std::string, std::vector<std::string>> _aliasCache;
};

}  // namespace nx::corelib
