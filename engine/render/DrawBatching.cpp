/*
 * Plans how submits combine into draw calls. KeyOf collects what must match within a draw, while
 * PackInstance collects what may differ per instance. Opaque keys are sorted by OpaqueOrder, and
 * Runs then cuts keys laid out in that order into draws. Transparent submits get a screen
 * rectangle from CoverOf, and GroupTransparent uses it to merge only where blending order
 * survives. UiBatcher applies the same test to quads as they arrive, keeping its state until
 * Clear.
 */
#include "engine/render/DrawBatching.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <string_view>
#include <tuple>

#include "engine/render/Mesh.h"

namespace Engine {

namespace {

// Where one material property lands in InstanceData, with the value used when it is missing.
// `component` -1 takes the whole vector; otherwise component `from` of the property goes to
// component `component` of the field.
struct Slot {
    // The same property may fill several slots, one component each.
    const char* name;
    glm::vec4 InstanceData::*field;
    // True reads the property with GetFloat and needs `component` at 0 or above, because
    // PackInstance then indexes the field with it directly.
    bool isFloat;
    // A single-component slot uses only one element: a float takes the element at `component`, a
    // vector the one at `from`.
    glm::vec4 fallback;
    int component = -1;
    int from = 0;
};

// The tables are built once, on first use, and the returned reference stays valid until the
// program ends.
const std::vector<Slot>& SlotsOf(BatchShader shader) {
    static const std::vector<Slot> lit = {
        {"_BaseColor", &InstanceData::baseColor, false, glm::vec4(1.0f)},
        {"_BlinkColor", &InstanceData::blinkColor, false, glm::vec4(1.0f)},
        {"_BlinkFactor", &InstanceData::params, true, glm::vec4(0.0f), 0},
        {"_RimPower", &InstanceData::params, true, glm::vec4(3.0f), 1},
        {"_Offset", &InstanceData::offset, false, glm::vec4(0.0f)},
        {"_RimColor", &InstanceData::extra, false, glm::vec4(1.0f, 1.0f, 1.0f, 0.22f)}};
    // _Wobble has two rows because a row moves either the whole vector or one component: its x
    // lands in params[2] and its z in params[3].
    static const std::vector<Slot> liquid = {
        {"_BaseColor", &InstanceData::baseColor, false, glm::vec4(1.0f)},
        {"_BlinkColor", &InstanceData::blinkColor, false, glm::vec4(1.0f)},
        {"_BlinkFactor", &InstanceData::params, true, glm::vec4(0.0f), 0},
        {"_Factor", &InstanceData::params, true, glm::vec4(0.5f), 1},
        {"_Wobble", &InstanceData::params, false, glm::vec4(0.0f), 2, 0},
        {"_Wobble", &InstanceData::params, false, glm::vec4(0.0f), 3, 2},
        {"_Offset", &InstanceData::offset, false, glm::vec4(0.0f)},
        {"_SurfaceColor", &InstanceData::extra, false, glm::vec4(1.0f)}};
    // Softness uses params[1], the place of _RimPower and _Factor in the other tables; params[0]
    // has no row and stays 0.
    static const std::vector<Slot> blob = {
        {"_BaseColor", &InstanceData::baseColor, false, glm::vec4(0.05f, 0.08f, 0.2f, 0.35f)},
        {"_Softness", &InstanceData::params, true, glm::vec4(0.6f), 1},
        {"_Offset", &InstanceData::offset, false, glm::vec4(0.0f)}};
    switch (shader) {
        case BatchShader::Liquid: return liquid;
        case BatchShader::BlobShadow: return blob;
        default: return lit;  // lit and unlit read the same set
    }
}

const Texture* BaseMap(const Material& material) {
    // The raw pointer keeps nothing alive; both key functions read its id at once and do not store
    // it.
    return material.GetTexture("_BaseMap").get();
}

}  // namespace

// The match is exact and case-sensitive. "particles" is not accepted here and gives Lit, so
// ShaderName's result does not convert back for Particles.
BatchShader MeshShaderOf(const std::string& shader) {
    if (shader == "unlit") return BatchShader::Unlit;
    if (shader == "liquid") return BatchShader::Liquid;
    if (shader == "blobshadow") return BatchShader::BlobShadow;
    return BatchShader::Lit;
}

const char* ShaderName(BatchShader shader) {
    switch (shader) {
        case BatchShader::Unlit: return "unlit";
        case BatchShader::Liquid: return "liquid";
        case BatchShader::BlobShadow: return "blobshadow";
        case BatchShader::Particles: return "particles";
        default: return "lit";
    }
}

bool CullsBackFaces(const Material& material) {
    // Goes through MeshShaderOf so that culling follows the shader that will really draw.
    return !material.DoubleSided() && MeshShaderOf(material.Shader()) != BatchShader::Liquid;
}

namespace {
template <class T>
std::uint64_t HashOf(const std::vector<T>& values, std::uint64_t seed) {
    // Hashes the raw bytes, so T must have no padding, and values that compare equal but differ in
    // bits, such as 0.0 and -0.0, hash apart. std::hash is only promised to repeat within one run
    // of the program, so the result should not be saved.
    const std::string_view bytes(reinterpret_cast<const char*>(values.data()),
                                 values.size() * sizeof(T));
    const std::uint64_t h = std::hash<std::string_view>{}(bytes);
    // Mix the size in as well, so that empty and missing streams of other meshes differ.
    return (seed ^ (h + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2))) * 0x100000001b3ull +
           values.size();
}
}  // namespace

