#pragma once
// Implemented by items that want to hear from their pool. The pool sets OwnPool to itself when it
// makes the item and back to null when it gives the item up.
namespace Halvern {

class IPoolBase;

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void SetOwnPool(IPoolBase* pool) = 0;
    virtual IPoolBase* OwnPool() const = 0;
    virtual void OnGenerate() = 0;
    virtual void OnGet() = 0;
    virtual void OnReturn() = 0;
    virtual void OnTerminate() = 0;
};

}  // namespace Halvern
