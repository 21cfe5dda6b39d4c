// SpriteAtlas.cpp: icons as signed-distance shapes, rasterised with a one-pixel
// anti-aliased edge and composited "over" into the atlas.
//   1. shape helpers (signed distances in cell units, 0..1, y up)
//   2. the painter (coverage, compositing)
//   3. one function per icon
//   4. SpriteAtlas
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace Engine {

namespace {

using glm::vec2;
using glm::vec4;
constexpr float kPi = glm::pi<float>();

// --- 1. shapes -------------------------------------------------------------------------
float Circle(vec2 p, vec2 c, float r) {
    // Negative inside, zero on the outline, positive outside. The other shape helpers keep the
    // same sign, and Fill and the min/max combinations in DrawIcon depend on it.
    return glm::length(p - c) - r;
}
// Distance to a line with round ends. h is the position of p along a..b, clamped to the ends: for
// a = (0.42, 0.5), b = (0.42, 0.86) and p = (0.42, 0.96) it is 1.28, cut to 1, so the distance is
// 0.1 - r. The two points must differ, because the squared length is a divisor.
float Segment(vec2 p, vec2 a, vec2 b, float r) {
    const vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}
// The half size includes the rounded corners, so r should not exceed either half extent. With half
// = (0.3, 0.22) and r = 0.06, a point 0.3 to the right of c has q = (0.06, -0.16) and gets 0.06 +
// 0 - 0.06 = 0, exactly on the edge. The min/max term supplies the depth for points further
// inside.
float RoundRect(vec2 p, vec2 c, vec2 half, float r) {
    const vec2 q = glm::abs(p - c) - half + vec2(r);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// Finds the nearest edge and takes the sign from an even-odd count, so either winding and concave
// outlines work. The list must not be empty, and neighbouring points must differ because each
// edge's squared length is a divisor.
float Polygon(vec2 p, const std::vector<vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    // j trails i by one and starts at the last point, so the first edge handled is the one that
    // closes the outline.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const vec2 e = v[j] - v[i], w = p - v[i];
        const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // The sign flips for each edge that crosses the height of p to its right; an odd number of
        // flips means inside. Pairing >= with < makes an outline that passes through a vertex at
        // exactly that height count once, not twice.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    // The loop compares squared distances, so one square root at the end is enough.
    return s * std::sqrt(d);
}
// A ring arc around c from angle a0 to a1 (radians), with stroke half-width w.
float Arc(vec2 p, vec2 c, float r, float w, float a0, float a1) {
    const vec2 d = p - c;
    // atan2 gives -pi..pi, and the loop below raises the angle by full turns until it reaches a0.
    // It does not lower it, so a0 must be at least -pi. For an arc from -0.9 to 0.9, straight down
    // (-1.57) becomes 4.71, which is past a1 and falls through to the end caps.
    float a = std::atan2(d.y, d.x);
    while (a < a0) a += 2.0f * kPi;
    if (a <= a1) return std::abs(glm::length(d) - r) - w;
    // Outside the angle range the nearest part of the stroke is one of its ends; measuring to
    // those two points gives round caps of radius w.
    const vec2 e0 = c + r * vec2(std::cos(a0), std::sin(a0));
    const vec2 e1 = c + r * vec2(std::cos(a1), std::sin(a1));
    return std::min(glm::length(p - e0), glm::length(p - e1)) - w;
}
// Returns 2 * points vertices, alternating outer and inner, anticlockwise from the top. With 5
// points the step is 36 degrees: an outer tip at 90, an inner notch at 126, the next tip at 162.
std::vector<vec2> StarPoints(vec2 c, float outer, float inner, int points) {
    std::vector<vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        v.push_back(c + r * vec2(std::cos(a), std::sin(a)));
    }
    return v;
}

// --- 2. painter ------------------------------------------------------------------------
class Painter {
public:
    // The stride counts pixels, not bytes, and x0, y0 is the cell's top-left pixel in the atlas.
    // The buffer is held by reference, so it must outlive the painter and keep its size; the whole
    // cell must lie inside it, since Blend does no range check.
    Painter(std::vector<std::uint8_t>& px, int stride, int x0, int y0, int size)
        : _px(px), _stride(stride), _x0(x0), _y0(y0), _size(size) {}

    // Fills where `sdf` < 0 with `color`; the edge is one pixel wide.
    void Fill(const std::function<float(vec2)>& sdf, vec4 color) {
        // The size of one pixel in cell units, which lets the same shapes work at different cell
        // sizes.
        const float pixel = 1.0f / static_cast<float>(_size);
        for (int y = 0; y < _size; ++y) {
            for (int x = 0; x < _size; ++x) {
                // Cell coordinates 0..1 with y up; atlas rows are top-down.
                const vec2 p((static_cast<float>(x) + 0.5f) * pixel,
                             1.0f - (static_cast<float>(y) + 0.5f) * pixel);
                // The distance is converted to pixels and shifted by half: on the outline coverage
                // is 0.5, half a pixel inside it reaches 1 and half a pixel outside it reaches 0.
                const float coverage = std::clamp(0.5f - sdf(p) / pixel, 0.0f, 1.0f);
                if (coverage <= 0.0f) continue;
                // Coverage scales the alpha and leaves the colour alone, so edge pixels are
                // thinner, not darker.
                Blend(x, y, vec4(vec3(color), color.a * coverage));
            }
        }
    }

private:
    using vec3 = glm::vec3;
    void Blend(int x, int y, vec4 src) {
        const std::size_t i =
            (static_cast<std::size_t>(_y0 + y) * static_cast<std::size_t>(_stride) +
             static_cast<std::size_t>(_x0 + x)) *
            4;
        const vec4 dst(_px[i] / 255.0f, _px[i + 1] / 255.0f, _px[i + 2] / 255.0f,
                       _px[i + 3] / 255.0f);
        // Colours are stored unmultiplied, so the weighted sum is divided by the resulting alpha.
        // White at alpha 0.5 over an empty pixel gives 0.5 / 0.5 = 1, still full white, where
        // leaving out the division would give grey. The test for a > 0 avoids dividing by zero.
        const float a = src.a + dst.a * (1.0f - src.a);
        const vec3 rgb =
            a > 0.0f ? (vec3(src) * src.a + vec3(dst) * dst.a * (1.0f - src.a)) / a : vec3(0.0f);
        const vec4 out(rgb, a);
        for (int k = 0; k < 4; ++k) {
            // Rounds to the nearest byte, because plain truncation would darken the pixel a little
            // with every layer.
            _px[i + static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(std::lround(std::clamp(out[k], 0.0f, 1.0f) * 255.0f));
        }
    }
    std::vector<std::uint8_t>& _px;
    int _stride, _x0, _y0, _size;
};

// --- 3. icons --------------------------------------------------------------------------
const vec4 kWhite(1.0f), kGold(1.0f, 0.76f, 0.1f, 1.0f), kGoldDark(0.85f, 0.5f, 0.02f, 1.0f),
    kGoldLight(1.0f, 0.9f, 0.45f, 1.0f), kShadow(0.0f, 0.0f, 0.0f, 0.25f);

// Each Fill is a layer over the ones before it, so the order of calls within a case matters.
// Inside one shape, min joins two distances, max with a negated distance cuts one out, and
// subtracting a constant grows the outline and rounds its corners. Fill visits the pixels of its
// own cell alone, so a shape that is too large is clipped and does not spill into a neighbour.
void DrawIcon(Painter& g, SpriteIcon icon) {
    const vec2 c(0.5f);
    switch (icon) {
        case SpriteIcon::Coin:
            // The shadow has the coin's radius but sits 0.03 lower, so just a crescent shows
            // below; its lowest point is 0.5 - 0.03 - 0.44 = 0.03, still within the cell.
            g.Fill([&](vec2 p) { return Circle(p, c + vec2(0, -0.03f), 0.44f); }, kShadow);
            g.Fill([&](vec2 p) { return Circle(p, c, 0.44f); }, kGoldDark);
            g.Fill([&](vec2 p) { return Circle(p, c, 0.37f); }, kGold);
            g.Fill([&](vec2 p) { return Polygon(p, StarPoints(c, 0.22f, 0.1f, 5)); }, kGoldLight);
            // From 1.9 to 2.9 radians is about 109 to 166 degrees, which puts the highlight at the
            // upper left.
            g.Fill([&](vec2 p) { return Arc(p, c, 0.31f, 0.025f, 1.9f, 2.9f); },
                   vec4(1, 1, 1, 0.7f));
            break;
        case SpriteIcon::Advert:
            g.Fill(
                [&](vec2 p) { return RoundRect(p, vec2(0.42f, 0.5f), vec2(0.32f, 0.24f), 0.07f); },
                vec4(0.55f, 0.3f, 0.95f, 1));
            // The triangle's tip at x = 0.7 lies inside the body, whose right edge is 0.42 + 0.32
            // = 0.74, so the two join without a gap.
            g.Fill(
                [&](vec2 p) {
                    return Polygon(p, {{0.7f, 0.5f}, {0.94f, 0.72f}, {0.94f, 0.28f}});
                },
                vec4(0.55f, 0.3f, 0.95f, 1));
            g.Fill(
                [&](vec2 p) {
                    return Polygon(p, {{0.34f, 0.62f}, {0.54f, 0.5f}, {0.34f, 0.38f}});
                },
                kWhite);
            break;
        case SpriteIcon::Lock:
            // The half ring ends at x = 0.3 and 0.7, where the two segments below continue it
            // downwards. The body is painted later and reaches up to 0.32 + 0.22 = 0.54, which
            // hides their lower ends.
            g.Fill([&](vec2 p) { return Arc(p, vec2(0.5f, 0.55f), 0.2f, 0.06f, 0.0f, kPi); },
                   vec4(0.75f, 0.78f, 0.85f, 1));
            g.Fill(
                [&](vec2 p) {
                    return Segment(p, {0.3f, 0.55f}, {0.3f, 0.45f}, 0.06f);
                },
                vec4(0.75f, 0.78f, 0.85f, 1));
            g.Fill(
                [&](vec2 p) {
                    return Segment(p, {0.7f, 0.55f}, {0.7f, 0.45f}, 0.06f);
                },
                vec4(0.75f, 0.78f, 0.85f, 1));
            g.Fill(
                [&](vec2 p) { return RoundRect(p, vec2(0.5f, 0.32f), vec2(0.3f, 0.22f), 0.06f); },
                kGold);
            g.Fill([&](vec2 p) { return Circle(p, vec2(0.5f, 0.35f), 0.06f); }, kGoldDark);
            g.Fill(
                [&](vec2 p) {
                    return Segment(p, {0.5f, 0.33f}, {0.5f, 0.22f}, 0.03f);
                },
                kGoldDark);
            break;
        case SpriteIcon::Star:
            g.Fill(
                [&](vec2 p) {
                    // Subtracting 0.02 widens the star all round, so together with its larger
                    // radii it shows as a darker rim behind the gold one.
                    return Polygon(p, StarPoints(c + vec2(0, -0.02f), 0.46f, 0.2f, 5)) - 0.02f;
                },
                kGoldDark);
            g.Fill([&](vec2 p) { return Polygon(p, StarPoints(c, 0.44f, 0.19f, 5)); }, kGold);
            break;
        case SpriteIcon::ArrowLeft:
        case SpriteIcon::ArrowRight:
        case SpriteIcon::ArrowUp:
        case SpriteIcon::ArrowDown: {
            // One right-pointing arrow, turned per direction.
            const float angle = icon == SpriteIcon::ArrowRight  ? 0.0f
                                : icon == SpriteIcon::ArrowUp   ? 0.5f * kPi
                                : icon == SpriteIcon::ArrowLeft ? kPi
                                                                : -0.5f * kPi;
            const float ca = std::cos(angle), sa = std::sin(angle);
            auto turn = [&](vec2 p) {
                const vec2 d = p - c;
                // Turns the sample point by -angle, which makes the arrow appear turned by +angle.
                // For ArrowUp the point (0.5, 0.9) maps to (0.9, 0.5), the tip of the
                // right-pointing arrow.
                return c + vec2(d.x * ca + d.y * sa, -d.x * sa + d.y * ca);
            };
            g.Fill(
                [&](vec2 p) {
                    const vec2 q = turn(p);
                    // Head and shaft are joined into one distance and filled once. The shaft ends
                    // at 0.33 + 0.23 = 0.56, past the back of the head, so no seam shows.
                    return std::min(Polygon(q, {{0.5f, 0.9f}, {0.9f, 0.5f}, {0.5f, 0.1f}}) - 0.03f,
                                    RoundRect(q, vec2(0.33f, 0.5f), vec2(0.23f, 0.12f), 0.04f));
                },
                kWhite);
            break;
        }
        case SpriteIcon::Hand:
            // The fingers and the palm overlap in the same opaque white, so their order does not
            // affect the solid parts.
            g.Fill(
                [&](vec2 p) {
                    return Segment(p, {0.42f, 0.5f}, {0.42f, 0.86f}, 0.08f);
                },
                kWhite);
            g.Fill(
                [&](vec2 p) { return RoundRect(p, vec2(0.53f, 0.33f), vec2(0.22f, 0.2f), 0.1f); },
                kWhite);
            g.Fill(
                [&](vec2 p) {
                    return Segment(p, {0.58f, 0.45f}, {0.58f, 0.56f}, 0.065f);
                },
                kWhite);
            g.Fill([&](vec2 p) { return Segment(p, {0.7f, 0.42f}, {0.7f, 0.52f}, 0.06f); }, kWhite);
            g.Fill([&](vec2 p) { return Segment(p, {0.3f, 0.4f}, {0.22f, 0.52f}, 0.06f); }, kWhite);
            break;
        case SpriteIcon::Play:
            g.Fill(
                [&](vec2 p) {
                    // The 0.04 offset rounds the corners and pushes the tip from x = 0.85 to 0.89.
                    return Polygon(p, {{0.3f, 0.85f}, {0.85f, 0.5f}, {0.3f, 0.15f}}) - 0.04f;
                },
                kWhite);
            break;
        case SpriteIcon::Settings:
            g.Fill(
                [&](vec2 p) {
                    const vec2 d = p - c;
                    const float a = std::atan2(d.y, d.x);
                    const float sector = 2.0f * kPi / 8.0f;
                    // Folds the angle into one 45 degree sector centred on zero, so a single tooth
                    // on the x axis stands for all eight. Adding a full turn keeps the fmod
                    // argument positive, as atan2 can return -pi. For 90 degrees: 90 + 360 + 22.5
                    // = 472.5, the remainder by 45 is 22.5, and less 22.5 it is 0, the middle of a
                    // tooth.
                    const float local =
                        std::fmod(a + 2.0f * kPi + sector * 0.5f, sector) - sector * 0.5f;
                    const vec2 q = glm::length(d) * vec2(std::cos(local), std::sin(local));
                    const float tooth = RoundRect(q, vec2(0.36f, 0.0f), vec2(0.09f, 0.07f), 0.02f);
                    const float body = Circle(p, c, 0.3f);
                    // The tooth starts at radius 0.36 - 0.09 = 0.27, inside the body's 0.3, so
                    // they merge; the negated circle then cuts the centre hole.
                    return std::max(std::min(body, tooth), -Circle(p, c, 0.12f));
                },
                kWhite);
            break;
        case SpriteIcon::Sound:
            g.Fill(
                [&](vec2 p) {
                    return std::min(RoundRect(p, vec2(0.22f, 0.5f), vec2(0.09f, 0.12f), 0.02f),
                                    Polygon(p, {{0.18f, 0.5f}, {0.5f, 0.82f}, {0.5f, 0.18f}}));
                },
                kWhite);
            // Both arcs open to the right, about 52 degrees either side of the x axis. They share
            // a centre and differ in radius, reaching x = 0.7 and 0.84.
            g.Fill([&](vec2 p) { return Arc(p, vec2(0.5f, 0.5f), 0.16f, 0.04f, -0.9f, 0.9f); },
                   kWhite);
            g.Fill([&](vec2 p) { return Arc(p, vec2(0.5f, 0.5f), 0.3f, 0.04f, -0.9f, 0.9f); },
                   kWhite);
            break;
        case SpriteIcon::Vibration:
            g.Fill(
                [&](vec2 p) {
                    // The outer rectangle minus the inner one leaves a frame 0.06 wide at the
                    // sides and 0.07 at the top and bottom.
                    return std::max(RoundRect(p, c, vec2(0.17f, 0.3f), 0.06f),
                                    -RoundRect(p, c, vec2(0.11f, 0.23f), 0.02f));
                },
                kWhite);
            // Mirrors the pair of bars: x = 0.23 and 0.13 on the left, 0.77 and 0.87 on the right,
            // the outer bar being shorter.
            for (float side : {-1.0f, 1.0f}) {
                g.Fill(
                    [&](vec2 p) {
                        const float x = 0.5f + side * 0.27f, x2 = 0.5f + side * 0.37f;
                        return std::min(Segment(p, {x, 0.38f}, {x, 0.62f}, 0.03f),
                                        Segment(p, {x2, 0.43f}, {x2, 0.57f}, 0.03f));
                    },
                    kWhite);
            }
            break;
        case SpriteIcon::Shop:
            // Painted before the bag, whose rounded top edge at 0.62 + 0.03 = 0.65 then covers the
            // ends of the handle.
            g.Fill([&](vec2 p) { return Arc(p, vec2(0.5f, 0.62f), 0.15f, 0.04f, 0.0f, kPi); },
                   kWhite);
            g.Fill(
                [&](vec2 p) {
                    return Polygon(
                               p,
                               {{0.22f, 0.62f}, {0.78f, 0.62f}, {0.82f, 0.12f}, {0.18f, 0.12f}}) -
                           0.03f;
                },
                vec4(1.0f, 0.45f, 0.3f, 1));
            g.Fill([&](vec2 p) { return Circle(p, vec2(0.38f, 0.52f), 0.035f); }, kWhite);
            g.Fill([&](vec2 p) { return Circle(p, vec2(0.62f, 0.52f), 0.035f); }, kWhite);
            break;
        case SpriteIcon::Check:
            g.Fill(
                [&](vec2 p) {
                    // Both strokes meet at (0.4, 0.27), where their round ends merge into a smooth
                    // joint.
                    return std::min(Segment(p, {0.18f, 0.5f}, {0.4f, 0.27f}, 0.08f),
                                    Segment(p, {0.4f, 0.27f}, {0.82f, 0.75f}, 0.08f));
                },
                vec4(0.3f, 0.85f, 0.35f, 1));
            break;
        case SpriteIcon::Cross:
            g.Fill(
                [&](vec2 p) {
                    return std::min(Segment(p, {0.22f, 0.22f}, {0.78f, 0.78f}, 0.08f),
                                    Segment(p, {0.22f, 0.78f}, {0.78f, 0.22f}, 0.08f));
                },
                vec4(1.0f, 0.35f, 0.35f, 1));
            break;
        case SpriteIcon::Plus:
            g.Fill(
                [&](vec2 p) {
                    return std::min(Segment(p, {0.5f, 0.18f}, {0.5f, 0.82f}, 0.09f),
                                    Segment(p, {0.18f, 0.5f}, {0.82f, 0.5f}, 0.09f));
                },
                kWhite);
            break;
        case SpriteIcon::Heart:
            g.Fill(
                [&](vec2 p) {
                    const float lobes = std::min(Circle(p, {0.34f, 0.62f}, 0.19f),
                                                 Circle(p, {0.66f, 0.62f}, 0.19f));
                    // The triangle's top corners must stay within the lobes or they would stick
                    // out: at y = 0.57 the left lobe reaches x = 0.157, just beyond the corner at
                    // 0.165.
                    return std::min(lobes,
                                    Polygon(p, {{0.165f, 0.57f}, {0.835f, 0.57f}, {0.5f, 0.14f}}));
                },
                vec4(1.0f, 0.3f, 0.45f, 1));
            break;
        case SpriteIcon::Gem:
            g.Fill(
                [&](vec2 p) {
                    return Polygon(p, {{0.3f, 0.78f},
                                       {0.7f, 0.78f},
                                       {0.88f, 0.58f},
                                       {0.5f, 0.12f},
                                       {0.12f, 0.58f}});
                },
                vec4(0.2f, 0.75f, 1.0f, 1));
            // The lighter facet shares the gem's top edge, so it has to be painted after the body.
            g.Fill(
                [&](vec2 p) {
                    return Polygon(p, {{0.3f, 0.78f}, {0.7f, 0.78f}, {0.6f, 0.58f}, {0.4f, 0.58f}});
                },
                vec4(0.7f, 0.93f, 1.0f, 1));
            break;
        case SpriteIcon::Bolt:
            g.Fill(
                [&](vec2 p) {
                    return Polygon(p, {{0.58f, 0.92f},
                                       {0.22f, 0.45f},
                                       {0.47f, 0.45f},
                                       {0.4f, 0.08f},
                                       {0.78f, 0.57f},
                                       {0.53f, 0.57f}});
                },
                kGold);
            break;
        // Count is the number of icons, not an icon, so nothing is painted for it.
        case SpriteIcon::Count: break;
    }
}

// Transparent texels take the colour of an opaque neighbour (alpha stays 0), so
// filtering at icon edges blends towards the icon's colour instead of black.
void BleedColours(std::vector<std::uint8_t>& px, int width, int height) {
    // Each pass carries colour one texel further, so three passes give a border of up to three
    // texels. Reading px while writing to a copy keeps a pass from passing on colours it has just
    // set.
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<std::uint8_t> next = px;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t i =
                    (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                    4;
                // Texels that are visible or already have a colour keep it; those left are fully
                // transparent and black.
                if (px[i + 3] != 0 || (px[i] | px[i + 1] | px[i + 2]) != 0) continue;
                for (const auto& d :
                     {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                    const int nx = x + d.x, ny = y + d.y;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const std::size_t j =
                        (static_cast<std::size_t>(ny) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(nx)) *
                        4;
                    // A black neighbour has no colour to give. That covers untouched texels and
                    // also pure black ones with alpha, such as the coin's bare shadow.
                    if ((px[j] | px[j + 1] | px[j + 2]) == 0) continue;
                    next[i] = px[j];
                    next[i + 1] = px[j + 1];
                    next[i + 2] = px[j + 2];
                    // The first coloured neighbour wins, in the order right, left, below, above;
                    // colours are not averaged.
                    break;
                }
            }
        }
        px = std::move(next);
    }
}

}  // namespace

const char* ToString(SpriteIcon icon) {
    // Indexed by the enum value, so the names must keep the order of SpriteIcon, and a new icon
    // needs its name here or names[i] would read past the end.
    static const char* const names[] = {"Coin",       "Advert",  "Lock",      "Star", "ArrowLeft",
                                        "ArrowRight", "ArrowUp", "ArrowDown", "Hand", "Play",
                                        "Settings",   "Sound",   "Vibration", "Shop", "Check",
                                        "Cross",      "Plus",    "Heart",     "Gem",  "Bolt"};
    const int i = static_cast<int>(icon);
    return i >= 0 && i < static_cast<int>(SpriteIcon::Count) ? names[i] : "Unknown";
}

// --- 4. atlas --------------------------------------------------------------------------
std::unique_ptr<SpriteAtlas> SpriteAtlas::Generate(int cellSize) {
    auto atlas = std::make_unique<SpriteAtlas>();
    // Smaller sizes, including zero and negative ones, are raised to 16, which also keeps the
    // pixel size in Fill finite.
    atlas->_cellSize = std::max(cellSize, 16);
    const int count = static_cast<int>(SpriteIcon::Count);
    // Rounds up so that a partly filled last row still gets its space: 20 icons in, say, 8 columns
    // give 27 / 8 = 3 rows.
    atlas->_rows = (count + atlas->_columns - 1) / atlas->_columns;
    const int width = atlas->_columns * atlas->_cellSize;
    const int height = atlas->_rows * atlas->_cellSize;
    // Starts as transparent black, the state that BleedColours takes to mean unpainted.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width * height) * 4, 0);
    for (int i = 0; i < count; ++i) {
        Painter painter(px, width, (i % atlas->_columns) * atlas->_cellSize,
                        (i / atlas->_columns) * atlas->_cellSize, atlas->_cellSize);
        DrawIcon(painter, static_cast<SpriteIcon>(i));
    }
    // Needs the finished icons, and must come before px is moved into the texture on the next
    // line, after which it can no longer be used.
    BleedColours(px, width, height);
    atlas->_texture = std::make_shared<Texture>(width, height, std::move(px));
    // The mips are made here, on the thread that paints the atlas, not at its first draw.
    atlas->_texture->BuildMips();
    return atlas;
}

// Returns the cell as left, bottom, right, top; an index out of range gives the first cell. With,
// say, 8 columns and 3 rows, index 9 is column 1, row 1, which gives (0.125, 0.333, 0.25, 0.667).
glm::vec4 SpriteAtlas::Uv(int index) const {
    if (index < 0 || index >= Count()) index = 0;
    const float w = static_cast<float>(_columns), h = static_cast<float>(_rows);
    const float col = static_cast<float>(index % _columns),
                row = static_cast<float>(index / _columns);
    // Row 0 is at the top of the image, i.e. at the top of v.
    return {col / w, 1.0f - (row + 1.0f) / h, (col + 1.0f) / w, 1.0f - row / h};
}

}  // namespace Engine
