/*
 * Composes poses along a parent chain: only local position, rotation and scale are stored, and
 * world values are recomputed on each query by recursing through the parents. World setters
 * convert into the parent's space, store the local result and bump the version. Hierarchy edits
 * keep two links in step: the child's parent pointer and the ordered list that holds the child,
 * which is the parent's children or, for a root, its scene's roots.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

void Transform::Reflect(TypeBuilder<Transform>& t) {
    t.Field("localPosition", &Transform::_localPosition)
        .Field("localRotation", &Transform::_localRotation)
        .Field("localScale", &Transform::_localScale);
}

glm::vec3 Transform::localEulerAngles() const { return Mathf::ToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Mathf::Euler(degrees)); }

glm::mat4 Transform::localToWorldMatrix() const {
    // Applied right to left: scale, then rotate, then translate. With scale 2, no rotation and
    // position (5,0,0), the local point (1,0,0) lands at (7,0,0).
    glm::mat4 local = glm::translate(glm::mat4(1.f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.f), _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
    // A transform's own rotation and scale don't move its origin, so the parent's matrix is
    // enough.
    return _parent ? glm::vec3(_parent->localToWorldMatrix() * glm::vec4(_localPosition, 1.f)) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& p) {
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    Changed();
}

glm::quat Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(const glm::quat& q) {
    // Takes the parent's share out of q: under a parent turned 90 degrees about Y, asking for 120
    // stores 30. Normalizing keeps rounding errors from building up.
    _localRotation = glm::normalize(_parent ? glm::inverse(_parent->rotation()) * q : q);
    Changed();
}

glm::vec3 Transform::eulerAngles() const { return Mathf::ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Mathf::Euler(degrees)); }

// Multiplies per axis and ignores rotations, so it is exact only while no rotated child sits under
// a non-uniform scale.
glm::vec3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.f));
}

glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    // w = 0 drops the translation but keeps scale, whereas TransformDirection only rotates.
    return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.f));
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    glm::quat r = Mathf::Euler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the transform's own
    // axes.
    if (worldSpace) SetRotation(r * rotation());
    else SetLocalRotation(_localRotation * r);
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    glm::vec3 dir = worldPoint - position();
    // A target closer than 1e-6 units gives no usable direction to normalize, so the rotation is
    // left alone.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(Mathf::LookRotation(glm::normalize(dir), worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds: " + std::to_string(index) + " of " + std::to_string(childCount()));
        return nullptr;
    }
    return _children[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty steps are skipped, so "/a//b" finds the same child as "a/b", and an empty path
        // returns this transform.
        if (step.empty()) continue;
        const Transform* next = nullptr;
        for (auto* c : t->_children) {
            // Among children of the same name, the first in sibling order wins.
            if (c->object().name() == step) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

std::vector<Transform*>* Transform::SiblingList() const { return _parent ? &_parent->_children : nullptr; }

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto& list = _parent->_children;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    if (Scene* s = object().scene()) {
        auto& roots = s->_roots;
        return static_cast<int>(std::find(roots.begin(), roots.end(), &object()) - roots.begin());
    }
    return 0;
}

namespace {
template <class T>
void MoveWithin(std::vector<T>& list, T item, int index) {
    // The index counts positions after the item is taken out: moving A to 1 in [A, B, C] gives [B,
    // A, C].
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (_parent) MoveWithin(_parent->_children, this, index);
    else if (Scene* s = object().scene()) MoveWithin(s->_roots, &object(), index);
}

// Relies on MoveWithin clamping the oversized index to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // IsChildOf also counts the transform itself, so parenting to itself is refused here too.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: '" + object().name() + "' cannot become a child of its own descendant '" +
                   parent->object().name() + "'");
        return;
    }
    Object& self = object();
    // The world pose has to be read before _parent changes, since these getters walk the old
    // chain.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    Scene* oldScene = self._scene;

    if (_parent) {
        auto& list = _parent->_children;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    } else if (oldScene) {
        auto& roots = oldScene->_roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &self), roots.end());
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
    } else if (oldScene) {
        oldScene->_roots.push_back(&self);
    }
    if (worldPositionStays) {
        // These setters convert through the new _parent, so the links must already be switched.
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.f);
        // A zero parent scale cannot be divided out, so the world scale is stored as it is.
        // Otherwise world 6 under parent 2 gives local 3.
        auto safeDiv = [](float a, float b) { return b == 0.f ? a : a / b; };
        _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    Changed();
    // Told last, once the parent pointer, both lists and the pose are settled.
    self.world().Reparented(self, oldScene);
}

void Transform::DetachChildren() {
    // SetParent erases each child from _children, which would invalidate a loop running over the
    // list itself.
    auto copy = _children;
    for (auto* c : copy) c->SetParent(nullptr, true);
}

std::string Transform::Path() const {
    std::string path = object().name();
    for (const Transform* t = _parent; t; t = t->_parent) path = t->object().name() + "/" + path;
    return path;
}

// Summing up the chain lets an ancestor's move show here without the ancestor having to visit its
// descendants.
std::uint64_t Transform::Version() const { return _version + (_parent ? _parent->Version() : 0); }

}  // namespace engine
