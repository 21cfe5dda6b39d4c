// GlRenderer.cpp: the OpenGL 3.3 core / ES 3.0 forward renderer. Sections:
//   1. GPU caches (meshes, textures, render targets, the blend-shape map)
//   2. creation and frame submission (CPU side, no GL)
//   3. EndFrame: sky, opaque instanced batches, the transparent queue (meshes and particles,
//      merged where no pixel changes), UI (merged the same way)
//   4. read-back
// Which submits share a draw and what travels per instance: DrawBatching.h.
#include <epoxy/gl.h>

#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <span>
#include <unordered_map>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/DrawBatching.h"
#include "engine/render/SkyColors.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaderSources.h"

namespace Engine {

namespace {

// --- 1. caches -----------------------------------------------------------------------------
constexpr int kMeshStride = 12;      // position 3, normal 3, uv 2, colour 4
constexpr int kUiStride = 22;        // position 2, uv 2, colour 4, local 2, rect 4, extra 4, edge 4
constexpr int kParticleStride = 11;  // centre 3, corner 4, colour 4
// Counted in finished frames, not in seconds: EndFrame advances the count for a render target as
// well as for the screen, so an image made of two passes ages the caches by two.
constexpr std::uint64_t kEvictAfterFrames = 600;
// The GL error flag is read at the end of each of the first frames, then every this many.
constexpr std::uint64_t kErrorCheckedFirstFrames = 10;
// With both constants, frames 1 to 10 are checked, then 60, 120, 180 and so on, until an error has
// been reported.
constexpr std::uint64_t kErrorCheckEvery = 60;
// Locations 0..3 belong to the mesh's own vertices. Each instance attribute is one vec4, so this
// count times 16 bytes must equal sizeof(InstanceData), which Draw3D asserts.
constexpr GLuint kInstanceAttributes = 9;  // locations 4..12: the model matrix, five vectors
constexpr GLint kMorphMapUnit = 1;         // _BaseMap uses unit 0

// GL objects of one mesh, keyed by its id in State::meshes. A vao of 0 means nothing has been
// created yet; a version that differs from the mesh's makes Upload refill the same buffers.
struct MeshGpu {
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::uint64_t version = 0;
    // Plan puts this hash into the draw key in place of the mesh's identity, so it has to be
    // renewed together with the buffers.
    std::uint64_t content = 0;  // MeshContentHash of that version
    GLsizei indexCount = 0;
    std::uint64_t lastFrame = 0;
};

// GL texture of one CPU texture, keyed by its id. TextureFor uploads the pixels again when the
// version differs and renews lastFrame on each use, which is what Evict looks at.
struct TextureGpu {
    GLuint texture = 0;
    std::uint64_t version = 0;
    std::uint64_t lastFrame = 0;
};

// Framebuffer of one RenderTarget, keyed by the id of its colour texture, so that TextureFor can
// find the colour attachment when a material samples the target. The size is kept to notice a
// resize.
struct TargetGpu {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
};

// One submitted mesh, waiting for EndFrame. The mesh and the material are held by address and read
// only while the frame is planned and drawn, so both must stay alive until EndFrame returns; the
// matrix is a copy.
struct DrawItem {
    const Mesh* mesh;
    const Material* material;
    glm::mat4 model;
    // Range in State::weights. An offset is stored instead of a pointer because that vector may
    // move as later submits append to it. A count of 0 draws the rest shape.
    std::uint32_t weightOffset;
    std::uint32_t weightCount;
};

// A draw of the 3D pass: `count` instances from `firstInstance` of the instance buffer (or,
// for particles, `count` particles from `firstInstance` of the particle buffer), drawn as
// `item` (a DrawItem, or a ParticleBatch for particles) with its key.
struct Draw {
    // The first submit's key, or the group's key for particles; DrawPlanned takes shader, texture,
    // blend and culling from it for the whole draw.
    DrawKey key;
    std::uint32_t item;
    std::uint32_t firstInstance;
    std::uint32_t count;
    std::uint32_t morphBase;  // the first instance's first vertex in the morph map
};

// One SubmitParticles call: a range, counted in particles and not in floats, of
// State::particleVertices. The material is held by address until EndFrame has drawn it.
struct ParticleBatch {
    const Material* material;
    std::uint32_t firstParticle;
    std::uint32_t count;
};

// Sort entry that lets meshes and particle batches share one back-to-front order. `index` points
// into State::draws, or into State::particleBatches when `particles` is set.
struct TransparentItem {
    float distance;
    bool particles;
    std::uint32_t index;
};

// Records the attribute in the bound vertex array and ties it to the buffer bound to
// GL_ARRAY_BUFFER at this moment, so both must be bound before the call. Stride and offset are
// given in floats and converted to bytes here.
void SetAttribute(GLuint index, GLint size, GLsizei strideFloats, int offsetFloats) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(
        index, size, GL_FLOAT, GL_FALSE, strideFloats * static_cast<GLsizei>(sizeof(float)),
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offsetFloats) * sizeof(float)));
}

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer; the cast
// only satisfies the signature.
const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// Everything the renderer keeps between calls: GPU caches that live across frames, the submits of
// the frame being recorded, the plan built from them in EndFrame, and the counters. The vectors
// are cleared rather than replaced, so their storage is reused from frame to frame.
struct GlRenderer::State {
    bool gles = false;
    std::string description;
    std::unordered_map<std::string, std::unique_ptr<Gl::Program>> programs;
    std::unordered_map<std::uint64_t, MeshGpu> meshes;
    std::unordered_map<std::uint64_t, TextureGpu> textures;
    std::unordered_map<std::uint64_t, TargetGpu> targets;
    GLuint white = 0;
    GLuint instanceVbo = 0;
    // Index buffer shared by particles and UI, since both draw four-vertex quads. It only grows,
    // through EnsureQuadIndices, and keeps its GL name, so the two vertex arrays that refer to it
    // stay valid.
    GLuint quadEbo = 0;
    std::size_t quadEboCapacity = 0;
    GLuint particleVao = 0, particleVbo = 0;
    GLuint uiVao = 0, uiVbo = 0;
    GLuint emptyVao = 0;

    glm::ivec2 viewport{540, 960};
    CameraData camera;
    SceneLighting lighting;
    RenderTarget* target = nullptr;
    bool inFrame = false;
    // Raised at the start of each rendered EndFrame, so the first frame is 1. The caches stamp
    // their entries with it.
    std::uint64_t frame = 0;
    bool screenFrameDrawn = false;

    // Recorded by the Submit calls and emptied by BeginFrame. Plan only reads these lists; it
    // writes its reordered copies to the vectors below.
    std::vector<DrawItem> draws;
    std::vector<float> weights;
    std::vector<float> particleVertices;
    std::vector<ParticleBatch> particleBatches;
    std::vector<UiQuad> uiQuads;

