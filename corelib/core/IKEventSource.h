#pragma once
// Marks an object (a scene component) that owns an event dispatcher of its own (KEvent::Get).
namespace nx::corelib {

class IKEventSource {
public:
    virtual ~IKEventSource() = default;
};

}  // namespace nx::corelib
