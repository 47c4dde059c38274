#pragma once
// A component on a view object that hears its view being shown and hidden. While one of these
// runs, KView::currentContext() is the view's context.
namespace nx::corelib {

class IKViewTransition {
public:
    virtual ~IKViewTransition() = default;
    virtual void OnBeforeShow() = 0;
    virtual void OnAfterShow() = 0;
    virtual void OnBeforeHide() = 0;
    virtual void OnAfterHide() = 0;
};

}  // namespace nx::corelib
