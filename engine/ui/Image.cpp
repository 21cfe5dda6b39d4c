/*
 * Turns a sprite, or a plain rect when there is none, into quads and triangles in local
 * coordinates. BuildMesh takes the area to cover from DrawRect, then picks a routine by image
 * type, and each routine converts 0..1 sprite fractions to texture coordinates through ToUv.
 * Nothing is cached: the mesh is computed afresh from the current fields on every call. The fill
 * and dissolve setters here only store a clamped value, whereas a new sprite also marks the
 * layout, because the preferred size comes from it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

glm::vec4 UvRect(const std::optional<Sprite>& sprite) {
    return sprite ? sprite->uvRect : glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
}

// 0..1 inside the sprite to texture coordinates.
glm::vec2 ToUv(const glm::vec4& uvRect, glm::vec2 t) {
    // The xy part of uvRect is the origin and zw the extent, so an x of 0.5 with a width of 0.25
    // maps t.x = 1 to 0.75.
    return {uvRect.x + uvRect.z * t.x, uvRect.y + uvRect.w * t.y};
}

}  // namespace

void Image::SetSprite(std::optional<Sprite> sprite) {
    _sprite = std::move(sprite);
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetDissolveFactor(float factor) {
    _dissolve = std::clamp(factor, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!_sprite || _sprite->size.x <= 0.0f || _sprite->size.y <= 0.0f) return;
    RectTransform& rect = GetRectTransform();
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, _sprite->size.x);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, _sprite->size.y);
}

float Image::PreferredWidth() const {
    // The 0 reported without a sprite still counts as an opinion in layout; only a negative value
    // would leave the size to other components.
    return _sprite ? _sprite->size.x : 0.0f;
}

float Image::PreferredHeight() const {
    return _sprite ? _sprite->size.y : 0.0f;
}

Rect Image::DrawRect() const {
    const Rect rect = GetRectTransform().GetRect();
    if (!_preserveAspect || !_sprite || _sprite->size.x <= 0.0f || _sprite->size.y <= 0.0f ||
        rect.size.x <= 0.0f || rect.size.y <= 0.0f) {
        return rect;
    }
    const float spriteAspect = _sprite->size.x / _sprite->size.y;
    const float rectAspect = rect.size.x / rect.size.y;
    Rect result = rect;
    const glm::vec2 pivot = GetRectTransform().Pivot();
    // A sprite wider in proportion than the rect keeps the full width and gives up height. A
    // 200x100 sprite in a 100x100 rect becomes 50 high, and with pivot.y at 0.5 its bottom edge
    // moves up by 25.
    if (spriteAspect > rectAspect) {
        result.size.y = rect.size.x / spriteAspect;
        result.position.y += (rect.size.y - result.size.y) * pivot.y;
    } else {
        result.size.x = rect.size.y * spriteAspect;
        result.position.x += (rect.size.x - result.size.x) * pivot.x;
    }
    return result;
}

UIMesh Image::BuildMesh() const {
    UIMesh mesh;
    const Rect rect = DrawRect();
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return mesh;
    switch (_type) {
        case Type::Sliced:
            if (_sprite && _sprite->HasBorder()) {
                AddSliced(mesh, rect);
                return mesh;
            }
            break;
        case Type::Filled: AddFilled(mesh, rect); return mesh;
        case Type::Simple: break;
    }
    const glm::vec4 uv = UvRect(_sprite);
    mesh.AddQuad(rect.Min(), rect.Max(), ToUv(uv, {0, 0}), ToUv(uv, {1, 1}));
    return mesh;
}

void Image::AddSliced(UIMesh& mesh, const Rect& rect) const {
    const Sprite& s = *_sprite;
    glm::vec2 lo(s.border.x, s.border.y);  // left, bottom
    glm::vec2 hi(s.border.z, s.border.w);  // right, top
    for (int axis = 0; axis < 2; ++axis) {
        const float sum = lo[axis] + hi[axis];
        if (sum > rect.size[axis] && sum > 0.0f) {
            // Borders of 30 and 30 in a rect 40 wide scale by 2/3 to 20 each, so they meet instead
            // of overlapping. The texture coordinates below use the unscaled border, so its
            // picture is squeezed rather than cropped.
            const float k = rect.size[axis] / sum;
            lo[axis] *= k;
            hi[axis] *= k;
        }
    }
    // Keeps the divisions below finite for a sprite that has a border but a size of zero.
    const glm::vec2 spriteSize = glm::max(s.size, glm::vec2(1e-6f));
    const float xs[4] = {rect.XMin(), rect.XMin() + lo.x, rect.XMax() - hi.x, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + lo.y, rect.YMax() - hi.y, rect.YMax()};
    const float us[4] = {0.0f, s.border.x / spriteSize.x, 1.0f - s.border.z / spriteSize.x, 1.0f};
    const float vs[4] = {0.0f, s.border.y / spriteSize.y, 1.0f - s.border.w / spriteSize.y, 1.0f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Cells without area are skipped, such as the column of a zero border or a middle
            // squeezed out by scaled borders.
            if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, ToUv(s.uvRect, {us[i], vs[j]}),
                         ToUv(s.uvRect, {us[i + 1], vs[j + 1]}));
        }
    }
}

void Image::AddFilled(UIMesh& mesh, const Rect& rect) const {
    if (_fillAmount <= 0.0f) return;
    if (_fillMethod == FillMethod::Radial360) {
        AddRadial(mesh, rect);
        return;
    }
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    glm::vec2 t0(0.0f);
    glm::vec2 t1(1.0f);
    // The same fractions drive positions and texture coordinates, so the sprite is cropped, not
    // squashed. With origin 1 and an amount of 0.25 the quad spans 0.75 to 1 of the axis; any
    // origin other than 1 fills from the low side.
    if (_fillOrigin == 1) {
        t0[axis] = 1.0f - _fillAmount;
    } else {
        t1[axis] = _fillAmount;
    }
    const glm::vec4 uv = UvRect(_sprite);
    mesh.AddQuad(rect.position + rect.size * t0, rect.position + rect.size * t1, ToUv(uv, t0),
                 ToUv(uv, t1));
}

void Image::AddRadial(UIMesh& mesh, const Rect& rect) const {
    // Angles are measured in the square [-1, 1]^2 mapped onto the rect, so every quarter of the
    // fill ends on an edge midpoint and every eighth on a corner, whatever the rect's aspect.
    static const glm::vec2 kStart[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const glm::vec2 start = kStart[std::clamp(_fillOrigin, 0, 3)];
    const float sign = _fillClockwise ? 1.0f : -1.0f;
    const auto direction = [&](float angle) {
        // Clockwise on a y-up screen is a negative mathematical angle.
        const float a = -sign * angle;
        const float c = std::cos(a), s = std::sin(a);
        const glm::vec2 d(start.x * c - start.y * s, start.x * s + start.y * c);
        // The larger component of a unit vector is at least about 0.707, so this cannot divide by
        // zero.
        return d / std::max(std::abs(d.x), std::abs(d.y));  // onto the square's edge
    };
    const glm::vec4 uv = UvRect(_sprite);
    const auto vertex = [&](glm::vec2 unit) {
        const glm::vec2 t = (unit + 1.0f) * 0.5f;
        return UIVertex{rect.position + rect.size * t, ToUv(uv, t)};
    };
    constexpr float kQuarter = 1.57079632679f;
    const float sweep = _fillAmount * 4.0f * kQuarter;
    // Corners lie at odd multiples of an eighth turn from any edge midpoint.
    std::vector<float> angles{0.0f};
    // A break at each corner lets straight triangle edges follow the rect's outline. An amount of
    // 0.5 gives 0, 45, 135 and 180 degrees, hence three triangles. The strict comparison leaves a
    // sweep that ends on a corner to the push below, so that angle is not added twice.
    for (float a = kQuarter * 0.5f; a < sweep; a += kQuarter) angles.push_back(a);
    angles.push_back(sweep);
    const UIVertex center = vertex({0.0f, 0.0f});
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        mesh.AddTriangle(center, vertex(direction(angles[i])), vertex(direction(angles[i + 1])));
    }
}

}  // namespace Engine
