/*
 * Numbers objects from 1 and nulls their shared handle, which may outlive them.
 */
#include "engine/core/Tracked.h"

namespace engine {
namespace {
std::atomic<int> g_nextId{1};
}

Tracked::Tracked() : _handle(std::make_shared<TrackedHandle>()), _id(g_nextId.fetch_add(1)) {
    _handle->ptr = this;
}

Tracked::~Tracked() { _handle->ptr = nullptr; }

}  // namespace engine
