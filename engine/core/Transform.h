#pragma once
// Position, rotation and scale relative to a parent, and the ordered children.
// Coordinates are left-handed, Y up: forward is +Z, right is +X.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class Transform : public Component {
    ENGINE_TYPE(Transform, Component, "engine.Transform")
public:
    static void Reflect(TypeBuilder<Transform>& t);

    glm::vec3 localPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p) { _localPosition = p; Changed(); }
    glm::quat localRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& q) { _localRotation = glm::normalize(q); Changed(); }
    glm::vec3 localScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s) { _localScale = s; Changed(); }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
    glm::vec3 TransformVector(const glm::vec3& v) const;

    void Translate(const glm::vec3& delta, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0)) {
        LookAt(target.position(), worldUp);
    }

    Transform* parent() const { return _parent; }
    // Keeps the world pose by default; false keeps the local values.
    // Refused (with a log line) when it would make an object its own ancestor.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    // "a/b/c": a path of child names below this transform; nullptr when any step is missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    // "Root/Child/Leaf" from the scene root down.
    std::string Path() const;

    // Bumps whenever this transform or an ancestor moves (for caches in other systems).
    std::uint64_t Version() const;

private:
    friend class Object;
    friend class World;
    void Changed() { ++_version; }
    std::vector<Transform*>* SiblingList() const;

    glm::vec3 _localPosition{0.f};
    glm::quat _localRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 _localScale{1.f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::uint64_t _version = 0;
};

}  // namespace engine
