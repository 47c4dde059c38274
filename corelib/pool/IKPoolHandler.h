#pragma once
// A component on a pooled copy that hears it being taken (OnGet) and given back (OnReturn).
// The pool never calls OnCreate or OnDestroy.
namespace nx::corelib {

class IKPoolHandler {
public:
    virtual ~IKPoolHandler() = default;
    virtual void OnGet() = 0;
    virtual void OnReturn() = 0;
    virtual void OnCreate() = 0;
    virtual void OnDestroy() = 0;
};

}  // namespace nx::corelib
