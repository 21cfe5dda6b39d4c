/*
 * Keeps a text label's glyph mesh in step with its settings. Setters only mark the label dirty
 * when a value really changes, and the mesh is rebuilt on the next call that needs it, so several
 * changes in a row cost one rebuild. A rebuild lays the text out in baked font pixels, shifts the
 * block so the anchor lands on the origin and scales the result to world units. Colour bypasses
 * all this and goes straight to the material.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

TextMesh::TextMesh() : _material(std::make_shared<Material>("unlit")) {
    _material->SetBlend(BlendMode::Alpha);
    _mesh.name = "TextMesh";
}

void TextMesh::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _dirty = true;
}

void TextMesh::SetFont(std::shared_ptr<const Font> font) {
    if (font == _font) return;
    _font = std::move(font);
    // With a null font the old texture stays bound, which does not show because Rebuild then
    // leaves the mesh empty.
    if (_font) _material->SetTexture("_BaseMap", _font->AtlasTexture());
    _dirty = true;
}

void TextMesh::SetFontSize(float worldUnitsPerEm) {
    if (worldUnitsPerEm == _fontSize) return;
    _fontSize = worldUnitsPerEm;
    _dirty = true;
}

void TextMesh::SetAlignment(TextAlign alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    _dirty = true;
}

void TextMesh::SetAnchor(TextAnchor anchor) {
    if (anchor == _anchor) return;
    _anchor = anchor;
    _dirty = true;
}

void TextMesh::SetLineSpacing(float spacing) {
    if (spacing == _lineSpacing) return;
    _lineSpacing = spacing;
    _dirty = true;
}

glm::vec4 TextMesh::Color() const {
    return _material->GetColor("_BaseColor", glm::vec4(1.0f));
}

void TextMesh::SetColor(const glm::vec4& color) {
    _material->SetColor("_BaseColor", color);
}

const Mesh& TextMesh::GetMesh() {
    if (_dirty) Rebuild();
    return _mesh;
}

// Reads a value that only Rebuild sets, so it must bring the label up to date first, as GetMesh
// does.
glm::vec2 TextMesh::Size() {
    if (_dirty) Rebuild();
    return _size;
}

Bounds TextMesh::WorldBounds() {
    const Mesh& mesh = GetMesh();
    // An empty mesh has no extent to transform, so the default Bounds is returned.
    if (mesh.positions.empty()) return {};
    return TransformBounds(mesh.GetBounds(), GetTransform().LocalToWorldMatrix());
}

void TextMesh::Rebuild() {
    _dirty = false;
    _mesh.positions.clear();
    _mesh.normals.clear();
    _mesh.uvs.clear();
    _mesh.colors.clear();
    _mesh.indices.clear();
    _size = glm::vec2(0.0f);
    if (_font && !_text.empty()) {
        // Lay out at the baked size (pixels), then scale pixels to world units.
        TextStyle style;
        style.fontSize = _font->BakeHeight();
        style.align = _alignment;
        style.verticalAlign = TextVerticalAlign::Top;
        style.wrap = false;
        style.lineSpacing = _lineSpacing;
        // This pass serves only to measure: its size does not depend on alignment, and its quads
        // are dropped. Centred or right-aligned glyphs would sit so far out in this huge box that
        // floats there are up to 1/16 pixel apart.
        constexpr float kRoom = 1e6f;
        const TextLayoutResult measured =
            LayoutText(*_font, nullptr, _text, style, {0.0f, -kRoom}, {kRoom, 0.0f});
        // Again inside a box exactly as wide as the block, so alignment acts per line.
        const glm::vec2 block = measured.size;
        const TextLayoutResult r =
            LayoutText(*_font, nullptr, _text, style, {0.0f, -block.y}, {block.x, 0.0f});
        const float scale = _fontSize / _font->BakeHeight();
        // Relies on TextAnchor running row by row from the upper left, three to a row. Value 4
        // gives fx = fy = 0.5, so a 200 x 50 block shifts by (-100, 25) and spans -100..100 and
        // -25..25.
        const int anchor = static_cast<int>(_anchor);
        const float fx = static_cast<float>(anchor % 3) * 0.5f;         // 0 left .. 1 right
        const float fy = 1.0f - static_cast<float>(anchor / 3) * 0.5f;  // 1 upper .. 0 lower
        // The block spans x 0..w, y -h..0; move the anchor point to the origin.
        const glm::vec2 shift(-fx * block.x, (1.0f - fy) * block.y);
        for (const UiQuad& q : r.quads) {
            const auto base = static_cast<std::uint32_t>(_mesh.positions.size());
            const glm::vec2 lo = (q.min + shift) * scale, hi = (q.max + shift) * scale;
            // Lower left, lower right, upper left, upper right; the uvs and the indices below
            // depend on this order.
            const glm::vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}};
            const glm::vec2 uvs[4] = {
                {q.uv.x, q.uv.y}, {q.uv.z, q.uv.y}, {q.uv.x, q.uv.w}, {q.uv.z, q.uv.w}};
            for (int c = 0; c < 4; ++c) {
                _mesh.positions.emplace_back(corners[c], 0.0f);
                _mesh.normals.emplace_back(0.0f, 0.0f, -1.0f);
                _mesh.uvs.push_back(uvs[c]);
                // White, as the style's colour is left at its default; the tint comes from
                // _BaseColor.
                _mesh.colors.push_back(q.color);
            }
            // Same winding as Primitives::Quad: front faces towards -z.
            _mesh.indices.insert(_mesh.indices.end(),
                                 {base, base + 2, base + 1, base + 1, base + 2, base + 3});
        }
        _size = block * scale;
    }
    // Also needed when the mesh was emptied, so that the version moves and the old glyphs are not
    // kept.
    _mesh.MarkChanged();
}

}  // namespace Engine