    std::vector<InstanceData> instanceData;
    std::vector<Draw> plan;  // the 3D pass: opaque draws first, then `opaqueDraws` onwards
    // Index in `plan` of the first transparent draw; equal to plan.size() when there is none.
    // Draw3D stops writing depth there.
    std::size_t opaqueDraws = 0;
    std::vector<float> sortedParticles;
    UiBatcher uiBatches;
    // Shared by Upload and DrawUi. Each fills it and hands it to glBufferData before the other can
    // run, so nothing may rely on its contents across calls.
    std::vector<float> scratch;
    std::vector<glm::vec3> morphPositions, morphNormals;
    // Blend-shaped vertices of the frame (RGBA32F, two texels a vertex), see kMeshVertex.
    GLuint morphMap = 0;
    // Texels per row. Create lowers it to the device's limit, and Plan derives from it how many
    // vertices fit.
    int morphWidth = 2048;
    int morphMaxRows = 2048;
    std::vector<glm::vec4> morphTexels;
    bool warnedMorphFull = false;

    // Counters of the frame being built. EndFrame copies them to `stats` as its last step, so
    // Stats() shows a finished frame and never a half-counted one.
    RenderStats pending;
    RenderStats stats;
    double cpuSeconds = 0.0;
    bool reportedError = false;

    Gl::Program* ProgramFor(const std::string& shader);
    MeshGpu& Upload(const Mesh& mesh);
    GLuint TextureFor(const Texture* texture);
    TargetGpu& TargetFor(RenderTarget& rt);
    void EnsureQuadIndices(std::size_t quads);
    void SetFrameUniforms(Gl::Program& program);
    void SetBlend(BlendMode mode);
    void Plan();
    void UploadMorphMap();
    void DrawPlanned(const Draw& draw, Gl::Program*& current);
    void DrawSky();
    void Draw3D();
    void DrawUi();
    void Evict();
    ~State();
};

// --- 2. creation and submission ---------------------------------------------------------
GlRenderer::GlRenderer() : _state(std::make_unique<State>()) {}
// Defined here because State is an incomplete type in the header, and the unique_ptr needs the
// full type to delete it.
GlRenderer::~GlRenderer() = default;

// Needs a current GL context, since it queries GL and creates objects straight away. The programs
// are built first: if one fails, the message goes to `error` and to the log, and null is returned.
// The half-built renderer is then destroyed normally, because GL ignores deletion of the name 0.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string* error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    State& s = *renderer->_state;
    s.gles = !epoxy_is_desktop_gl();
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    s.description = std::string(version ? version : "?") + " on " + (device ? device : "?");
    for (const char* name : {"lit", "unlit", "liquid", "blobshadow", "particles", "sky", "ui"}) {
        const Gl::ShaderSource* src = Gl::FindShaderSource(name);
        std::string message;
        auto program =
            std::make_unique<Gl::Program>(name, src->vertex, src->fragment, s.gles, message);
        if (!program->Valid()) {
            if (error) *error = message;
            Log::Error("GlRenderer: " + message);
            return nullptr;
        }
        s.programs.emplace(name, std::move(program));
    }
    // A single white texel that TextureFor returns when there is no image to show, so a draw
    // always has a complete texture bound. Multiplying by white changes nothing.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &s.white);
    glBindTexture(GL_TEXTURE_2D, s.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenBuffers(1, &s.instanceVbo);
    glGenBuffers(1, &s.quadEbo);
    glGenVertexArrays(1, &s.emptyVao);

    // Starts at the size ES 3.0 guarantees, in case the query leaves the value untouched.
    GLint maxSize = 2048;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // Rows are at most 2048 texels wide while the height may go up to the device's limit: with a
    // limit of 8192 the map can hold 2048 * 8192 / 2 = 8388608 vertices.
    s.morphWidth = std::min(2048, maxSize);
    s.morphMaxRows = maxSize;
    glGenTextures(1, &s.morphMap);
    glBindTexture(GL_TEXTURE_2D, s.morphMap);
    // Float texels are fetched, never filtered: nearest keeps the texture complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampler units are program state and persist, so the morph map's unit needs setting only
    // once. These four are the programs that draw meshes.
    for (const char* name : {"lit", "unlit", "liquid", "blobshadow"}) {
        Gl::Program& p = *s.programs.at(name);
        glUseProgram(p.Id());
        glUniform1i(p.Location("_BaseMap"), 0);
        glUniform1i(p.Location("u_MorphMap"), kMorphMapUnit);
    }
    glUseProgram(0);

    glGenVertexArrays(1, &s.particleVao);
    glGenBuffers(1, &s.particleVbo);
    // The vertex array remembers the attribute layout and the index buffer, so both are bound
    // while it is current and a draw later binds only the vertex array. The sizes 3 + 4 + 4 add up
    // to kParticleStride.
    glBindVertexArray(s.particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.particleVbo);
    SetAttribute(0, 3, kParticleStride, 0);
    SetAttribute(1, 4, kParticleStride, 3);
    SetAttribute(2, 4, kParticleStride, 7);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.quadEbo);

    glGenVertexArrays(1, &s.uiVao);
    glGenBuffers(1, &s.uiVbo);
    glBindVertexArray(s.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
    // The layout must follow the order in which DrawUi's emit writes its values: each offset is
    // the sum of the sizes before it, and the last attribute ends at 18 + 4 = kUiStride.
    SetAttribute(0, 2, kUiStride, 0);
    SetAttribute(1, 2, kUiStride, 2);
    SetAttribute(2, 4, kUiStride, 4);
    SetAttribute(3, 2, kUiStride, 8);
    SetAttribute(4, 4, kUiStride, 10);
    SetAttribute(5, 4, kUiStride, 14);
    SetAttribute(6, 4, kUiStride, 18);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.quadEbo);
    // Unbound so that a later index buffer binding cannot replace the one recorded in the UI's
    // vertex array.
    glBindVertexArray(0);
    // Room for 1024 quads, or 6144 indices, from the start; larger frames grow it.
    s.EnsureQuadIndices(1024);
    Log::Info("GlRenderer: " + s.description);
    return renderer;
}

// Deletes GL objects, so the context they were made in must still be current. The programs are
// cleared here explicitly, within the same body, instead of being left to member destruction.
GlRenderer::State::~State() {
    for (auto& [id, m] : meshes) {
        const GLuint buffers[] = {m.vbo, m.ebo};
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(2, buffers);
    }
    glDeleteTextures(1, &morphMap);
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.texture);
    for (auto& [id, t] : targets) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    glDeleteTextures(1, &white);
    const GLuint buffers[] = {instanceVbo, quadEbo, particleVbo, uiVbo};
    glDeleteBuffers(4, buffers);
    const GLuint vaos[] = {particleVao, uiVao, emptyVao};
    glDeleteVertexArrays(3, vaos);
    programs.clear();
}

bool GlRenderer::IsGles() const {
    return _state->gles;
}
std::string GlRenderer::Describe() const {
    return _state->description;
}
// Each side is raised to at least 1, so (0, 720) becomes (1, 720). The viewport, the UI's screen
// size and the read-back all use the result, and none of them has to deal with an empty area.
void GlRenderer::SetViewportSize(const glm::ivec2& size) {
    _state->viewport = glm::max(size, glm::ivec2(1));
}
glm::ivec2 GlRenderer::ViewportSize() const {
    return _state->viewport;
}
const RenderStats& GlRenderer::Stats() const {
    return _state->stats;
}

