#pragma once
// SphereCollider: a sphere of `radius` around `center` (local space). A sphere stays a sphere
// under non-uniform scale: the radius is scaled by the largest axis of the lossy scale.

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const glm::vec3& center = glm::vec3(0.0f))
        : _center(center), _radius(radius) {}

    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    CollisionShape ComputeWorldShape() const override;

private:
    glm::vec3 _center;
    float _radius;
};

}  // namespace Engine
