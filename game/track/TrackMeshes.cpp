/*
 * Builds the sand wall, sand tower and coin meshes in code. The sand meshes are piles of rounded
 * blocks, and each block also writes its vertices' way to the settled pile into a blend shape, so
 * raising one weight from 0 to 100 washes that part down. The wall has one shape per segment and
 * the tower has a single shape 0, which is how the sand components address them. Random variation
 * comes from fixed seeds, so equal arguments give equal meshes.
 */
#include "game/track/TrackMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Random.h"
#include "engine/render/Primitives.h"

namespace Zorbit::TrackMeshes {

namespace {

constexpr glm::vec4 kSandLight{0.93f, 0.80f, 0.55f, 1.0f};
constexpr glm::vec4 kSandDark{0.78f, 0.62f, 0.38f, 1.0f};
constexpr float kPi = 3.14159265f;

// One lump as the wash moves it: where it stands, and where it ends up as part of the pile.
struct Lump {
    glm::vec3 centre;
    glm::vec3 size;
    glm::vec3 settled;  // centre at weight 100
    glm::vec3 squash;   // scale of the lump at weight 100
};

// Adds `lump` to `mesh` and to blend shape `shape` (created as needed); the delta of each vertex
// is where the lump's settled, squashed copy puts it minus where it stands.
void AddLump(Engine::Mesh& mesh, int shape, const Lump& lump, Engine::Random& rng) {
    Engine::Mesh block =
        Engine::Primitives::RoundedBox(lump.size, std::min(lump.size.x, lump.size.y) * 0.3f, 2);
    const float shade = rng.NextRange(0.0f, 1.0f);
    // The mix runs from 0.35 to 1, so no lump takes the full dark colour.
    block.SetUniformColor(glm::mix(kSandDark, kSandLight, 0.35f + 0.65f * shade));
    // Taken before Append, so the loop at the end touches only this lump's vertices.
    const std::size_t first = mesh.positions.size();
    mesh.Append(block, glm::translate(glm::mat4(1.0f), lump.centre));
    // Shapes are filled up to the index asked for: shape 2 on an empty mesh makes Wash0, Wash1 and
    // Wash2.
    while (static_cast<int>(mesh.blendShapes.size()) <= shape) {
        Engine::BlendShape made;
        made.name = "Wash" + std::to_string(mesh.blendShapes.size());
        mesh.blendShapes.push_back(std::move(made));
    }
    // Every shape needs one delta per vertex of the whole mesh. The new entries are zero, so this
    // lump stays still when another shape is raised.
    for (Engine::BlendShape& each : mesh.blendShapes)
        each.positionDeltas.resize(mesh.positions.size());
    Engine::BlendShape& target = mesh.blendShapes[static_cast<std::size_t>(shape)];
    for (std::size_t v = first; v < mesh.positions.size(); ++v) {
        const glm::vec3 local = mesh.positions[v] - lump.centre;
        // In height, a lump centred at 2 that settles at 0.2 with squash 0.22 takes a vertex from
        // 2.5 to 0.2 + 0.5 * 0.22 = 0.31, a delta of -2.19.
        target.positionDeltas[v] = lump.settled + local * lump.squash - mesh.positions[v];
    }
}

}  // namespace

Engine::Mesh SandWallMesh(int segments, float width, float height, float depth) {
    // Keeps the division below valid; zero or negative counts give one segment.
    segments = std::max(segments, 1);
    Engine::Mesh mesh;
    mesh.name = "SandWall";
    Engine::Random rng(0x5A4Du);
    const float part = width / static_cast<float>(segments);
    constexpr int kRows = 4;
    constexpr int kColumns = 2;
    const float rowHeight = height / kRows;
    for (int s = 0; s < segments; ++s) {
        // With width 6 and 3 segments each part is 2 wide and the left edges are -3, -1 and 1.
        const float left = -width * 0.5f + part * static_cast<float>(s);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const float fx = (static_cast<float>(column) + 0.5f) / kColumns;
                const float lift = (static_cast<float>(row) + 0.5f) / kRows;  // 0 low .. 1 high
                Lump lump;
                // Factors above 1 in x and y make lumps larger than their grid cell, so that
                // neighbours tend to overlap. Reordering the random draws changes every lump that
                // follows.
                lump.size = {part / kColumns * rng.NextRange(1.02f, 1.15f),
                             rowHeight * rng.NextRange(1.05f, 1.3f),
                             depth * rng.NextRange(0.85f, 1.0f)};
                lump.centre = {left + part * fx + rng.NextRange(-0.04f, 0.04f) * part,
                               rowHeight * (static_cast<float>(row) + 0.5f),
                               rng.NextRange(-0.06f, 0.06f) * depth};
                // Higher lumps fall further and land further out, in front of or behind the wall.
                const float side = rng.NextValue() < 0.5f ? -1.0f : 1.0f;
                // The lowest row, lift 0.125, lands about 0.36 depths from the middle; the top
                // row, lift 0.875, about 1.04.
                lump.settled = {lump.centre.x + rng.NextRange(-0.15f, 0.15f) * part,
                                rowHeight * 0.12f * (1.0f + lift),
                                side * depth * (0.25f + 0.9f * lift)};
                lump.squash = {1.15f, 0.22f, 1.3f};
                AddLump(mesh, s, lump, rng);
            }
        }
    }
    mesh.RecalculateNormals();
    return mesh;
}

