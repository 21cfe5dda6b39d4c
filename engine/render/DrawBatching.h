#pragma once
// DrawBatching: which mesh submits may share one draw call, and what each of them carries
// into it. No GL here, so the rules can be checked without a context.
//
// - A draw is bound by its DrawKey: the shader, the base texture, the mesh, how it blends,
//   whether back faces are culled and whether it is blend-shaped. Everything else a mesh
//   shader reads from a material (colours, flash colour and factor, uv offset and puff,
//   rim, liquid fill and wobble, shadow softness) travels per instance (InstanceData), so
//   two materials that differ only there still share a draw. Meshes are told apart by
//   content (MeshContentHash), so equal meshes made apart (each template building its own
//   box) share a draw as well.
// - Opaque submits are sorted by key (OpaqueOrder) and each run of equal keys is one draw.
// - Transparent submits come back to front. One joins the latest earlier draw of its key
//   only when it covers none of the screen of anything drawn after that draw
//   (GroupTransparent): blending is then done in the same order on every pixel, so the
//   picture is exactly that of one draw per submit.
// - UI quads work the same way on the screen's pixels: a quad joins the latest earlier draw
//   of its texture only when it covers no quad drawn after that draw, and a quad without a
//   texture fits any draw (UiBatcher).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace Engine {

class Mesh;

// The shaders of the 3D pass (unknown mesh shader names draw lit); sky and UI are apart.
enum class BatchShader { Lit = 0, Unlit = 1, Liquid = 2, BlobShadow = 3, Particles = 4 };
BatchShader MeshShaderOf(const std::string& shader);
const char* ShaderName(BatchShader shader);

struct DrawKey {
    BatchShader shader = BatchShader::Lit;
    std::uint64_t texture = 0;  // Texture::Id() of _BaseMap, 0 for none
    std::uint64_t mesh = 0;     // Mesh::Id(), or MeshContentHash when the renderer has it
    BlendMode blend = BlendMode::Opaque;
    bool cull = true;
    bool morphed = false;

    bool operator==(const DrawKey&) const = default;
};
DrawKey KeyOf(const Mesh& mesh, const Material& material, bool morphed);
// Particle systems share a draw by texture and blend alone: their material's _BaseColor is
// multiplied into the particles' colours (ParticleTint). An opaque blend draws as alpha.
DrawKey ParticleKeyOf(const Material& material);
glm::vec4 ParticleTint(const Material& material);
// A 64-bit digest of what a draw reads of a mesh (positions, normals, uvs, colours, indices):
// equal for equal meshes, different (but for a 2^-64 chance) otherwise. Blend shapes are left
// out: a blend-shaped draw takes every instance's vertices from its own mesh.
std::uint64_t MeshContentHash(const Mesh& mesh);
// Whether back faces are culled: not for double-sided materials, never for liquid (its
// back faces show the surface).
bool CullsBackFaces(const Material& material);

// One instance's values, in the vertex attributes the mesh shaders read (locations 4..12).
struct InstanceData {
    glm::mat4 model{1.0f};
    glm::vec4 baseColor{1.0f};   // _BaseColor
    glm::vec4 blinkColor{1.0f};  // _BlinkColor
    // x _BlinkFactor; y _RimPower (lit) / _Factor (liquid) / _Softness (blob shadow);
    // z, w _Wobble.x, _Wobble.z (liquid)
    glm::vec4 params{0.0f};
    glm::vec4 offset{0.0f};  // _Offset
    glm::vec4 extra{1.0f};   // _RimColor (lit) / _SurfaceColor (liquid)
};
// The material's values (or each shader's defaults for the missing ones) at `model`.
InstanceData PackInstance(const Material& material, const glm::mat4& model);

// Indices 0..keys.size()-1 ordered so that equal keys are adjacent; within a key the
// submission order is kept. Deterministic (ids, not addresses).
std::vector<std::uint32_t> OpaqueOrder(std::span<const DrawKey> keys);

// The part of the screen (normalised device coordinates, -1..1) a box may cover; the whole
// screen when part of the box is behind the camera.
struct ScreenRect {
    glm::vec2 min{-1.0f};
    glm::vec2 max{1.0f};
    bool Overlaps(const ScreenRect& other) const;
    void Encapsulate(const ScreenRect& other);
};
ScreenRect ProjectBounds(const Bounds& box, const glm::mat4& clipFromBox);
// What a mesh submit may cover. Blend shapes and the push along the normals (_Offset.w) move
// vertices out of the mesh's bounds: such a submit counts as covering the whole screen.
ScreenRect CoverOf(const Mesh& mesh, const Material& material, const glm::mat4& clipFromMesh,
                   bool morphed);

// Transparent draws in back-to-front order: `items` index the given keys and rects.
struct TransparentGroup {
    DrawKey key;
    ScreenRect area;
    std::vector<std::uint32_t> items;
};
// `keys` and `rects` run back to front. How far back a submit may look for a draw to join is
// bounded (kTransparentLookBack draws), so the planning stays linear.
inline constexpr int kTransparentLookBack = 48;
std::vector<TransparentGroup> GroupTransparent(std::span<const DrawKey> keys,
                                               std::span<const ScreenRect> rects);

// [begin, end) ranges of neighbours with equal keys, in order.
struct KeyRun {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    std::uint32_t Count() const { return end - begin; }
};
std::vector<KeyRun> Runs(std::span<const DrawKey> keys);

// UI draws: quads are added in submission order with the rectangle they cover (pixels); each
// joins the latest draw that binds its texture (or none yet, or that it does not need, having
// none) unless a quad of a draw in between lies under it. Draws list their quads in order.
struct UiBatch {
    const Texture* texture = nullptr;  // null while only untextured quads are in it
    ScreenRect area;
    std::vector<std::uint32_t> quads;
};
class UiBatcher {
public:
    void Clear();
    void Add(const Texture* texture, const ScreenRect& rect);
    const std::vector<UiBatch>& Batches() const { return _batches; }

private:
    std::vector<UiBatch> _batches;
    std::vector<ScreenRect> _rects;  // of every quad so far
};

}  // namespace Engine
