#pragma once
// One pool: every copy ever made for it, idle or handed out. A copy is handed out from the
// moment GetObject returns it until it is given back (ReturnObject), whatever its activation.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace hospital {

class Pool {
public:
    void AddToPool(engine::Object* obj) {
        Objects.emplace_back(obj);
        _inUse.push_back(false);
    }
    bool IsInUse(std::size_t i) const { return i < _inUse.size() && _inUse[i]; }
    void SetInUse(std::size_t i, bool on) {
        if (i < _inUse.size()) _inUse[i] = on;
    }
    // Position of an object in Objects, or -1.
    int IndexOf(const engine::Object* obj) const {
        for (std::size_t i = 0; i < Objects.size(); ++i)
            if (Objects[i].Get() == obj) return static_cast<int>(i);
        return -1;
    }

    std::string PoolID;
    std::vector<engine::Ref<engine::Object>> Objects;

private:
    std::vector<bool> _inUse;  // parallel to Objects
};

}  // namespace hospital
