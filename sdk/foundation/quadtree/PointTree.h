#pragma once
// A fixed-depth quadtree of targets at 2D points: 2^(L-1) x 2^(L-1) leaves over its rectangle for
// a depth limit L (at least 1). Each target is stored once: adding a stored target again moves it.
// TryGetNearby answers the nearest stored target to a position inside the rectangle, looking into
// neighbouring leaves as long as a closer target may lie there; a position outside the rectangle
// answers false (with depth limit 1 the single leaf holds any position and answers for any).
// Clear empties the tree, which stays usable. T needs == and std::hash; targets are told apart by
// equality (pointers by address). Main loop only.
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "sdk/foundation/quadtree/PointNode.h"

namespace Halvern::Util::Quadtree {

template <class T>
class PointTree {
public:
    using Node = PointNode<T>;

    PointTree(const glm::vec2& center, const glm::vec2& size, int depthLimit)
        : _rootNode(center, size, 1, depthLimit < 1 ? 1 : depthLimit) {
        _side = 1 << (_rootNode.DepthLimit() - 1);
        _cell = glm::vec2(size.x / _side, size.y / _side);
        _grid.assign(static_cast<std::size_t>(_side) * _side, nullptr);
        Index(&_rootNode, 0, 0, _side);
    }

    // Moves t there when it is stored already. A position no leaf holds logs an error and
    // leaves the tree as it was.
    void Add(const T& t, const glm::vec2& position) {
        Node* leaf = _rootNode.FindLeaf(position);
        if (!leaf) {
            _rootNode.Add(t, position);  // reports the position
            return;
        }
        auto it = _where.find(t);
        if (it != _where.end() && it->second != leaf) it->second->Take(t);
        leaf->Put(t, position);
        _where[t] = leaf;
    }

    bool Remove(const T& t) {
        auto it = _where.find(t);
        if (it == _where.end()) return false;
        it->second->Take(t);
        _where.erase(it);
        return true;
    }

    void Clear() {
        _rootNode.Clear();
        _where.clear();
    }

    int Count() const { return static_cast<int>(_where.size()); }
    const Node& Root() const { return _rootNode; }

    bool TryGetNearby(const glm::vec2& position, T& value) {
        value = T{};
        float best = std::numeric_limits<float>::max();
        if (_side == 1) return _rootNode.TryGetNearestHere(position, value, best);
        Node* home = _rootNode.FindLeaf(position);
        if (!home) return false;
        int hx = 0, hy = 0;
        Locate(home, hx, hy);
        bool found = false;
        for (int r = 0; r < _side; ++r) {
            if (r > 0 && found) {
                // Every leaf outside the rings searched lies at least this far away.
                const float gap = Gap(position, hx, hy, r);
                if (gap >= 0 && gap * gap > best) break;
            }
            found |= Ring(position, hx, hy, r, value, best);
        }
        return found;
    }

private:
    void Index(Node* node, int x, int y, int span) {
        if (node->IsLastDepth()) {
            _grid[static_cast<std::size_t>(y) * _side + x] = node;
            return;
        }
        const int h = span / 2;
        const auto& c = node->ChildNodes();
        Index(c[0].get(), x, y, h);
        Index(c[1].get(), x + h, y, h);
        Index(c[2].get(), x, y + h, h);
        Index(c[3].get(), x + h, y + h, h);
    }

    void Locate(const Node* leaf, int& x, int& y) const {
        const glm::vec2 lb = _rootNode.BoundLeftBottom();
        x = static_cast<int>(std::lround((leaf->BoundLeftBottom().x - lb.x) / _cell.x));
        y = static_cast<int>(std::lround((leaf->BoundLeftBottom().y - lb.y) / _cell.y));
    }

    // Distance from p to the edge of the block of leaves within ring r - 1 of (hx, hy), clipped
    // to the tree: nothing outside that block is nearer.
    float Gap(const glm::vec2& p, int hx, int hy, int r) const {
        const glm::vec2 lb = _rootNode.BoundLeftBottom();
        float gap = std::numeric_limits<float>::max();
        if (hx - r + 1 > 0) gap = std::min(gap, p.x - (lb.x + (hx - r + 1) * _cell.x));
        if (hx + r < _side) gap = std::min(gap, lb.x + (hx + r) * _cell.x - p.x);
        if (hy - r + 1 > 0) gap = std::min(gap, p.y - (lb.y + (hy - r + 1) * _cell.y));
        if (hy + r < _side) gap = std::min(gap, lb.y + (hy + r) * _cell.y - p.y);
        return gap;
    }

    bool Ring(const glm::vec2& p, int hx, int hy, int r, T& value, float& best) const {
        bool found = false;
        auto visit = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= _side || y >= _side) return;
            found |= _grid[static_cast<std::size_t>(y) * _side + x]->TryGetNearestHere(p, value, best);
        };
        if (r == 0) {
            visit(hx, hy);
            return found;
        }
        for (int x = hx - r; x <= hx + r; ++x) {
            visit(x, hy - r);
            visit(x, hy + r);
        }
        for (int y = hy - r + 1; y <= hy + r - 1; ++y) {
            visit(hx - r, y);
            visit(hx + r, y);
        }
        return found;
    }

    Node _rootNode;
    int _side = 1;
    glm::vec2 _cell{};
    std::vector<Node*> _grid;  // leaves by column and row, from the left-bottom corner
    std::unordered_map<T, Node*> _where;
};

}  // namespace Halvern::Util::Quadtree
