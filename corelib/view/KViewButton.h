#pragma once
// Shows a view when its button is clicked (bind OnClick in the button's action list), after the
// "click" sound. With an empty kViewId it goes through the default instance; otherwise through
// the KView registered under kViewId. A kViewId that names no live KView logs one error and
// shows nothing.
#include <string>

#include "corelib/view/KView.h"
#include "engine/core/Behaviour.h"

namespace nx::corelib {

class KViewButton : public engine::Behaviour {
    ENGINE_TYPE(KViewButton, engine::Behaviour, "nx.corelib.KViewButton")
public:
    static void Reflect(engine::TypeBuilder<KViewButton>& t);

    std::string kViewId;
    std::string viewId;
    std::string layerId = KView::MAIN_LAYER;

    void OnClick();
    // Editor aid: copies the kViewId of the nearest KView above, unless that one is the default.
    void FindKView();

private:
    engine::Ref<KView> _kView;
};

}  // namespace nx::corelib
