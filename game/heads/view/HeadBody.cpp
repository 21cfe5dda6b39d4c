/*
 * Builds a head's skin mesh, its mouth mesh and the anchor points for the other face parts, once
 * per shape, on first request. HeadBodyFor looks in its cache and calls MakeBody on a miss;
 * MakeBody takes the base form from BodyMesh and measures its surface to seat the parts on the
 * skin. The mouth is fitted to the same mesh, so these steps come before the mesh is moved into
 * shared ownership. Most heights and widths are fractions of the measured bounds, so the layout
 * follows the shape.
 */
#include "game/heads/view/HeadBody.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/render/Primitives.h"
#include "game/heads/view/HeadLookGeometry.h"

namespace Zorbit {

namespace {

namespace Geo = HeadLookGeometry;

// Every body samples one texel of the skin strip (see HeadLookBuilder): the thirst tint
// scrolls the uvs from the fresh texel to the parched one.
constexpr glm::vec2 kSkinUv{0.25f, 0.5f};

Engine::Mesh BodyMesh(HeadShape shape) {
    switch (shape) {
        case HeadShape::Round: return Geo::ProfiledSphere({1.2f, 1.2f, 1.12f}, nullptr);
        case HeadShape::Tall:
            // An upright egg: narrow crown, full cheeks.
            return Geo::ProfiledSphere({0.9f, 1.32f, 0.88f}, [](float h) {
                // Linear taper: h = 1 gives 0.8 and h = -1 gives 1.2, so the lower half is the
                // wider one.
                const float s = 1.0f - 0.2f * h;
                return Geo::ProfileScale{s, s};
            });
        case HeadShape::Wide:
            // A squat bun: broad and low with a flattened base.
            return Geo::ProfiledSphere({1.8f, 1.0f, 1.25f}, [](float h) {
                // The two slopes meet at h = 0 with s = 1; h = -1 gives 0.88 and h = 1 gives 0.95.
                const float s = h < 0.0f ? 1.0f + 0.12f * h : 1.0f - 0.05f * h;
                return Geo::ProfileScale{s, s};
            });
        case HeadShape::Square: {
            Engine::Mesh box = Engine::Primitives::RoundedBox({1.12f, 1.12f, 1.0f}, 0.26f, 4);
            // Raises the box by half its 1.12 height, because the layout measures heights from a
            // base at y = 0.
            for (glm::vec3& p : box.positions) p.y += 0.56f;
            Geo::SmoothNormals(box);
            return box;
        }
        case HeadShape::Pear:
            // Narrow on top, heavy jowls that bulge below the mouth.
            return Geo::ProfiledSphere({1.25f, 1.25f, 1.1f}, [](float h) {
                // A bell curve centred on h = -0.45 adds at most 0.16: there s is 0.8 + 0.099 +
                // 0.16 = 1.059, while at h = 1 the bulge is practically gone and s is 0.58.
                const float jowls = 0.16f * std::exp(-std::pow((h + 0.45f) / 0.35f, 2.0f));
                const float s = 0.8f - 0.22f * h + jowls;
                return Geo::ProfileScale{s, 0.92f + 0.08f * (1.0f - h) * 0.5f};
            });
        case HeadShape::Horned:
            return Geo::ProfiledSphere({1.15f, 1.1f, 1.1f}, [](float h) {
                const float s = 1.0f + 0.04f * h;
                return Geo::ProfileScale{s, s};
            });
    }
    // Reached only by a value outside the enumerators above, which gets the round body.
    return Geo::ProfiledSphere({1.2f, 1.2f, 1.12f}, nullptr);
}

// Dry wrinkles: horizontal ripples pulling the sides and back in, none on the face.
Engine::BlendShape ParchedShape(const Engine::Mesh& mesh, const glm::vec3& size) {
    Engine::BlendShape shape;
    shape.name = "Parched";
    shape.positionDeltas.resize(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3& p = mesh.positions[i];
        const glm::vec3& n = mesh.normals[i];
        // Normals with a z of 0.85 or more count fully as face and stay put; at 0.45 or less the
        // wrinkles have full strength.
        const float face = glm::smoothstep(0.45f, 0.85f, n.z);
        // Swings between 0.2 and 1, so unmasked skin sinks by 0.01 to 0.05, in nearly four waves
        // over the height.
        const float ripple = 0.6f + 0.4f * std::sin(p.y / size.y * 24.0f);
        const float base = glm::smoothstep(0.0f, 0.15f, p.y);  // the base keeps standing
        shape.positionDeltas[i] = -n * (0.05f * ripple * (1.0f - face) * base);
    }
    return shape;
}

// The mouth: 2 x (kColumns + 1) vertices on the body's front, a top and a bottom edge per
// column. Closed: a thin, upturned smile. Open: a deep gasp with the corners pulled down and a
// jagged, cracked lower lip.
constexpr int kColumns = 16;

struct MouthEdges {
    float top, bottom;
};

MouthEdges Closed(float u) {
    // The centre line rises from -0.015 in the middle (u = 0) to 0.04 at the corners (u = -1 and
    // 1), which makes the smile; half shrinks from 0.021 to 0.005, so the corners keep some
    // thickness.
    const float centre = 0.055f * u * u - 0.015f;
    const float half = 0.016f * std::sqrt(std::max(0.0f, 1.0f - u * u)) + 0.005f;
    return {centre + half, centre - half};
}

MouthEdges Open(float u, int column) {
    const float top = 0.035f * (1.0f - u * u) - 0.035f * u * u;
    const bool inner = column > 0 && column < kColumns;
    // Even columns raise the lower lip and odd ones lower it. In column 8, u is 0 and the bottom
    // is -0.2 + 0.018 = -0.182; at the corners top and bottom meet at -0.035.
    const float crack = inner ? (column % 2 == 0 ? 0.018f : -0.012f) : 0.0f;
    const float depth = 0.2f * std::sqrt(std::max(0.0f, 1.0f - u * u));
    return {top, -0.035f * u * u - depth + crack * (1.0f - u * u)};
}

Engine::Mesh MouthMesh(const Engine::Mesh& body, float mouthY, float halfWidth) {
    constexpr float kLift = 0.014f;  // in front of the skin
    const auto onSurface = [&](float x, float y) {
        return glm::vec3(x, y, Geo::FrontSurfaceZ(body, x, y) + kLift);
    };
    Engine::Mesh mouth;
    mouth.name = "Mouth";
    Engine::BlendShape open;
    open.name = "Open";
    for (int i = 0; i <= kColumns; ++i) {
        const float u = 2.0f * static_cast<float>(i) / kColumns - 1.0f;
        const MouthEdges closed = Closed(u);
        const MouthEdges gasp = Open(u, i);
        const float x = u * halfWidth;
        const float xOpen = u * halfWidth * 0.85f;
        const glm::vec3 top = onSurface(x, mouthY + closed.top);
        const glm::vec3 bottom = onSurface(x, mouthY + closed.bottom);
        mouth.positions.push_back(top);
        mouth.positions.push_back(bottom);
        // Deltas are offsets from the closed vertex, so full weight lands on the gasp's own point
        // on the skin; top and bottom must be pushed in the same order as the positions.
        open.positionDeltas.push_back(onSurface(xOpen, mouthY + gasp.top) - top);
        open.positionDeltas.push_back(onSurface(xOpen, mouthY + gasp.bottom) - bottom);
    }
    for (int i = 0; i < kColumns; ++i) {
        // Top vertices have even indices and bottom ones odd; the last column, i = 15, ends at 32
        // and 33 of the 34 vertices.
        const auto t0 = static_cast<std::uint32_t>(2 * i), b0 = t0 + 1, t1 = t0 + 2, b1 = t0 + 3;
        Geo::AddTriangleFacing(mouth, t0, t1, b1, {0, 0, 1});
        Geo::AddTriangleFacing(mouth, t0, b1, b0, {0, 0, 1});
    }
    mouth.normals.assign(mouth.positions.size(), glm::vec3(0.0f, 0.0f, 1.0f));
    mouth.uvs.assign(mouth.positions.size(), glm::vec2(0.5f));
    mouth.SetUniformColor(glm::vec4(1.0f));
    mouth.blendShapes.push_back(std::move(open));
    mouth.MarkChanged();
    return mouth;
}

// The outermost x of the body at heights within [low, high], at depth z.
float SideReach(const Engine::Mesh& body, float low, float high, float z) {
    float reach = 0.0f;
    for (int i = 0; i <= 6; ++i) {
        const float y = low + (high - low) * static_cast<float>(i) / 6.0f;
        // Casts inward from x = 5: a hit at distance 4.4 means a reach of 0.6. Only the +x side is
        // probed, and the result stays 0 if no ray hits.
        if (const auto hit = Geo::Raycast(body, {5.0f, y, z}, {-1.0f, 0.0f, 0.0f})) {
            reach = std::max(reach, 5.0f - *hit);
        }
    }
    return reach;
}

HeadBody MakeBody(HeadShape shape) {
    Engine::Mesh mesh = BodyMesh(shape);
    mesh.name = "HeadBody";
    mesh.uvs.assign(mesh.positions.size(), kSkinUv);
    mesh.SetUniformColor(glm::vec4(1.0f));
    HeadBody body;
    const Engine::Bounds bounds = mesh.GetBounds();
    body.size = bounds.max - bounds.min;
    body.top = bounds.max.y;
    const float h = body.size.y, w = body.size.x;

    body.eyeRadius = std::clamp(0.12f * h, 0.12f, 0.16f);
    // The cap keeps the eyes together on broad bodies: a width of 1.8 would give 0.36 and is held
    // at 0.26.
    body.eyeX = std::min(0.2f * w, 0.26f);
    body.eyeY = 0.64f * h;
    // Sinks the eye's centre 0.3 radii behind the skin.
    body.eyeZ = Geo::FrontSurfaceZ(mesh, body.eyeX, body.eyeY) - 0.3f * body.eyeRadius;
    body.browY = body.eyeY + body.eyeRadius + 0.07f;
    body.browZ = Geo::FrontSurfaceZ(mesh, body.eyeX, body.browY) + 0.01f;
    body.mouthY = 0.36f * h;
    body.mouthHalfWidth = std::min(0.15f * w, 0.2f);
    body.mouthZ = Geo::FrontSurfaceZ(mesh, 0.0f, body.mouthY);
    body.cheekX = body.eyeX + 0.1f;
    body.cheekY = body.mouthY + 0.06f;
    body.cheekZ = Geo::FrontSurfaceZ(mesh, body.cheekX, body.cheekY);
    body.handY = 0.34f * h;
    body.handX = SideReach(mesh, body.handY, body.handY, 0.1f) + 0.12f;
    body.dropHeights = {0.38f * h, 0.86f * h};
    for (float z : {0.12f, 0.28f}) {
        const float reach = SideReach(mesh, body.dropHeights.x, body.dropHeights.y, z) + 0.04f;
        body.dropPlaces.push_back({reach, z});
        body.dropPlaces.push_back({-reach, z});
    }

    body.mouth =
        std::make_shared<const Engine::Mesh>(MouthMesh(mesh, body.mouthY, body.mouthHalfWidth));
    mesh.blendShapes.push_back(ParchedShape(mesh, body.size));
    mesh.MarkChanged();
    // The local mesh must not be read after this move, so all measuring and the wrinkle shape come
    // first.
    body.mesh = std::make_shared<const Engine::Mesh>(std::move(mesh));
    return body;
}

}  // namespace

// The first call for a shape does all the building; later ones return the stored body. The static
// array owns the bodies, so the reference stays valid until program exit.
const HeadBody& HeadBodyFor(HeadShape shape) {
    static std::array<std::unique_ptr<HeadBody>, 6> bodies;
    const auto index = static_cast<std::size_t>(std::clamp(static_cast<int>(shape), 0, 5));
    if (!bodies[index]) bodies[index] = std::make_unique<HeadBody>(MakeBody(shape));
    return *bodies[index];
}

}  // namespace Zorbit