std::uint64_t MeshContentHash(const Mesh& mesh) {
    // Each stream's result seeds the next, so the order of these calls is part of the digest.
    std::uint64_t h = 0xcbf29ce484222325ull;
    h = HashOf(mesh.positions, h);
    h = HashOf(mesh.normals, h);
    h = HashOf(mesh.uvs, h);
    h = HashOf(mesh.colors, h);
    h = HashOf(mesh.indices, h);
    return h;
}

DrawKey KeyOf(const Mesh& mesh, const Material& material, bool morphed) {
    DrawKey key;
    key.shader = MeshShaderOf(material.Shader());
    // The blob shadow draws no texture, so its materials never split on one.
    const Texture* texture = key.shader == BatchShader::BlobShadow ? nullptr : BaseMap(material);
    key.texture = texture ? texture->Id() : 0;
    // The mesh's own id, so equal meshes made apart still get different keys until this field is
    // replaced by their content hash.
    key.mesh = mesh.Id();
    key.blend = material.Blend();
    key.cull = CullsBackFaces(material);
    key.morphed = morphed;
    return key;
}

// The mesh id stays 0 and `morphed` stays false, so neither can split particle draws.
DrawKey ParticleKeyOf(const Material& material) {
    DrawKey key;
    key.shader = BatchShader::Particles;
    const Texture* texture = BaseMap(material);
    key.texture = texture ? texture->Id() : 0;
    key.blend = material.Blend() == BlendMode::Opaque ? BlendMode::Alpha : material.Blend();
    key.cull = false;
    return key;
}

glm::vec4 ParticleTint(const Material& material) {
    return material.GetColor("_BaseColor", glm::vec4(1.0f));
}

InstanceData PackInstance(const Material& material, const glm::mat4& model) {
    // Starts from the InstanceData defaults, because fields without a slot are not written below:
    // a blob shadow keeps blinkColor and extra at 1.
    InstanceData out;
    out.model = model;
    for (const Slot& s : SlotsOf(MeshShaderOf(material.Shader()))) {
        glm::vec4& field = out.*s.field;
        if (s.isFloat) {
            field[s.component] = material.GetFloat(s.name, s.fallback[s.component]);
        } else if (s.component < 0) {
            field = material.GetColor(s.name, s.fallback);
        } else {
            // A _Wobble of (0.1, 0, 0.3, 0) writes 0.1 to params[2] through one slot and 0.3 to
            // params[3] through the next.
            field[s.component] = material.GetColor(s.name, s.fallback)[s.from];
        }
    }
    return out;
}

std::vector<std::uint32_t> OpaqueOrder(std::span<const DrawKey> keys) {
    std::vector<std::uint32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0u);
    // Must list every field of DrawKey. With one left out, unequal keys could alternate within a
    // tie and Runs would cut them into many short draws. Shader and texture lead, so neighbouring
    // draws tend to share them.
    const auto tie = [](const DrawKey& k) {
        return std::make_tuple(static_cast<int>(k.shader), k.texture, k.cull, k.morphed, k.mesh,
                               static_cast<int>(k.blend));
    };
    // Stability keeps submission order within a key: with A sorting before B, the keys B, A, B, A
    // give the order 1, 3, 0, 2.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return tie(keys[a]) < tie(keys[b]); });
    return order;
}

std::vector<KeyRun> Runs(std::span<const DrawKey> keys) {
    std::vector<KeyRun> runs;
    for (std::uint32_t i = 0; i < keys.size(); ++i) {
        // A new run starts empty and the next line extends it, so keys A, A, B give [0, 2) and [2,
        // 3). Only neighbours are compared; equal keys that lie apart form separate runs.
        if (runs.empty() || !(keys[runs.back().begin] == keys[i])) runs.push_back({i, i});
        runs.back().end = i + 1;
    }
    return runs;
}

bool ScreenRect::Overlaps(const ScreenRect& other) const {
    // Rectangles that merely touch count as overlapping, which can cost a merge but not the
    // drawing order.
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
}

