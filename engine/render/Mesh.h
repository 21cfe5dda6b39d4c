#pragma once
// Mesh: CPU-side triangle mesh (positions, normals, uvs, vertex colours, 32-bit
// indices, optional blend shapes). Triangles are clockwise seen from the front in our
// left-handed world, i.e. front faces are the ones whose normal faces the viewer.
//
// Contract:
// - Normals, uvs and colours are either empty or as long as positions; a missing
//   stream reads as (0,1,0) normal, (0,0) uv and white colour.
// - Call MarkChanged() after editing the arrays so renderers re-upload; GetBounds()
//   is recomputed lazily after a change.
// - Id() is unique per Mesh object for the process; renderers key GPU caches on it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Bounds.h"
#include "engine/render/BlendShape.h"

namespace Engine {

class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept;
    Mesh& operator=(Mesh&&) noexcept;
    ~Mesh() = default;

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;
    std::vector<BlendShape> blendShapes;

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    std::uint64_t Id() const { return _id; }
    std::uint64_t Version() const { return _version; }
    void MarkChanged();

    const Bounds& GetBounds() const;
    // Index of the blend shape called `shapeName`, or -1.
    int BlendShapeIndex(const std::string& shapeName) const;
    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    // Fills the colour stream with one colour.
    void SetUniformColor(const glm::vec4& color);
    // Positions and normals with the blend-shape `weights` applied (index = shape).
    void ApplyBlendShapes(std::span<const float> weights, std::vector<glm::vec3>& outPositions,
                          std::vector<glm::vec3>& outNormals) const;
    // Appends `other` transformed by `transform` (normals by its inverse transpose).
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f));

private:
    std::uint64_t _id;
    std::uint64_t _version = 1;
    mutable Bounds _bounds;
    mutable bool _boundsDirty = true;
};

}  // namespace Engine