namespace {
// Adds the lifetime of its scope to `sink`. The recording calls each hold one, so cpuSeconds
// collects the time of the whole frame even though the calls are scattered over the caller's code.
// The sink must outlive the timer.
class CpuTimer {
public:
    explicit CpuTimer(double& sink) : _sink(sink), _start(std::chrono::steady_clock::now()) {}
    ~CpuTimer() {
        _sink += std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }
    // A copy would add the same span to the sink twice.
    CpuTimer(const CpuTimer&) = delete;
    CpuTimer& operator=(const CpuTimer&) = delete;

private:
    double& _sink;
    std::chrono::steady_clock::time_point _start;
};
}  // namespace

// Starts recording: stores the view and drops what an earlier frame submitted. No GL is called, so
// the framebuffer is first touched in EndFrame. The target is held by address and must live until
// then.
void GlRenderer::BeginFrame(const CameraData& camera, const SceneLighting& lighting,
                            RenderTarget* target) {
    State& s = *_state;
    s.cpuSeconds = 0.0;
    CpuTimer timer(s.cpuSeconds);
    s.camera = camera;
    s.lighting = lighting;
    s.target = target;
    s.inFrame = true;
    s.pending = {};
    s.draws.clear();
    s.weights.clear();
    s.particleVertices.clear();
    s.particleBatches.clear();
    s.uiQuads.clear();
}

// Records one mesh for EndFrame. The weights are copied and may be discarded after the call; the
// mesh and the material are not, and must stay alive until EndFrame has drawn them.
void GlRenderer::Submit(const Mesh& mesh, const Material& material, const glm::mat4& model,
                        std::span<const float> blendShapeWeights) {
    State& s = *_state;
    CpuTimer timer(s.cpuSeconds);
    // Counted before the test for an empty mesh, so submittedMeshes can exceed what is drawn.
    ++s.pending.submittedMeshes;
    if (mesh.indices.empty() || mesh.positions.empty()) return;
    DrawItem item{&mesh, &material, model, static_cast<std::uint32_t>(s.weights.size()), 0};
    bool anyWeight = false;
    // Weights that are all zero leave the rest shape, so they are dropped. The mesh then needs no
    // room in the morph map and keys as a mesh that is not morphed.
    for (float w : blendShapeWeights) anyWeight = anyWeight || w != 0.0f;
    if (anyWeight && !mesh.blendShapes.empty()) {
        // All weights of the frame sit in one vector: if it holds 6 and this mesh brings 3, the
        // item gets offset 6 and count 3.
        s.weights.insert(s.weights.end(), blendShapeWeights.begin(), blendShapeWeights.end());
        item.weightCount = static_cast<std::uint32_t>(blendShapeWeights.size());
    }
    s.draws.push_back(item);
}

// Expands each particle into four vertices on the CPU. They wait in submit order; Plan later
// copies them into draw order and applies the material's tint.
void GlRenderer::SubmitParticles(std::span<const ParticleInstance> particles,
                                 const Material& material) {
    State& s = *_state;
    CpuTimer timer(s.cpuSeconds);
    // An empty batch must not get through: ParticleCentre divides by the count.
    if (particles.empty()) return;
    s.pending.submittedParticles += static_cast<int>(particles.size());
    // Floats to particles: four vertices of 11 floats make 44 a particle, so a vector of 220
    // floats puts the next batch at particle 5.
    const auto first =
        static_cast<std::uint32_t>(s.particleVertices.size() / (4 * kParticleStride));
    // The corner order has to match EnsureQuadIndices, which joins corners 0, 2, 1 and 1, 2, 3
    // into the two triangles.
    static const float corners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const ParticleInstance& p : particles) {
        for (const auto& c : corners) {
            // Every corner repeats the particle's centre, size, rotation and colour. The centre at
            // floats 0..2 and the size at float 5 are read back by ParticleCentre and
            // ParticleBounds, so a change of order has to reach those too.
            s.particleVertices.insert(
                s.particleVertices.end(),
                {p.position.x, p.position.y, p.position.z, c[0], c[1], p.size,
                 glm::radians(p.rotation), p.color.r, p.color.g, p.color.b, p.color.a});
        }
    }
    s.particleBatches.push_back({&material, first, static_cast<std::uint32_t>(particles.size())});
}

// Appends to the frame's list, so several calls behave like one with all their quads in order.
// DrawUi adds them to the batcher in that same order.
void GlRenderer::SubmitUI(std::span<const UiQuad> quads) {
    State& s = *_state;
    CpuTimer timer(s.cpuSeconds);
    s.pending.submittedUiQuads += static_cast<int>(quads.size());
    s.uiQuads.insert(s.uiQuads.end(), quads.begin(), quads.end());
}

// --- GPU resources ---------------------------------------------------------------------
Gl::Program* GlRenderer::State::ProgramFor(const std::string& shader) {
    auto it = programs.find(shader);
    if (it != programs.end()) return it->second.get();
    // This lookup cannot throw on a created renderer, since Create fails unless \"lit\" was built.
    return programs.at("lit").get();  // unknown shader names draw lit
}

namespace {
// Packs the separate vertex arrays into one buffer of kMeshStride floats a vertex. The positions
// decide the vertex count; where another array is shorter, the missing entries become an upward
// normal, uv (0, 0) and white, so a mesh with positions alone still draws.
void Interleave(const Mesh& mesh, std::span<const glm::vec3> positions,
                std::span<const glm::vec3> normals, std::vector<float>& out) {
    const std::size_t n = positions.size();
    out.resize(n * kMeshStride);
    for (std::size_t i = 0; i < n; ++i) {
        float* v = &out[i * kMeshStride];
        const glm::vec3 nrm = i < normals.size() ? normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        const glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
        const float values[kMeshStride] = {positions[i].x,
                                           positions[i].y,
                                           positions[i].z,
                                           nrm.x,
                                           nrm.y,
                                           nrm.z,
                                           uv.x,
                                           uv.y,
                                           c.r,
                                           c.g,
                                           c.b,
                                           c.a};
        std::memcpy(v, values, sizeof(values));
    }
}

// One level of the bound texture. Texture rows are top-down while GL's first row is v = 0: the
// rows are flipped into `flipped` while uploading.
void UploadLevel(GLint level, int width, int height, std::span<const std::uint8_t> pixels,
                 std::vector<std::uint8_t>& flipped) {
    // Four bytes a pixel. With a height of 4, output row 0 comes from source row 3 and row 3 from
    // source row 0. `flipped` is passed in so that one allocation serves all levels of a mip
    // chain.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    flipped.resize(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::memcpy(&flipped[static_cast<std::size_t>(y) * row],
                    &pixels[static_cast<std::size_t>(height - 1 - y) * row], row);
    }
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
}

