#pragma once
// CapsuleCollider: a capsule around `center` (local space) whose axis is the local x, y or z
// axis (direction 0, 1, 2). `height` is the full length including both caps; a height below
// twice the radius gives a sphere. In world space the height scales with the lossy scale along
// the axis and the radius with the larger of the two other axes.

#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1,
                             const glm::vec3& center = glm::vec3(0.0f));

    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    // 0 = x, 1 = y, 2 = z; anything else throws std::out_of_range.
    void SetDirection(int direction);

protected:
    CollisionShape ComputeWorldShape() const override;

private:
    glm::vec3 _center;
    float _radius;
    float _height;
    int _direction = 1;
};

}  // namespace Engine
