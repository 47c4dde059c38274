#pragma once
// Declared for views that want to hear a change of their data; the view stack never calls it.
namespace nx::corelib {

class IKViewDataChange {
public:
    virtual ~IKViewDataChange() = default;
    virtual void OnViewDataChange() = 0;
};

}  // namespace nx::corelib