// Describes the mesh's own attributes and only switches on the nine instance attributes. A divisor
// of 1 advances those once per instance instead of once per vertex. Their pointers depend on the
// draw, so DrawPlanned sets them each time.
void SetMeshAttributes(GLuint vbo) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    SetAttribute(0, 3, kMeshStride, 0);
    SetAttribute(1, 3, kMeshStride, 3);
    SetAttribute(2, 2, kMeshStride, 6);
    SetAttribute(3, 4, kMeshStride, 8);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribDivisor(4 + i, 1);
    }
}
}  // namespace

// Returns the mesh's buffers, filling them when the mesh is new or its version has changed. A mesh
// edited in place without a new version keeps its old vertices on screen. The reference stays
// valid while other meshes are added, because unordered_map does not move its elements.
MeshGpu& GlRenderer::State::Upload(const Mesh& mesh) {
    MeshGpu& gpu = meshes[mesh.Id()];
    // Stamped before the early return, so that a mesh which never changes still counts as used.
    gpu.lastFrame = frame;
    if (gpu.vao != 0 && gpu.version == mesh.Version()) return gpu;
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
        glBindVertexArray(gpu.vao);
        SetMeshAttributes(gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    }
    // The GL_ELEMENT_ARRAY_BUFFER binding belongs to the vertex array. With this one bound, the
    // index upload below goes into the mesh's own ebo without binding it again.
    glBindVertexArray(gpu.vao);
    Interleave(mesh, mesh.positions, mesh.normals, scratch);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(float)),
                 scratch.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    gpu.version = mesh.Version();
    gpu.content = MeshContentHash(mesh);
    return gpu;
}

