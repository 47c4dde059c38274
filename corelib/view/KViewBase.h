#pragma once
// Base of a view's own component: keeps the context it was made for; every callback is empty.
#include <memory>

#include "corelib/view/IKViewInit.h"
#include "corelib/view/IKViewTransition.h"
#include "engine/core/Behaviour.h"

namespace nx::corelib {

class KViewBase : public engine::Behaviour, public IKViewInit, public IKViewTransition {
    ENGINE_TYPE(KViewBase, engine::Behaviour, "nx.corelib.KViewBase")
public:
    void Init(const std::shared_ptr<KViewContext>& context) override { _context = context; }
    void OnBeforeShow() override {}
    void OnAfterShow() override {}
    void OnBeforeHide() override {}
    void OnAfterHide() override {}

    KViewContext* context() const { return _context.get(); }

protected:
    std::shared_ptr<KViewContext> _context;
};

}  // namespace nx::corelib
