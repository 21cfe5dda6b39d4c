#pragma once
// Transform: the position, rotation and scale of a GameObject and its place in the hierarchy.
//
// Contract:
// - Every GameObject owns exactly one Transform for its whole life; it is not a component.
// - Children are owned by their parent (through this transform), roots by the Scene. Child order
//   is the hierarchy order followed by searches (Find, GetComponentInChildren) and by drawing.
// - Local values are relative to the parent; world values are derived from the chain. The world
//   matrix is cached: a change to a transform marks its subtree dirty (stopping at parts already
//   dirty), and world values are recomputed on the next read, so deep hierarchies stay cheap.
// - Left-handed, y up, z forward: Right() = Rotation() * (1,0,0), Up() = Rotation() * (0,1,0),
//   Forward() = Rotation() * (0,0,1). Euler angles are in degrees in Engine::Quaternion's order.
// - A non-uniform scale under a rotated parent cannot always be expressed as a local position,
//   rotation and scale: SetParent(p, true) keeps world position and rotation exactly and the scale
//   as closely as the new parent allows.
// - ChangeVersion() moves forward every time the world matrix is recomputed, i.e. after any
//   change to this transform or an ancestor; renderers compare it with the value seen last.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"

namespace Engine {

class GameObject;
class Scene;

enum class Space { World, Self };

class Transform {
public:
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return _gameObject; }

    // Local values (relative to the parent).
    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale);
    glm::vec3 LocalEulerAngles() const;  // each in [0, 360)
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World values.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 EulerAngles() const;  // each in [0, 360)
    void SetEulerAngles(const glm::vec3& degrees);
    // World scale read back from the matrix; approximate when a parent skews it.
    glm::vec3 LossyScale() const;

    glm::vec3 Right() const;
    glm::vec3 Up() const;
    glm::vec3 Forward() const;

    const glm::mat4& LocalToWorldMatrix() const;
    const glm::mat4& WorldToLocalMatrix() const;
    std::uint64_t ChangeVersion() const;

    // Point: position, rotation and scale. Direction: rotation only (length kept). Vector:
    // rotation and scale, no position.
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    glm::vec3 TransformVector(const glm::vec3& vector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

    // Self: along this transform's own axes (unscaled); World: along the world axes.
    void Translate(const glm::vec3& translation, Space relativeTo = Space::Self);
    // Euler degrees. Self: applied after the local rotation (around own axes); World: around
    // the world axes.
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space relativeTo = Space::Self);
    // Turns forward towards a world point, with up as close to `worldUp` as possible. A target
    // at this transform's own position leaves the rotation unchanged.
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});
    void LookAt(const Transform& target, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});

    // Hierarchy. SetParent moves this object (with its subtree) to the end of the new parent's
    // children, or of the scene's roots for nullptr. With worldPositionStays the world pose is
    // kept; without it the local values are kept. Parenting to itself, to a descendant or to a
    // transform of another scene throws std::invalid_argument. Setting the current parent again
    // changes nothing, and so does any call on a destroyed object. Activity follows the new parent
    // at once (OnEnable/OnDisable as needed).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* GetParent() const { return _parent; }
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself as well

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& GetChild(int index) const;  // throws std::out_of_range
    // Index among the siblings (the scene's roots for a root). SetSiblingIndex clamps.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names separated by '/' ("Body/Hand"); first match in
    // hierarchy order; nullptr if none.
    Transform* Find(std::string_view name) const;

private:
    friend class GameObject;
    friend class Scene;

    explicit Transform(GameObject& owner);

    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
    void MarkDirty();
    void EnsureWorld() const;

    GameObject& _gameObject;
    Transform* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};

    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::mat4 _worldToLocal{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool _worldDirty = true;
    mutable bool _inverseDirty = true;
    mutable std::uint64_t _version = 0;
};

}  // namespace Engine