// Returns a GL texture that can be sampled, uploading it if needed. An upload leaves the texture
// bound to the active unit, but a cache hit binds nothing, so the callers bind the result
// themselves.
GLuint GlRenderer::State::TextureFor(const Texture* texture) {
    if (!texture) return white;
    if (texture->IsRenderTarget()) {
        auto it = targets.find(texture->Id());
        // A render target gets its entry when EndFrame first draws into it; sampled before that,
        // it shows white.
        return it != targets.end() ? it->second.color : white;
    }
    if (texture->Pixels().empty()) return white;
    TextureGpu& gpu = textures[texture->Id()];
    gpu.lastFrame = frame;
    if (gpu.texture != 0 && gpu.version == texture->Version()) return gpu.texture;
    if (gpu.texture == 0) glGenTextures(1, &gpu.texture);
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    // Rows are packed without padding, and the setting is global GL state that UploadMorphMap
    // changes, so it is set before each upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> flipped;
    UploadLevel(0, texture->Width(), texture->Height(), texture->Pixels(), flipped);
    const bool linear = texture->filter == TextureFilter::Linear;
    GLint minFilter = linear ? GL_LINEAR : GL_NEAREST;
    GLint lastLevel = 0;
    if (texture->mipmaps) {
        // The levels come from the CPU: made beside the pixels (Texture::BuildMips) where the
        // maker could, here otherwise. The driver's own mipmap generation takes a software
        // renderer most of a tenth of a second for one large atlas.
        std::vector<MipLevel> made;
        // `made` is declared outside the branch so that the chain pointer stays valid through the
        // loop when the levels are built here.
        const std::vector<MipLevel>* chain = texture->Mips();
        if (!chain) {
            made = BuildMipChain(texture->Width(), texture->Height(), texture->Pixels());
            chain = &made;
        }
        for (const MipLevel& level : *chain) {
            // Level 0 is already uploaded, so the first entry of the chain becomes level 1. After
            // the loop lastLevel is the highest level present.
            UploadLevel(++lastLevel, level.width, level.height, level.pixels, flipped);
        }
        minFilter = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // GL treats a mipmapped texture as incomplete if a level up to the maximum is missing, and the
    // default maximum is far above what was uploaded. Without mipmaps this sets 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = texture->wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gpu.version = texture->Version();
    return gpu.texture;
}

// Returns the framebuffer for a render target, creating it on first use and reallocating its
// storage when the size changes. The GL names survive a resize. Only the paths that allocate leave
// the framebuffer bound, so EndFrame binds it itself.
TargetGpu& GlRenderer::State::TargetFor(RenderTarget& rt) {
    TargetGpu& gpu = targets[rt.ColorTexture()->Id()];
    if (gpu.fbo != 0 && gpu.width == rt.Width() && gpu.height == rt.Height()) return gpu;
    if (gpu.fbo == 0) {
        glGenFramebuffers(1, &gpu.fbo);
        glGenTextures(1, &gpu.color);
        glGenRenderbuffers(1, &gpu.depth);
    }
    gpu.width = rt.Width();
    gpu.height = rt.Height();
    glBindTexture(GL_TEXTURE_2D, gpu.color);
    // Null pixels reserve storage with undefined contents.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gpu.width, gpu.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // The default minifying filter expects mip levels, and the target has only one; a plain linear
    // filter keeps it complete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.color, 0);
    if (rt.HasDepth()) {
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, gpu.width, gpu.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("GlRenderer: render target is incomplete");
    }
    return gpu;
}

// Makes sure the shared index buffer covers at least `quads` quads. The pattern never depends on
// the data, so it is rewritten only on growth. Doubling keeps that rare: from 1024, a request for
// 1025 allocates 2048.
void GlRenderer::State::EnsureQuadIndices(std::size_t quads) {
    if (quads <= quadEboCapacity) return;
    const std::size_t capacity = std::max(quads, quadEboCapacity * 2);
    std::vector<std::uint32_t> indices(capacity * 6);
    for (std::size_t q = 0; q < capacity; ++q) {
        // Quad q owns vertices 4q to 4q + 3: quad 1 gives 4, 6, 5 and 5, 6, 7. With the corner
        // order used for particles and UI, both triangles share the edge between corners 1 and 2.
        const auto b = static_cast<std::uint32_t>(q * 4);
        const std::uint32_t quad[6] = {b, b + 2, b + 1, b + 1, b + 2, b + 3};
        std::memcpy(&indices[q * 6], quad, sizeof(quad));
    }
    // Index buffer bindings are stored in the bound vertex array, so binding quadEbo while a
    // mesh's array is current would replace that mesh's indices. Callers must bind their own
    // vertex array after this call.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    quadEboCapacity = capacity;
}

// Makes the program current and gives it the values that stay the same for the whole frame.
// Uniforms belong to a program, so DrawPlanned calls this at each switch.
void GlRenderer::State::SetFrameUniforms(Gl::Program& p) {
    glUseProgram(p.Id());
    glUniformMatrix4fv(p.Location("u_View"), 1, GL_FALSE, glm::value_ptr(camera.view));
    glUniformMatrix4fv(p.Location("u_Proj"), 1, GL_FALSE, glm::value_ptr(camera.projection));
    glUniform3fv(p.Location("u_CameraPos"), 1, glm::value_ptr(camera.position));
    // Normalising a zero vector would put NaN into the lighting, so a light without a direction
    // shines straight down.
    const glm::vec3 dir = glm::length(lighting.lightDirection) > 0.0f
                              ? glm::normalize(lighting.lightDirection)
                              : glm::vec3(0, -1, 0);
    glUniform3fv(p.Location("u_LightDir"), 1, glm::value_ptr(dir));
    glUniform3fv(p.Location("u_LightColor"), 1, glm::value_ptr(lighting.lightColor));
    glUniform3fv(p.Location("u_Ambient"), 1, glm::value_ptr(lighting.ambientColor));
    glUniform4fv(p.Location("u_FogColor"), 1, glm::value_ptr(lighting.fogColor));
    glUniform2f(p.Location("u_FogRange"), lighting.fogStart, lighting.fogEnd);
    glUniform1i(p.Location("_BaseMap"), 0);
}

void GlRenderer::State::SetBlend(BlendMode mode) {
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (mode == BlendMode::Additive) {
        // Adds the colour scaled by its alpha and keeps the destination's alpha, so a glow does
        // not make a transparent render target more opaque.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Colour is mixed by source alpha, while alpha itself accumulates as a + d * (1 - a): 0.5
        // drawn over 0.5 leaves 0.75. With the colour factors used for alpha as well, the result
        // would be 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// --- 3. EndFrame ------------------------------------------------------------------------
namespace {
// Which RenderStats::calls field a draw counts under.
int& KindCounter(DrawCallKinds& calls, const DrawKey& key, const Material& m) {
    // The order of the tests decides: a blend-shaped mesh counts as such even when it is
    // transparent, and only transparent meshes reach the last three kinds. Each draw lands in
    // exactly one counter.
    if (key.shader == BatchShader::Particles) return calls.particles;
    if (key.morphed) return calls.blendShapes;
    if (!m.IsTransparent()) return calls.opaque;
    if (key.shader == BatchShader::BlobShadow) return calls.shadows;
    if (key.shader == BatchShader::Unlit && key.texture != 0) return calls.labels;
    return calls.transparent;
}

// Mean of the particle centres, used as the batch's sort position. The count must not be 0. All
// four vertices of a particle carry the same centre, so reading the first one is enough.
glm::vec3 ParticleCentre(const std::vector<float>& vertices, std::uint32_t first,
                         std::uint32_t count) {
    glm::vec3 centre(0.0f);
    for (std::uint32_t q = 0; q < count; ++q) {
        const float* v = &vertices[(static_cast<std::size_t>(first + q) * 4) * kParticleStride];
        centre += glm::vec3(v[0], v[1], v[2]);
    }
    return centre / static_cast<float>(count);
}

// The box the camera-facing quads of `count` particles from `first` can cover, whatever
// their rotation.
Bounds ParticleBounds(const std::vector<float>& vertices, std::uint32_t first,
                      std::uint32_t count) {
    Bounds box;
    for (std::uint32_t q = 0; q < count; ++q) {
        const float* v = &vertices[(static_cast<std::size_t>(first + q) * 4) * kParticleStride];
        const glm::vec3 centre(v[0], v[1], v[2]);
        // v[5] is the particle's size. Half of the diagonal reaches every corner at any rotation:
        // size 2 gives 1.4143, with the factor rounded up from the square root of 2 so that the
        // box errs on the large side.
        const glm::vec3 reach(0.5f * std::abs(v[5]) * 1.4143f);
        box.Encapsulate(Bounds::FromCenterExtents(centre, reach));
    }
    return box;
}
}  // namespace

// Sorts the frame's submits into draws (see DrawBatching.h): opaque meshes by key, then the
// transparent meshes and particle systems back to front by the distance of their centre to
// the camera; lays out the instance buffer, the particle buffer and the morph map in draw
// order, so that every draw reads one contiguous range.
void GlRenderer::State::Plan() {
    // opaqueItems and opaqueKeys run in parallel, whereas itemKeys has one entry for each submit,
    // opaque or not.
    std::vector<DrawKey> opaqueKeys;
    std::vector<std::uint32_t> opaqueItems;
    std::vector<DrawKey> itemKeys(draws.size());
    std::vector<TransparentItem> transparent;
    // Counted ahead of time to decide what fits. The vertices themselves are written later, in
    // draw order, by addMesh.
    std::size_t morphVertices = 0;
    const std::size_t morphCapacity =
        static_cast<std::size_t>(morphWidth) * static_cast<std::size_t>(morphMaxRows) / 2;
    for (std::uint32_t i = 0; i < draws.size(); ++i) {
        const DrawItem& d = draws[i];
        bool morphed = d.weightCount > 0;
        // Checked one mesh at a time, so a smaller mesh after one that did not fit may still be
        // morphed. The warning appears once in the renderer's life. The flag has to be settled
        // before KeyOf, because it is part of the key.
        if (morphed && morphVertices + d.mesh->VertexCount() > morphCapacity) {
            if (!warnedMorphFull) Log::Warning("GlRenderer: too many blend-shaped vertices");
            warnedMorphFull = true;
            morphed = false;  // drawn in its rest shape
        }
        if (morphed) morphVertices += d.mesh->VertexCount();
        itemKeys[i] = KeyOf(*d.mesh, *d.material, morphed);
        // This uploads new or changed meshes before the draws are ordered. The second Upload, in
        // DrawPlanned, then finds the version current and returns at once.
        itemKeys[i].mesh = Upload(*d.mesh).content;  // equal meshes made apart share a draw
        if (!d.material->IsTransparent()) {
            opaqueItems.push_back(i);
            opaqueKeys.push_back(itemKeys[i]);
            continue;
        }
        // The centre of the bounds is moved to world space, because a mesh's origin may lie far
        // from its visible middle.
        const glm::vec3 centre = glm::vec3(d.model * glm::vec4(d.mesh->GetBounds().Center(), 1.0f));
        transparent.push_back({glm::length(centre - camera.position), false, i});
    }
    for (std::uint32_t i = 0; i < particleBatches.size(); ++i) {
        const ParticleBatch& b = particleBatches[i];
        const glm::vec3 centre = ParticleCentre(particleVertices, b.firstParticle, b.count);
        transparent.push_back({glm::length(centre - camera.position), true, i});
    }
    // Farthest first. The sort is stable, so items at equal distance keep their order, meshes
    // before particles and each in submit order, and do not swap from one frame to the next.
    std::stable_sort(
        transparent.begin(), transparent.end(),
        [](const TransparentItem& a, const TransparentItem& b) { return a.distance > b.distance; });

    plan.clear();
    instanceData.clear();
    sortedParticles.clear();
    morphTexels.clear();
    std::uint32_t morphCursor = 0;  // vertices in the morph map so far
    // Appends one mesh to the instance buffer and, when it is morphed, to the morph map. The first
    // item of a run or group must pass startsDraw = true; the others extend plan.back(). Instances
    // of one draw therefore have to be added without another draw in between.
    const auto addMesh = [&](std::uint32_t item, bool startsDraw) {
        const DrawItem& d = draws[item];
        const DrawKey& key = itemKeys[item];
        if (startsDraw) {
            plan.push_back(
                {key, item, static_cast<std::uint32_t>(instanceData.size()), 0, morphCursor});
        }
        // The draw was pushed with a count of 0, so the first instance is counted here like the
        // rest.
        ++plan.back().count;
        instanceData.push_back(PackInstance(*d.material, d.model));
        if (!key.morphed) return;
        // Computes the blended shape on the CPU, using this item's slice of the shared weights.
        d.mesh->ApplyBlendShapes(
            std::span<const float>(weights).subspan(d.weightOffset, d.weightCount), morphPositions,
            morphNormals);
        // Two texels a vertex, position then normal. Instances of one draw lie back to back: for a
        // mesh of 100 vertices starting at cursor 500, three instances begin at 500, 600 and 700.
        for (std::size_t v = 0; v < morphPositions.size(); ++v) {
            morphTexels.emplace_back(morphPositions[v], 0.0f);
            morphTexels.emplace_back(morphNormals[v], 0.0f);
        }
        morphCursor += static_cast<std::uint32_t>(morphPositions.size());
    };

    // `order` holds positions in opaqueKeys, not submit numbers, so an item is reached in two
    // steps: order[k] gives the position and opaqueItems turns it into an index of `draws`.
    const std::vector<std::uint32_t> order = OpaqueOrder(opaqueKeys);
    std::vector<DrawKey> sortedKeys;
    for (std::uint32_t i : order) sortedKeys.push_back(opaqueKeys[i]);
    for (const KeyRun& run : Runs(sortedKeys)) {
        for (std::uint32_t k = run.begin; k < run.end; ++k)
            addMesh(opaqueItems[order[k]], k == run.begin);
    }
    opaqueDraws = plan.size();

    // Reused for the transparent keys. From here on sortedKeys and rects follow the order of
    // `transparent`, entry by entry, because the group items index that vector.
    sortedKeys.clear();
    std::vector<ScreenRect> rects;
    // Both kinds of cover rectangle are made with this matrix, so they can be compared with each
    // other when GroupTransparent decides what to merge.
    const glm::mat4 viewProjection = camera.projection * camera.view;
    for (const TransparentItem& t : transparent) {
        if (t.particles) {
            const ParticleBatch& b = particleBatches[t.index];
            sortedKeys.push_back(ParticleKeyOf(*b.material));
            rects.push_back(ProjectBounds(
                ParticleBounds(particleVertices, b.firstParticle, b.count), viewProjection));
        } else {
            const DrawItem& d = draws[t.index];
            const DrawKey& key = itemKeys[t.index];
            sortedKeys.push_back(key);
            rects.push_back(CoverOf(*d.mesh, *d.material, viewProjection * d.model, key.morphed));
        }
    }
    // The groups are drawn in the order returned. Each contributes one entry to the plan, however
    // many submits it holds.
    for (const TransparentGroup& group : GroupTransparent(sortedKeys, rects)) {
        for (std::size_t k = 0; k < group.items.size(); ++k) {
            const TransparentItem& t = transparent[group.items[k]];
            if (!t.particles) {
                addMesh(t.index, k == 0);
                continue;
            }
            const ParticleBatch& b = particleBatches[t.index];
            // Position in the reordered buffer, which is the one uploaded; b.firstParticle refers
            // to the submit-order copy and is used only as the source below.
            const auto first =
                static_cast<std::uint32_t>(sortedParticles.size() / (4 * kParticleStride));
            if (k == 0) plan.push_back({group.key, t.index, first, 0, 0});
            plan.back().count += b.count;
            // Multiplied into the vertex colours here, since DrawPlanned sets no tint for
            // particles. Batches merged into one draw thus keep their own tints.
            const glm::vec4 tint = ParticleTint(*b.material);
            const std::size_t from =
                static_cast<std::size_t>(b.firstParticle) * 4 * kParticleStride;
            const std::size_t floats = static_cast<std::size_t>(b.count) * 4 * kParticleStride;
            for (std::size_t v = from; v < from + floats; v += kParticleStride) {
                const float* src = &particleVertices[v];
                // The first 7 floats, centre and corner data, are copied unchanged; the 4 colour
                // floats after them are scaled channel by channel.
                sortedParticles.insert(sortedParticles.end(), src, src + 7);
                for (int c = 0; c < 4; ++c) sortedParticles.push_back(src[7 + c] * tint[c]);
            }
        }
    }
}

// Sends the frame's blended vertices to the GPU in one go and leaves the map bound to its own unit
// for all draws that follow. When nothing is morphed the old contents stay, and each mesh draw
// passes u_MorphVertices = 0.
void GlRenderer::State::UploadMorphMap() {
    if (morphTexels.empty()) return;
    const auto width = static_cast<std::size_t>(morphWidth);
    // Rounded up to whole rows, because glTexImage2D reads full rows: 3000 vertices are 6000
    // texels, which need 3 rows of 2048, and the vector is padded to 6144.
    const std::size_t rows = (morphTexels.size() + width - 1) / width;
    morphTexels.resize(rows * width, glm::vec4(0.0f));
    glActiveTexture(GL_TEXTURE0 + kMorphMapUnit);
    glBindTexture(GL_TEXTURE_2D, morphMap);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, morphWidth, static_cast<GLsizei>(rows), 0, GL_RGBA,
                 GL_FLOAT, morphTexels.data());
    // The rest of the renderer binds its textures on unit 0 and expects it to be active.
    glActiveTexture(GL_TEXTURE0);
}

// Issues one entry of the plan. `current` carries the bound program from draw to draw, so the
// frame uniforms are sent only when the program changes. Plan, the buffer uploads and the morph
// map upload must have happened first.
void GlRenderer::State::DrawPlanned(const Draw& draw, Gl::Program*& current) {
    const bool particles = draw.key.shader == BatchShader::Particles;
    // The submit that started the draw supplies the texture for all of it. What differs between
    // the merged submits travels in the instance data or in the particle vertices.
    const Material& material =
        particles ? *particleBatches[draw.item].material : *draws[draw.item].material;
    Gl::Program* program = ProgramFor(ShaderName(draw.key.shader));
    if (program != current) {
        SetFrameUniforms(*program);
        current = program;
    }
    const Texture* texture =
        draw.key.texture != 0 ? material.GetTexture("_BaseMap").get() : nullptr;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureFor(texture));
    SetBlend(draw.key.blend);
    if (draw.key.cull)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    ++pending.drawCalls;
    ++KindCounter(pending.calls, draw.key, material);
    if (particles) {
        glUniform1f(program->Location("u_HasBaseMap"), texture ? 1.0f : 0.0f);
        glBindVertexArray(particleVao);
        // Six 32-bit indices a particle: starting at particle 10 means a byte offset of 10 * 6 * 4
        // = 240. The indices there already point at vertices 40 and up.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(draw.count * 6), GL_UNSIGNED_INT,
            ByteOffset(static_cast<std::size_t>(draw.firstInstance) * 6 * sizeof(std::uint32_t)));
        pending.triangles += static_cast<long long>(draw.count) * 2;
        return;
    }
    const Mesh& mesh = *draws[draw.item].mesh;
    // The bounds are in the mesh's own space, so one pair of uniforms serves all instances of the
    // draw.
    if (draw.key.shader == BatchShader::Liquid) {
        const Bounds& b = mesh.GetBounds();
        glUniform3fv(program->Location("u_BoundsMin"), 1, glm::value_ptr(b.min));
        glUniform3fv(program->Location("u_BoundsMax"), 1, glm::value_ptr(b.max));
    }
    // Always set, since the program keeps the value of the draw before: 0 has to replace the
    // vertex count left by a morphed mesh.
    glUniform1i(program->Location("u_MorphVertices"),
                draw.key.morphed ? static_cast<GLint>(mesh.VertexCount()) : 0);
    glUniform1i(program->Location("u_MorphBase"), static_cast<GLint>(draw.morphBase));
    MeshGpu& gpu = Upload(mesh);
    glBindVertexArray(gpu.vao);
    // GL 3.3 and ES 3.0 have no base instance for a draw, so the attribute pointers are moved to
    // the first instance instead. With 144 bytes an instance, instance 3 starts at byte 432. The
    // pointers capture the buffer bound here, and they are stored in the mesh's vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        glVertexAttribPointer(
            4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
            ByteOffset(draw.firstInstance * sizeof(InstanceData) + i * sizeof(glm::vec4)));
    }
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(draw.count));
    // A draw with a single instance goes through the same call but is not counted as a batch.
    if (draw.count > 1) ++pending.instancedBatches;
    pending.triangles += static_cast<long long>(gpu.indexCount / 3) * draw.count;
}

