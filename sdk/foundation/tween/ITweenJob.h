#pragma once
// The target of a tween: it writes the value for a ratio and the exact start and end values, and
// says when its target is gone (the tween then ends without writing).
namespace Halvern::TweenUtil {

class ITweenJob {
public:
    virtual ~ITweenJob() = default;
    virtual bool IsInvalid() const = 0;
    virtual void Set(float ratio) = 0;
    virtual void SetStart() = 0;
    virtual void SetEnd() = 0;
};

}  // namespace Halvern::TweenUtil
