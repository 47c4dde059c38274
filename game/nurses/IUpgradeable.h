#pragma once
// Something whose walking speed follows an upgrade level.
namespace hospital {

class IUpgradeable {
public:
    virtual ~IUpgradeable() = default;
    virtual void UpgradeMoveSpeed(int level) = 0;
};

}  // namespace hospital
