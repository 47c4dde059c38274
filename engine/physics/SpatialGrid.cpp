/*
 * Maps bounds to a block of grid cells and keeps ids in the lists of those cells, or in one shared
 * list when the block is too big. Callers get a Range from RangeOf and pass it to Insert; Erase
 * must be given that same Range, or ids stay behind in cells it does not visit.
 */
#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

SpatialGrid::Range SpatialGrid::RangeOf(const Bounds& b) const {
    Range r;
    glm::vec3 lo = b.min(), hi = b.max();
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(lo[i]) || !std::isfinite(hi[i])) {
            // Cells 0 to 0 keep the range valid, so Insert and Erase still handle the id through
            // the oversized list.
            r.oversized = true;
            r.lo = glm::ivec3(0);
            r.hi = glm::ivec3(0);
            return r;
        }
        // Clamp so the packed key cannot wrap around for far-away or huge bounds.
        r.lo[i] = static_cast<int>(std::clamp(std::floor(lo[i] / _cellSize), -1048000.f, 1048000.f));
        r.hi[i] = static_cast<int>(std::clamp(std::floor(hi[i] / _cellSize), -1048000.f, 1048000.f));
    }
    // With 4-unit cells, bounds from 0 to 10 on each axis cover cells 0 to 2, so 27 in all. The
    // limit of 512 equals a block of 8 by 8 by 8.
    long long count = 1;
    for (int i = 0; i < 3; ++i) count *= static_cast<long long>(r.hi[i] - r.lo[i] + 1);
    r.oversized = count > kMaxCells;
    return r;
}

void SpatialGrid::Insert(int id, const Range& r) {
    if (!r.valid()) return;
    if (r.oversized) {
        _oversized.push_back(id);
        return;
    }
    for (int x = r.lo.x; x <= r.hi.x; ++x)
        for (int y = r.lo.y; y <= r.hi.y; ++y)
            for (int z = r.lo.z; z <= r.hi.z; ++z) _cells[Key(x, y, z)].push_back(id);
}

void SpatialGrid::Erase(int id, const Range& r) {
    if (!r.valid()) return;
    auto drop = [id](std::vector<int>& ids) {
        auto it = std::find(ids.begin(), ids.end(), id);
        if (it != ids.end()) ids.erase(it);
    };
    if (r.oversized) {
        drop(_oversized);
        return;
    }
    for (int x = r.lo.x; x <= r.hi.x; ++x)
        for (int y = r.lo.y; y <= r.hi.y; ++y)
            for (int z = r.lo.z; z <= r.hi.z; ++z) {
                auto it = _cells.find(Key(x, y, z));
                if (it == _cells.end()) continue;
                drop(it->second);  // empty cells stay: moving bodies come back to them
            }
}

}  // namespace engine