// Fills the background with one triangle. It neither tests nor writes depth, so everything drawn
// afterwards appears in front of it. Draw3D sets depth testing and writing again.
void GlRenderer::State::DrawSky() {
    Gl::Program& p = *programs.at("sky");
    glUseProgram(p.Id());
    const glm::mat4 inv = glm::inverse(camera.projection * camera.view);
    glUniformMatrix4fv(p.Location("u_InvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
    glUniform4fv(p.Location("u_SkyTop"), 1, glm::value_ptr(SkyColors::Top(camera.backgroundColor)));
    glUniform4fv(p.Location("u_SkyHorizon"), 1,
                 glm::value_ptr(SkyColors::Horizon(camera.backgroundColor)));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // The core profile refuses to draw without a vertex array, even when no attribute is read.
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++pending.drawCalls;
    ++pending.calls.sky;
    ++pending.triangles;
}

// Plans the frame, uploads its data, then draws opaque before transparent. Plan has to come first:
// it fills the arrays uploaded below, and its mesh uploads change the array buffer binding.
void GlRenderer::State::Draw3D() {
    Plan();
    // 4 * 9 floats, or 144 bytes. Padding or a new field in InstanceData would shift the instance
    // attributes.
    static_assert(sizeof(InstanceData) == sizeof(float) * 4 * kInstanceAttributes);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(instanceData.size() * sizeof(InstanceData)),
                 instanceData.empty() ? nullptr : instanceData.data(), GL_STREAM_DRAW);
    if (!sortedParticles.empty()) {
        // Grows the index buffer before a draw needs it; this also unbinds the vertex array.
        EnsureQuadIndices(sortedParticles.size() / (4 * kParticleStride));
        glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(sortedParticles.size() * sizeof(float)),
                     sortedParticles.data(), GL_STREAM_DRAW);
    }
    UploadMorphMap();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    // Null makes the first draw set its program and the frame uniforms, which the camera of this
    // frame may have changed.
    Gl::Program* current = nullptr;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // Transparent meshes and particles test against the depth but leave it as it is.
        if (i == opaqueDraws) glDepthMask(GL_FALSE);
        DrawPlanned(plan[i], current);
    }
    // Depth writes are a global setting, and glClear obeys it too.
    glDepthMask(GL_TRUE);
}

