#pragma once
// The broad phase: a uniform grid of cubic cells, hashed, holding ids by the cells their bounds
// cover. A floor of a few hundred colliders needs nothing cleverer. Bounds that would cover too
// many cells (a floor slab) go to one list that every query visits.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Bounds.h"

namespace engine {

class SpatialGrid {
public:
    struct Range {
        glm::ivec3 lo{0}, hi{-1};
        bool oversized = false;
        bool valid() const { return hi.x >= lo.x; }
        friend bool operator==(const Range&, const Range&) = default;
    };

    explicit SpatialGrid(float cellSize = 4.f) : _cellSize(cellSize) {}

    Range RangeOf(const Bounds& b) const;
    void Insert(int id, const Range& r);
    void Erase(int id, const Range& r);

    // Calls visit(id) for every id in the cells that b touches; an id may come more than once.
    template <class F>
    void Query(const Bounds& b, F&& visit) const {
        for (int id : _oversized) visit(id);
        Range r = RangeOf(b);
        if (!r.valid()) return;
        if (r.oversized) {
            for (auto& [key, ids] : _cells)
                for (int id : ids) visit(id);
            return;
        }
        for (int x = r.lo.x; x <= r.hi.x; ++x)
            for (int y = r.lo.y; y <= r.hi.y; ++y)
                for (int z = r.lo.z; z <= r.hi.z; ++z) {
                    auto it = _cells.find(Key(x, y, z));
                    if (it == _cells.end()) continue;
                    for (int id : it->second) visit(id);
                }
    }

private:
    static constexpr long long kMaxCells = 512;
    static std::uint64_t Key(int x, int y, int z) {
        auto part = [](int v) { return static_cast<std::uint64_t>(v + (1 << 20)) & 0x1FFFFFu; };
        return (part(x) << 42) | (part(y) << 21) | part(z);
    }

    float _cellSize;
    std::unordered_map<std::uint64_t, std::vector<int>> _cells;
    std::vector<int> _oversized;
};

}  // namespace engine
