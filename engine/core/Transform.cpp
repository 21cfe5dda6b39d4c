/*
 * Keeps local position, rotation and scale as the source values and derives world values from them
 * on demand. A setter stores a local value and marks the subtree dirty; a world read goes through
 * EnsureWorld, which refreshes the ancestors first and then this transform. World setters convert
 * their input into the parent's space and end in the local setters. The hierarchy part moves
 * owning pointers between sibling lists, so a change of parent is also a change of owner.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

namespace {

// Applies scale first, then rotation, then translation: scaling the columns of the rotation matrix
// equals rotation times scale. With x scale 2, a 90 degree turn about y and position (5, 0, 0),
// the point (1, 0, 0) lands on (5, 0, -2).
glm::mat4 Compose(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    glm::mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position, 1.0f);
    return m;
}

}  // namespace

Transform::Transform(GameObject& owner) : _gameObject(owner) {}

Transform::~Transform() = default;

// --- local values ---

void Transform::SetLocalPosition(const glm::vec3& position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Compose needs a unit quaternion, and normalizing on each store also stops repeated Rotate
    // calls from drifting.
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return Quaternion::ToEulerAngles(_localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(Quaternion::Euler(degrees));
}

// --- world values ---

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& position) {
    // An unrotated parent at (10, 0, 0) with scale 2 turns world (14, 0, 0) into local (2, 0, 0).
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    EnsureWorld();
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    // The two calls are independent: each converts through the parent only, so neither result
    // depends on the other.
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return Quaternion::ToEulerAngles(Rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

glm::vec3 Transform::LossyScale() const {
    // Undo the world rotation; what is left is scale (plus skew from rotated non-uniform
    // parents, which is dropped).
    const glm::mat3 m = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(LocalToWorldMatrix());
    return {m[0][0], m[1][1], m[2][2]};
}

glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}
glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    EnsureWorld();
    return _localToWorld;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
    EnsureWorld();
    if (_inverseDirty) {
        _worldToLocal = glm::inverse(_localToWorld);
        _inverseDirty = false;
    }
    return _worldToLocal;
}

std::uint64_t Transform::ChangeVersion() const {
    // Refreshing first makes a pending change count. Several changes with no world read between
    // them raise the number by one only.
    EnsureWorld();
    return _version;
}

void Transform::EnsureWorld() const {
    if (!_worldDirty) return;
    const glm::mat4 local = Compose(_localPosition, _localRotation, _localScale);
    if (_parent) {
        // This call cleans the parent first, recursively up to the root or the first clean
        // ancestor, which is what lets MarkDirty stop early.
        _localToWorld = _parent->LocalToWorldMatrix() * local;
        // Rotation is tracked as its own product because the matrix mixes in scale and skew.
        _worldRotation = glm::normalize(_parent->Rotation() * _localRotation);
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
    }
    _worldDirty = false;
    _inverseDirty = true;
    ++_version;
}

void Transform::MarkDirty() {
    // A dirty transform's subtree is dirty already: a transform only becomes clean after its
    // parent did, so the walk may stop there. That holds across SetParent too: a clean subtree
    // moved under a dirty parent is clean itself, so this call marks all of it.
    if (_worldDirty) return;
    _worldDirty = true;
    _inverseDirty = true;
    for (auto& child : _children) child->GetTransform().MarkDirty();
}

// --- conversions ---

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return Rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(vector, 0.0f));
}

// --- movement ---

void Transform::Translate(const glm::vec3& translation, Space relativeTo) {
    // Only rotation is applied to a Self step, so a scale of 3 does not triple the distance;
    // SetPosition then converts the world target to the parent's space.
    const glm::vec3 delta =
        relativeTo == Space::Self ? TransformDirection(translation) : translation;
    SetPosition(Position() + delta);
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    const glm::quat q = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns around the already rotated own axes; the World case
        // multiplies on the left of the world rotation.
        SetLocalRotation(_localRotation * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space relativeTo) {
    const glm::quat q = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 forward = worldPoint - Position();
    if (glm::dot(forward, forward) < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) {
    LookAt(target.Position(), worldUp);
}

// --- hierarchy ---

std::vector<std::unique_ptr<GameObject>>& Transform::SiblingList() const {
    // Depends on the current _parent, so a reference taken before a reparent names the old list
    // and a later call names the new one.
    return _parent ? _parent->_children : _gameObject.GetScene()._roots;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range("Transform::GetChild: index " + std::to_string(index) +
                                " out of range (child count " + std::to_string(ChildCount()) + ")");
    }
    return _children[static_cast<std::size_t>(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const {
    const auto& list = SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &_gameObject) return static_cast<int>(i);
    }
    return -1;  // unreachable while the hierarchy is consistent
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    auto first = list.begin();
    if (from < to) {
        // Rotating the range moves one object and shifts those in between by one place. In [A, B,
        // C, D], moving A from 0 to 2 gives [B, C, A, D].
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

Transform* Transform::Find(std::string_view name) const {
    const auto slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    for (const auto& child : _children) {
        if (child->GetName() != head) continue;
        Transform& t = child->GetTransform();
        if (slash == std::string_view::npos) return &t;
        // Keeps looking after a failed branch: for "Body/Hand", a first Body without a Hand does
        // not hide a second Body that has one.
        if (Transform* found = t.Find(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || !_gameObject.IsAlive()) return;
    if (parent) {
        if (&parent->_gameObject.GetScene() != &_gameObject.GetScene()) {
            throw std::invalid_argument("Transform::SetParent: the parent '" +
                                        parent->_gameObject.GetName() +
                                        "' belongs to another scene");
        }
        // IsChildOf is true for the transform itself, so this one test refuses both self-parenting
        // and a loop.
        if (parent->IsChildOf(*this)) {
            throw std::invalid_argument("Transform::SetParent: '" + _gameObject.GetName() +
                                        "' cannot become a child of itself or its descendant '" +
                                        parent->_gameObject.GetName() + "'");
        }
    }
    // World values are derived through _parent, so they must be read before it changes.
    const glm::mat4 world = LocalToWorldMatrix();
    const glm::quat worldRotation = Rotation();
    const bool wasSuspended = _gameObject.LifecycleSuspended();

    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(),
                           [this](const auto& p) { return p.get() == &_gameObject; });
    // Take the object out of its slot before erasing; otherwise erase would destroy it together
    // with this transform.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    _parent = parent;
    SiblingList().push_back(std::move(self));

    if (worldPositionStays) {
        // An unrotated object at x = 14 with scale 1, moved under an unrotated parent at x = 10
        // with scale 2, gets local x 2 and local scale 0.5.
        const glm::mat4 local = parent ? parent->WorldToLocalMatrix() * world : world;
        const glm::quat localRotation = glm::normalize(
            parent ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation);
        _localPosition = glm::vec3(local[3]);
        _localRotation = localRotation;
        // Project each local axis column on the rotated unit axis: exact when the new parent
        // can express the old world scale, the closest fit otherwise.
        for (int axis = 0; axis < 3; ++axis) {
            glm::vec3 unit(0.0f);
            unit[axis] = 1.0f;
            // If the column is s times the rotated unit axis, the dot product is s, sign included.
            _localScale[axis] = glm::dot(glm::vec3(local[axis]), localRotation * unit);
        }
    }
    // The fields above are written without the setters, so this call is what invalidates the
    // subtree, also when the local values were kept.
    MarkDirty();

    _gameObject.PropagateActive();
    // Compares the state before and after the move: RefreshTree runs only when the move took the
    // object out of suspension.
    if (wasSuspended && !_gameObject.LifecycleSuspended()) _gameObject.RefreshTree();
}

}  // namespace Engine
