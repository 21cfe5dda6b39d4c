/*
 * Owns the CPU-side vertex streams, triangle indices and blend shapes of a mesh and keeps renderer
 * caches and bounds in step with them. The arrays are public, so two pieces of private state carry
 * the link: the id tells objects apart, and the version with the bounds flag tells that contents
 * changed. Methods here that edit the arrays end in MarkChanged(); code that edits them directly
 * has to call it too, or GetBounds() goes on returning the old box. ApplyBlendShapes() only reads
 * the mesh and writes its result to the caller's vectors.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace Engine {

namespace {
// The counter is atomic, so meshes built on different threads still get different ids. Counting
// starts at 1.
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Mesh::Mesh() : _id(NextMeshId()) {}

// A copy is a new object to caches: it takes a fresh id, starts at version 1 and measures its own
// bounds on first use.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      colors(other.colors),
      indices(other.indices),
      blendShapes(other.blendShapes),
      _id(NextMeshId()) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    positions = other.positions;
    normals = other.normals;
    uvs = other.uvs;
    colors = other.colors;
    indices = other.indices;
    blendShapes = other.blendShapes;
    // The id stays the same through assignment, so only the higher version shows that the contents
    // were replaced.
    MarkChanged();
    return *this;
}

// A moved-to mesh keeps its own id: a GPU cache keyed on the old id must not serve
// the new contents, so the version changes instead.
Mesh::Mesh(Mesh&& other) noexcept
    : name(std::move(other.name)),
      positions(std::move(other.positions)),
      normals(std::move(other.normals)),
      uvs(std::move(other.uvs)),
      colors(std::move(other.colors)),
      indices(std::move(other.indices)),
      blendShapes(std::move(other.blendShapes)),
      _id(NextMeshId()) {
    other.MarkChanged();
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this == &other) return *this;
    name = std::move(other.name);
    positions = std::move(other.positions);
    normals = std::move(other.normals);
    uvs = std::move(other.uvs);
    colors = std::move(other.colors);
    indices = std::move(other.indices);
    blendShapes = std::move(other.blendShapes);
    MarkChanged();
    // The source has lost its arrays as well, so its cached bounds and anything keyed on its
    // version are stale too.
    other.MarkChanged();
    return *this;
}

void Mesh::MarkChanged() {
    ++_version;
    _boundsDirty = true;
}

const Bounds& Mesh::GetBounds() const {
    // The box is rebuilt only after a change, and the cache is mutable so that this const method
    // can store it. A mesh without positions yields a zero-sized box at the origin instead of an
    // empty one.
    if (_boundsDirty) {
        _bounds = Bounds{};
        for (const glm::vec3& p : positions) _bounds.Encapsulate(p);
        if (_bounds.IsEmpty()) _bounds = Bounds{glm::vec3(0.0f), glm::vec3(0.0f)};
        _boundsDirty = false;
    }
    return _bounds;
}

// Linear search; with duplicate names the first one wins. The result is also the slot of that
// shape's weight in ApplyBlendShapes().
int Mesh::BlendShapeIndex(const std::string& shapeName) const {
    for (std::size_t i = 0; i < blendShapes.size(); ++i) {
        if (blendShapes[i].name == shapeName) return static_cast<int>(i);
    }
    return -1;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    // One or two leftover indices at the end are ignored: with 7 indices the loop runs for i = 0
    // and 3. Each index must be below positions.size(), as it is used unchecked.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Clockwise front faces in a left-handed frame: (b-a) x (c-a) points outwards.
        const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // The cross product is added unnormalised. Its length is twice the triangle's area, so a
        // right triangle with legs of 2 adds a vector of length 4 and one with legs of 1 adds
        // length 1.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        const float len = glm::length(n);
        // Vertices that no triangle uses, or whose sum cancels out, would divide by zero; they get
        // the up vector.
        n = len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    MarkChanged();
}

void Mesh::SetUniformColor(const glm::vec4& color) {
    colors.assign(positions.size(), color);
    MarkChanged();
}

void Mesh::ApplyBlendShapes(std::span<const float> weights, std::vector<glm::vec3>& outPositions,
                            std::vector<glm::vec3>& outNormals) const {
    outPositions = positions;
    outNormals = normals;
    // Normal deltas need a base to add to, so a missing stream is filled with the default up
    // normal first.
    if (outNormals.size() != positions.size()) {
        outNormals.assign(positions.size(), glm::vec3(0.0f, 1.0f, 0.0f));
    }
    bool normalsChanged = false;
    // Surplus weights are ignored, and shapes without a weight count as 0.
    const std::size_t count = std::min(weights.size(), blendShapes.size());
    for (std::size_t s = 0; s < count; ++s) {
        const float w = weights[s];
        if (w == 0.0f) continue;
        const BlendShape& shape = blendShapes[s];
        // Deltas are applied only when there is one per vertex. Positions and normals are checked
        // apart, so a shape may carry just one of the two.
        if (shape.positionDeltas.size() == outPositions.size()) {
            for (std::size_t v = 0; v < outPositions.size(); ++v) {
                outPositions[v] += w * shape.positionDeltas[v];
            }
        }
        if (shape.normalDeltas.size() == outNormals.size()) {
            for (std::size_t v = 0; v < outNormals.size(); ++v) {
                outNormals[v] += w * shape.normalDeltas[v];
            }
            normalsChanged = true;
        }
    }
    if (normalsChanged) {
        for (glm::vec3& n : outNormals) {
            const float len = glm::length(n);
            if (len > 1e-12f) n /= len;
        }
    }
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    if (&other == this) {  // the loops below would read arrays they are growing
        const Mesh copy(other);
        Append(copy, transform);
        return;
    }
    const std::uint32_t base = static_cast<std::uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns
    // (1, 1, 0) into (0.5, 1, 0) before normalising. It needs an invertible transform.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // Decided before positions grows, since the loop changes the sizes. An empty target passes all
    // three tests (0 == 0) and so gains every stream, with defaults where the source has none; a
    // target with vertices but no normals stays without them.
    const bool keepNormals = normals.size() == positions.size();
    const bool keepUvs = uvs.size() == positions.size();
    const bool keepColors = colors.size() == positions.size();
    const std::size_t n = other.positions.size();
    for (std::size_t i = 0; i < n; ++i) {
        positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1.0f)));
        if (keepNormals) {
            const glm::vec3 src =
                i < other.normals.size() ? other.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
            normals.push_back(glm::normalize(normalMatrix * src));
        }
        if (keepUvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : glm::vec2(0.0f));
        if (keepColors)
            colors.push_back(i < other.colors.size() ? other.colors[i] : glm::vec4(1.0f));
    }
    // Appended indices move past the vertices already there: with 4 old vertices, index 2 becomes
    // 6.
    for (std::uint32_t index : other.indices) indices.push_back(base + index);
    MarkChanged();
}

}  // namespace Engine