Engine::Mesh SandTowerMesh(float radius, float height) {
    Engine::Mesh mesh;
    mesh.name = "SandTower";
    Engine::Random rng(0x70E2u);
    constexpr int kRings = 5;
    constexpr int kAround = 9;
    const float ringHeight = height / kRings;
    for (int ring = 0; ring < kRings; ++ring) {
        const float lift = (static_cast<float>(ring) + 0.5f) / kRings;
        // The mound narrows towards its top.
        const float r = radius * (1.0f - 0.35f * lift);
        const float arc = 2.0f * kPi * r / kAround;
        for (int i = 0; i < kAround; ++i) {
            // Nine lumps stand 40 degrees apart, and odd rings are turned by half a step, 20
            // degrees, so that the joints do not line up.
            const float angle = 2.0f * kPi *
                                (static_cast<float>(i) + 0.5f * static_cast<float>(ring % 2)) /
                                kAround;
            const glm::vec3 out{std::sin(angle), 0.0f, std::cos(angle)};
            Lump lump;
            lump.size = {arc * rng.NextRange(1.05f, 1.25f), ringHeight * rng.NextRange(1.1f, 1.35f),
                         radius * 0.55f};
            lump.centre =
                out * r + glm::vec3(0.0f, ringHeight * (static_cast<float>(ring) + 0.5f), 0.0f);
            // Lumps settle outside the mound, from 1.11 radii for the lowest ring to 1.59 for the
            // highest, which leaves the middle clear.
            lump.settled = out * (radius * (1.05f + 0.6f * lift)) +
                           glm::vec3(0.0f, ringHeight * 0.1f * (1.0f + lift), 0.0f);
            lump.squash = {1.2f, 0.2f, 1.2f};
            AddLump(mesh, 0, lump, rng);
        }
    }
    // A cap closing the top, the last to fall.
    Lump cap;
    cap.size = {radius * 1.3f, ringHeight * 0.8f, radius * 1.3f};
    // The cap spans from 0.2 ring heights below `height` to 0.6 above it, so it sinks slightly
    // into the top ring.
    cap.centre = {0.0f, height + ringHeight * 0.2f, 0.0f};
    cap.settled = {0.0f, ringHeight * 0.1f, -radius * 1.4f};
    cap.squash = {1.1f, 0.2f, 0.6f};
    AddLump(mesh, 0, cap, rng);
    mesh.RecalculateNormals();
    return mesh;
}

Engine::Mesh CoinMesh(float radius) {
    const glm::mat4 standUp = glm::rotate(glm::mat4(1.0f), kPi * 0.5f, glm::vec3(1.0f, 0.0f, 0.0f));
    Engine::Mesh mesh;
    mesh.name = "Coin";
    mesh.Append(Engine::Primitives::Cylinder(radius, radius * 0.22f, 28), standUp);
    // A narrower but thicker disc inside the first: 0.3 against 0.22 of the radius, so it stands
    // out by 0.04 on either face.
    Engine::Mesh face = Engine::Primitives::Cylinder(radius * 0.7f, radius * 0.3f, 28);
    mesh.Append(face, standUp);
    return mesh;
}

}  // namespace Zorbit::TrackMeshes
