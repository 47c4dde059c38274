#pragma once
// A component on a view object that is told, once, the context it was created for.
#include <memory>

namespace nx::corelib {

class KViewContext;

class IKViewInit {
public:
    virtual ~IKViewInit() = default;
    virtual void Init(const std::shared_ptr<KViewContext>& context) = 0;
};

}  // namespace nx::corelib
