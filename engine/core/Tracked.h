#pragma once
// Base of everything a Ref or a Delegate can point at: scene objects, components and assets.
// The shared handle outlives the object; its pointer is cleared the moment the object's
// destruction takes effect, which is what makes Ref and Delegate safe.
#include <atomic>
#include <memory>
#include <string>

namespace engine {

class Tracked;
struct TypeInfo;

struct TrackedHandle {
    Tracked* ptr = nullptr;
};

class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    // Unique for the process, increasing; never reused.
    int InstanceId() const { return _id; }
    const std::shared_ptr<TrackedHandle>& Handle() const { return _handle; }

    // True from Destroy() until the destruction takes effect at the end of the frame.
    bool IsDestroying() const { return _destroying; }

    // The registered type of the dynamic object, or nullptr for unregistered types.
    virtual const TypeInfo* Type() const { return nullptr; }

protected:
    // Clears the handle: from here on every Ref and Delegate reads this object as gone.
    void ReleaseHandle() { _handle->ptr = nullptr; }
    void MarkDestroying() { _destroying = true; }

private:
    friend class World;
    friend class Object;
    std::shared_ptr<TrackedHandle> _handle;
    int _id;
    bool _destroying = false;
    // Destroy was called on this thing itself, not only on an object above it.
    bool _destroyAsked = false;
};

// True when the pointer names a live tracked thing (not null, destruction not taken effect).
inline bool IsAlive(const Tracked* t) { return t && t->Handle()->ptr != nullptr; }

}  // namespace engine
