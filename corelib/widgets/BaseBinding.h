#pragma once
// One thing a progress widget drives with its value (0 to 1).
namespace nx::corelib {

class BaseBinding {
public:
    virtual ~BaseBinding() = default;
    virtual void Refresh(float p) {}
};

}  // namespace nx::corelib