// Draws the frame's quads over the 3D image. The batcher groups them, the vertices are written in
// group order, and each group becomes one draw with one texture.
void GlRenderer::State::DrawUi() {
    if (uiQuads.empty()) return;
    std::vector<float>& v = scratch;
    v.clear();
    uiBatches.Clear();
    // Quads are added in list order, so the numbers in UiBatch::quads are indices of uiQuads.
    for (const UiQuad& q : uiQuads) uiBatches.Add(q.texture, {q.min, q.max});
    // Writes one rectangle from a to b as four vertices. For a piece of a sliced quad, size and
    // local position still refer to the whole quad, so fill, dissolve and corner radius run across
    // all pieces: in a quad from x = 100 to 300, a piece ending at 150 gets local x 0.25 there.
    auto emit = [&](const UiQuad& q, glm::vec2 a, glm::vec2 b, glm::vec2 uva, glm::vec2 uvb) {
        const glm::vec2 size = q.max - q.min;
        const glm::vec2 corners[4] = {{a.x, a.y}, {b.x, a.y}, {a.x, b.y}, {b.x, b.y}};
        const glm::vec2 uvs[4] = {{uva.x, uva.y}, {uvb.x, uva.y}, {uva.x, uvb.y}, {uvb.x, uvb.y}};
        for (int k = 0; k < 4; ++k) {
            // The lower limit avoids dividing by zero for a quad without width or height.
            const glm::vec2 local = (corners[k] - q.min) / glm::max(size, glm::vec2(1e-4f));
            const float values[kUiStride] = {corners[k].x,
                                             corners[k].y,
                                             uvs[k].x,
                                             uvs[k].y,
                                             q.color.r,
                                             q.color.g,
                                             q.color.b,
                                             q.color.a,
                                             local.x,
                                             local.y,
                                             size.x,
                                             size.y,
                                             q.cornerRadius,
                                             std::clamp(q.fill, 0.0f, 1.0f),
                                             std::clamp(q.dissolve, 0.0f, 1.0f),
                                             static_cast<float>(q.fillMethod),
                                             q.texture ? 1.0f : 0.0f,
                                             0.0f,
                                             q.dissolveEdge.r,
                                             q.dissolveEdge.g,
                                             q.dissolveEdge.b,
                                             q.dissolveEdge.a};
            v.insert(v.end(), values, values + kUiStride);
        }
    };
    // The vertices go in draw order: each draw's quads in turn (a sliced quad emits up to
    // nine pieces).
    struct Range {
        // Compared with a UiBatch, this counts emitted pieces in the vertex buffer; one quad of
        // the batch may have become several.
        const Texture* texture;
        std::uint32_t firstQuad, count;
    };
    std::vector<Range> ranges;
    // Complete rectangles written so far, at 4 * 22 = 88 floats each.
    const auto pieces = [&] { return static_cast<std::uint32_t>(v.size() / (4 * kUiStride)); };
    for (const UiBatch& batch : uiBatches.Batches()) {
        ranges.push_back({batch.texture, pieces(), 0});
        for (std::uint32_t index : batch.quads) {
            const UiQuad& q = uiQuads[index];
            const bool sliced =
                q.texture && (q.slice.x > 0 || q.slice.y > 0 || q.slice.z > 0 || q.slice.w > 0);
            if (!sliced) {
                emit(q, q.min, q.max, {q.uv.x, q.uv.y}, {q.uv.z, q.uv.w});
                continue;
            }
            // Nine pieces: borders keep their pixel size, the middle stretches.
            const float xs[4] = {q.min.x, q.min.x + q.slice.x, q.max.x - q.slice.z, q.max.x};
            // A quad 100 high with borders of 20 gives the cuts 0, 20, 80, 100 when it starts at
            // 0. The uv cuts are made from sliceUv in the same way, so each border shows its own
            // strip of the image.
            const float ys[4] = {q.min.y, q.min.y + q.slice.y, q.max.y - q.slice.w, q.max.y};
            const float us[4] = {q.uv.x, q.uv.x + q.sliceUv.x, q.uv.z - q.sliceUv.z, q.uv.z};
            const float vs[4] = {q.uv.y, q.uv.y + q.sliceUv.y, q.uv.w - q.sliceUv.w, q.uv.w};
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    // Drops pieces without area: a border of 0, or a middle squeezed out when the
                    // borders take up the whole quad.
                    if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                    emit(q, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                         {us[i + 1], vs[j + 1]});
                }
            }
        }
        ranges.back().count = pieces() - ranges.back().firstQuad;
    }
    // Done before uiVao is bound, because growing the index buffer resets the vertex array
    // binding.
    EnsureQuadIndices(v.size() / (4 * kUiStride));
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(),
                 GL_STREAM_DRAW);
    Gl::Program& p = *programs.at("ui");
    glUseProgram(p.Id());
    // The size of the surface being drawn, so UI positions count in its pixels and not in those of
    // the window when a target is set.
    const glm::vec2 screen =
        target ? glm::vec2(target->Width(), target->Height()) : glm::vec2(viewport);
    glUniform2f(p.Location("u_Screen"), screen.x, screen.y);
    glUniform1i(p.Location("u_Texture"), 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetBlend(BlendMode::Alpha);
    glBindVertexArray(uiVao);
    glActiveTexture(GL_TEXTURE0);
    for (const Range& b : ranges) {
        if (b.count == 0) continue;  // only slices of no size
        // The outer bind is needed because TextureFor binds only when it uploads.
        glBindTexture(GL_TEXTURE_2D, TextureFor(b.texture));
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(b.count * 6), GL_UNSIGNED_INT,
            ByteOffset(static_cast<std::size_t>(b.firstQuad) * 6 * sizeof(std::uint32_t)));
        ++pending.drawCalls;
        ++pending.calls.ui;
        pending.triangles += static_cast<long long>(b.count) * 2;
    }
}

