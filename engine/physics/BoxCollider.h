#pragma once
// BoxCollider: a box of `size` around `center`, both in the object's local space; the world box
// follows the object's rotation and lossy scale (negative sizes and scales count by magnitude).

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const glm::vec3& center = glm::vec3(0.0f),
                         const glm::vec3& size = glm::vec3(1.0f))
        : _center(center), _size(size) {}

    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size);

protected:
    CollisionShape ComputeWorldShape() const override;

private:
    glm::vec3 _center;
    glm::vec3 _size;
};

}  // namespace Engine
