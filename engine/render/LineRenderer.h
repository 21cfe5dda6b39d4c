#pragma once
// LineRenderer: a camera-facing ribbon through a list of points (aim lines, ropes).
//
// - Points are in world space (useWorldSpace, the default) or in the object's local
//   space, where they follow the transform.
// - Width and colour run along the line by arc length (0 at the first point, 1 at the
//   last): width from startWidth to endWidth, or widthCurve(t) * widthMultiplier when
//   the curve has keys; colour from startColor to endColor (vertex colours, multiplied
//   by the material's _BaseColor).
// - The ribbon is rebuilt only when its inputs or the viewer changed: BuildMesh() with
//   the same points, settings, transform and camera position returns the mesh
//   untouched (same Mesh::Version()). While the point count stays the same the
//   rebuild writes into the existing arrays and allocates nothing.
// - Fewer than two points draw nothing. Widths are full widths in world units.
// - Change points with SetPositions/SetPosition, settings through the setters, so the
//   renderer knows to rebuild.

#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/render/MaterialSlot.h"
#include "engine/render/Mesh.h"

namespace Engine {

class LineRenderer : public Component {
public:
    void SetPositions(std::span<const glm::vec3> points);
    void SetPosition(int index, const glm::vec3& point);  // ignored out of range
    int PositionCount() const { return static_cast<int>(_points.size()); }
    const std::vector<glm::vec3>& Positions() const { return _points; }

    bool UseWorldSpace() const { return _worldSpace; }
    void SetUseWorldSpace(bool world);
    void SetWidth(float startWidth, float endWidth);
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidthCurve(AnimationCurve curve, float multiplier = 1.0f);
    void SetColors(const glm::vec4& startColor, const glm::vec4& endColor);
    // Full width at arc-length fraction t (0..1).
    float WidthAt(float t) const;

    const std::shared_ptr<Material>& GetSharedMaterial() const {
        return _material.GetSharedMaterial();
    }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        _material.SetSharedMaterial(std::move(material));
    }
    Material* GetMaterial() { return _material.GetMaterial(); }
    const Material* CurrentMaterial() const { return _material.Current(); }

    // The ribbon facing a viewer at `cameraPosition` (world), in the space that
    // MeshMatrix() maps to the world.
    const Mesh& BuildMesh(const glm::vec3& cameraPosition);
    glm::mat4 MeshMatrix() const;
    Bounds WorldBounds() const;

private:
    void Changed() { ++_inputVersion; }

    std::vector<glm::vec3> _points;
    bool _worldSpace = true;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    AnimationCurve _widthCurve;
    float _widthMultiplier = 1.0f;
    glm::vec4 _startColor{1.0f};
    glm::vec4 _endColor{1.0f};
    MaterialSlot _material;

    Mesh _mesh;
    std::vector<float> _arc;  // arc-length fraction per point
    std::uint64_t _inputVersion = 1;
    std::uint64_t _builtVersion = 0;
    std::uint64_t _builtTransform = 0;
    glm::vec3 _builtCamera{0.0f};
};

}  // namespace Engine
