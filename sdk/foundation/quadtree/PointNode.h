#pragma once
// One cell of a point quadtree. The cells are built whole with the tree: a cell above the depth
// limit has four children (left-bottom, right-bottom, left-top, right-top), a cell at the limit is
// a leaf and holds targets at 2D points. Bounds are closed on all sides; a point on a border
// shared by two children belongs to the earlier child. Targets are told apart by identity
// (equality of T; for pointers, the address), never by hash.
#include <algorithm>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Log.h"

namespace Halvern::Util::Quadtree {

template <class T>
class PointNode {
public:
    static constexpr int CHILD_NODE_SIZE = 4;

    struct Data {
        T Target;
        glm::vec2 Pos;
    };

    PointNode(const glm::vec2& center, const glm::vec2& size, int depth, int depthLimit)
        : Center(center), Size(size.x, size.y, 0.f), _depthSelf(depth), _depthLimit(depthLimit) {
        _boundLeftBottom = center - size * 0.5f;
        _boundRightTop = center + size * 0.5f;
        CreateChildNodes();
    }

    glm::vec2 Center;
    glm::vec3 Size;

    bool IsLastDepth() const { return _depthSelf == _depthLimit; }
    int Depth() const { return _depthSelf; }
    int DepthLimit() const { return _depthLimit; }
    const glm::vec2& BoundLeftBottom() const { return _boundLeftBottom; }
    const glm::vec2& BoundRightTop() const { return _boundRightTop; }
    const std::vector<Data>& DataSet() const { return _dataSet; }
    const std::vector<std::unique_ptr<PointNode>>& ChildNodes() const { return _childNodes; }

    bool InBound(const glm::vec2& p) const {
        return _boundLeftBottom.x <= p.x && p.x <= _boundRightTop.x && _boundLeftBottom.y <= p.y &&
               p.y <= _boundRightTop.y;
    }

    // The leaf that holds the position (this cell when it is a leaf, whatever the position), or
    // nullptr when no child holds it.
    PointNode* FindLeaf(const glm::vec2& p) {
        PointNode* node = this;
        while (!node->IsLastDepth()) {
            PointNode* next = nullptr;
            for (auto& child : node->_childNodes)
                if (child->InBound(p)) {
                    next = child.get();
                    break;
                }
            if (!next) return nullptr;
            node = next;
        }
        return node;
    }

    // Stores t at p in the leaf holding p, replacing t's entry there. False (with an error line)
    // when no leaf holds p.
    bool Add(const T& t, const glm::vec2& p) {
        PointNode* leaf = FindLeaf(p);
        if (!leaf) {
            std::ostringstream text;
            text << "[Halvern.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: (" << p.x << ", " << p.y << ")";
            engine::Log::Error(text.str());
            return false;
        }
        leaf->Put(t, p);
        return true;
    }

    // Removes t from every leaf under this cell.
    void Remove(const T& t) {
        if (IsLastDepth()) {
            Take(t);
            return;
        }
        for (auto& child : _childNodes) child->Remove(t);
    }

    // Empties every leaf; the cells stay, so the tree is usable afterwards.
    void Clear() {
        _dataSet.clear();
        for (auto& child : _childNodes) child->Clear();
    }

    // The nearest target of this leaf (ties: the one stored first); false for an empty leaf.
    bool TryGetNearestHere(const glm::vec2& p, T& value, float& bestSq) const {
        bool found = false;
        for (const Data& d : _dataSet) {
            const float dx = d.Pos.x - p.x, dy = d.Pos.y - p.y;
            const float sq = dx * dx + dy * dy;
            if (sq < bestSq) {
                bestSq = sq;
                value = d.Target;
                found = true;
            }
        }
        return found;
    }

    void CreateChildNodes() {
        if (_depthSelf >= _depthLimit) return;
        const glm::vec2 half(Size.x * 0.5f, Size.y * 0.5f);
        const glm::vec2 q(Size.x * 0.25f, Size.y * 0.25f);
        const glm::vec2 offsets[CHILD_NODE_SIZE] = {{-q.x, -q.y}, {q.x, -q.y}, {-q.x, q.y}, {q.x, q.y}};
        for (const auto& o : offsets)
            _childNodes.push_back(std::make_unique<PointNode>(Center + o, half, _depthSelf + 1, _depthLimit));
    }

    void Put(const T& t, const glm::vec2& p) {
        for (Data& d : _dataSet)
            if (d.Target == t) {
                d.Pos = p;
                return;
            }
        _dataSet.push_back(Data{t, p});
    }
    bool Take(const T& t) {
        auto it = std::find_if(_dataSet.begin(), _dataSet.end(), [&](const Data& d) { return d.Target == t; });
        if (it == _dataSet.end()) return false;
        _dataSet.erase(it);
        return true;
    }

private:
    int _depthSelf;
    int _depthLimit;
    glm::vec2 _boundLeftBottom{};
    glm::vec2 _boundRightTop{};
    std::vector<Data> _dataSet;
    std::vector<std::unique_ptr<PointNode>> _childNodes;
};

}  // namespace Halvern::Util::Quadtree
