#pragma once
// Marks a generated view.

namespace Halvern::UIv2 {

class IAssignable {
public:
    virtual ~IAssignable() = default;
};

}  // namespace Halvern::UIv2
