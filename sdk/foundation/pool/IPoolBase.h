#pragma once
// What an item reaches of its pool. An item that is not of the pool's type counts as none:
// Contains answers false, Return and Terminate do nothing.
namespace Halvern {

class IPoolObject;

class IPoolBase {
public:
    virtual ~IPoolBase() = default;
    virtual bool Contains(IPoolObject* item) const = 0;
    virtual void Return(IPoolObject* item) = 0;
    virtual void Terminate(IPoolObject* item) = 0;
};

}  // namespace Halvern