void ScreenRect::Encapsulate(const ScreenRect& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

ScreenRect ProjectBounds(const Bounds& box, const glm::mat4& clipFromBox) {
    // The rectangle is inverted, so it fails Overlaps against the whole screen (2 <= 1 is false),
    // and encapsulating it leaves a rectangle within -1..1 unchanged.
    if (box.IsEmpty()) return {glm::vec2(2.0f), glm::vec2(-2.0f)};  // covers nothing
    ScreenRect rect{glm::vec2(std::numeric_limits<float>::infinity()),
                    glm::vec2(-std::numeric_limits<float>::infinity())};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose min or max per axis: 5 is binary 101 and takes max.x,
        // min.y, max.z.
        const glm::vec3 p((corner & 1) ? box.max.x : box.min.x,
                          (corner & 2) ? box.max.y : box.min.y,
                          (corner & 4) ? box.max.z : box.min.z);
        const glm::vec4 clip = clipFromBox * glm::vec4(p, 1.0f);
        // One such corner is enough to give up on the box, as dividing by a w near or below zero
        // would throw the point far off or mirror it.
        if (clip.w <= 1e-4f) return {};  // behind or at the eye: anywhere on screen
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        rect.min = glm::min(rect.min, ndc);
        rect.max = glm::max(rect.max, ndc);
    }
    // A pixel's worth of slack at any size up to 4k, for rasterisation at the edges.
    const glm::vec2 slack(1e-3f);
    rect.min -= slack;
    rect.max += slack;
    return rect;
}

ScreenRect CoverOf(const Mesh& mesh, const Material& material, const glm::mat4& clipFromMesh,
                   bool morphed) {
    // Only w matters here; the other components of _Offset leave the bounds usable.
    const bool pushed = material.GetColor("_Offset", glm::vec4(0.0f)).w != 0.0f;
    if (morphed || pushed) return {};
    return ProjectBounds(mesh.GetBounds(), clipFromMesh);
}

namespace {
// Whether `rect` overlaps one of the rects `items` picks from `rects` (`area` holds them all).
bool Covers(const ScreenRect& area, std::span<const std::uint32_t> items,
            std::span<const ScreenRect> rects, const ScreenRect& rect) {
    // The union is tested first: if it is missed, no single item can be hit and the scan is
    // skipped.
    return area.Overlaps(rect) && std::any_of(items.begin(), items.end(), [&](std::uint32_t k) {
               return rects[k].Overlaps(rect);
           });
}
}  // namespace

// Walks the submits once, back to front. For keys A, B, A the third submit joins the first group
// if its rectangle misses B's; otherwise it opens a third group, so that it still draws over B.
std::vector<TransparentGroup> GroupTransparent(std::span<const DrawKey> keys,
                                               std::span<const ScreenRect> rects) {
    std::vector<TransparentGroup> groups;
    for (std::uint32_t i = 0; i < keys.size(); ++i) {
        TransparentGroup* join = nullptr;
        // With 60 groups the search covers 59 down to 12, which is 48 of them.
        const int stop = std::max(0, static_cast<int>(groups.size()) - kTransparentLookBack);
        for (int g = static_cast<int>(groups.size()) - 1; g >= stop; --g) {
            // The key is compared before the cover test because overlapping its own group does no
            // harm: items keep their order, so the newcomer still draws last.
            if (groups[static_cast<std::size_t>(g)].key == keys[i]) {
                join = &groups[static_cast<std::size_t>(g)];
                break;
            }
            // Drawn after the draw it would join: it must not be under any of this one's
            // submits (the union of a spread group covers much that none of them does).
            const TransparentGroup& between = groups[static_cast<std::size_t>(g)];
            if (Covers(between.area, between.items, rects, rects[i])) {
                break;
            }
        }
        if (!join) {
            // The area starts from the submit's own rectangle; a default one would already span
            // the whole screen. The pointer is taken after the push, which may move the groups in
            // memory.
            groups.push_back({keys[i], rects[i], {}});
            join = &groups.back();
        }
        join->area.Encapsulate(rects[i]);
        join->items.push_back(i);
    }
    return groups;
}

// Both lists go together, since the batches hold indices into _rects.
void UiBatcher::Clear() {
    _batches.clear();
    _rects.clear();
}

void UiBatcher::Add(const Texture* texture, const ScreenRect& rect) {
    const auto index = static_cast<std::uint32_t>(_rects.size());
    // Stored before the search, but no batch lists this index yet, so the quad is not tested
    // against itself.
    _rects.push_back(rect);
    UiBatch* join = nullptr;
    const int stop = std::max(0, static_cast<int>(_batches.size()) - kTransparentLookBack);
    for (int b = static_cast<int>(_batches.size()) - 1; b >= stop; --b) {
        UiBatch& batch = _batches[static_cast<std::size_t>(b)];
        // A quad without a texture joins the newest batch straight away. A textured one may also
        // claim a batch that has no texture yet: quads null, T1, null, T2 give one batch bound to
        // T1 with three quads, then a second for T2.
        if (!texture || !batch.texture || batch.texture == texture) {
            join = &batch;
            break;
        }
        if (Covers(batch.area, batch.quads, _rects, rect)) break;
    }
    if (!join) {
        _batches.push_back({nullptr, rect, {}});
        join = &_batches.back();
    }
    // Guarded so that an untextured quad does not clear the texture its batch already binds.
    if (texture) join->texture = texture;
    join->area.Encapsulate(rect);
    join->quads.push_back(index);
}

}  // namespace Engine