// Frees meshes and textures that no draw has used for more than kEvictAfterFrames. One last used
// in frame 100 goes in frame 720, the first multiple of 120 past 700. If it is drawn again later,
// Upload or TextureFor creates it anew from the CPU data.
void GlRenderer::State::Evict() {
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.lastFrame + kEvictAfterFrames < frame) {
            const GLuint buffers[] = {it->second.vbo, it->second.ebo};
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(2, buffers);
            // erase returns the next element, so the loop must not advance on this path.
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.lastFrame + kEvictAfterFrames < frame) {
            glDeleteTextures(1, &it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Does the GL work of the frame: selects the surface, clears it, then draws sky, 3D and UI in that
// order, each over the last. Without a BeginFrame before it, it returns and leaves the statistics
// as they were.
void GlRenderer::EndFrame() {
    State& s = *_state;
    const auto start = std::chrono::steady_clock::now();
    if (!s.inFrame) return;
    s.inFrame = false;
    // Raised before anything is drawn, so that all resources used below carry this frame's number.
    ++s.frame;

    glm::ivec2 size = s.viewport;
    if (s.target) {
        TargetGpu& t = s.TargetFor(*s.target);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        size = {t.width, t.height};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, size.x, size.y);
    // glClear is limited by the scissor test and by the colour and depth masks, so these are reset
    // first in case other code sharing the context changed them.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    GLbitfield clear = GL_DEPTH_BUFFER_BIT;
    // DepthOnly keeps the colours already on the surface, so a second pass can draw over the
    // first.
    if (s.camera.clear != ClearMode::DepthOnly) {
        const glm::vec4& c = s.camera.backgroundColor;
        // A target keeps the background's alpha and can stay transparent for later compositing;
        // the window is cleared opaque.
        glClearColor(c.r, c.g, c.b, s.target ? c.a : 1.0f);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    glClear(clear);
    if (s.camera.clear == ClearMode::SkyGradient) s.DrawSky();
    s.Draw3D();
    s.DrawUi();
    // Leaves the context in a plain state for whoever uses it next, with no vertex array or
    // program bound that outside calls could alter.
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    if (s.target) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        // Lets ReadPixels work from now on; frames drawn into a target do not count.
        s.screenFrameDrawn = true;
    }
    // Asking for the error flag waits for the GPU (in a browser, for its GPU process) and the flag
    // stays set until read: after the first frames it is read once a second, and never again
    // once an error has been reported.
    const bool checkErrors = s.frame <= kErrorCheckedFirstFrames || s.frame % kErrorCheckEvery == 0;
    // glGetError returns a single flag, so the number in the message is where it was noticed, not
    // necessarily where it arose.
    if (!s.reportedError && checkErrors) {
        if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
            Log::Error("GlRenderer: GL error " + std::to_string(error) + " during frame " +
                       std::to_string(s.frame) + " or the frames since the last check");
            s.reportedError = true;
        }
    }
    if (s.frame % 120 == 0) s.Evict();
    // The pointer is valid only for the frame it was given for.
    s.target = nullptr;
    // Added to the time already collected by the recording calls. Only CPU time is measured; the
    // GPU may still be working.
    s.cpuSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    s.pending.cpuMilliseconds = s.cpuSeconds * 1000.0;
    s.stats = s.pending;
}

// --- 4. read-back -----------------------------------------------------------------------
bool GlRenderer::ReadPixels(PixelImage& out) {
    State& s = *_state;
    if (!s.screenFrameDrawn) return false;
    out.width = s.viewport.x;
    out.height = s.viewport.y;
    out.pixels.assign(static_cast<std::size_t>(out.width * out.height) * 4, 0);
    std::vector<std::uint8_t> raw(out.pixels.size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // With a pack alignment of 1 the rows arrive without padding, as the row arithmetic below
    // expects. The call waits until the GPU has finished drawing.
    glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    const std::size_t row = static_cast<std::size_t>(out.width) * 4;
    for (int y = 0; y < out.height; ++y) {
        // GL delivers the bottom row first: with a height of 4, output row 0 is taken from raw row
        // 3.
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * row],
                    &raw[static_cast<std::size_t>(out.height - 1 - y) * row], row);
    }
    // The window is opaque whatever alpha the UI left in the back buffer.
    for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    return true;
}

}  // namespace Engine
