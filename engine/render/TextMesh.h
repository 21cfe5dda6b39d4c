#pragma once
// TextMesh: a 3D label — text laid out with a Font into a mesh of glyph quads in the
// object's xy plane, readable from a camera looking along +z (the Primitives::Quad
// facing). x runs right, y up, one em = fontSize world units.
//
// - alignment places the lines within the text block; anchor says which point of the
//   block sits at the object's origin (MiddleCenter: the block is centred on it).
// - The mesh is rebuilt only when text, font, size, alignment, anchor or line spacing
//   changed (Mesh::Version() moves only then); colour lives in the material.
// - The font is shared (shared_ptr) so labels keep it alive; without a font, or with
//   empty text, nothing is drawn. Sprite tags are laid out as plain text.
// - The material is this label's own: "unlit", alpha-blended, _BaseMap = the font
//   atlas, _BaseColor = color. Tweak it through GetMaterial() (blink, etc.).

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class TextMesh : public Component {
public:
    TextMesh();

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const std::shared_ptr<const Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<const Font> font);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float worldUnitsPerEm);
    TextAlign Alignment() const { return _alignment; }
    void SetAlignment(TextAlign alignment);
    TextAnchor Anchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    glm::vec4 Color() const;
    void SetColor(const glm::vec4& color);

    Material& GetMaterial() { return *_material; }
    const Material& CurrentMaterial() const { return *_material; }

    // The glyph mesh in object space, rebuilt first if anything changed.
    const Mesh& GetMesh();
    // Extent of the laid-out block in world units (before the transform's scale).
    glm::vec2 Size();
    Bounds WorldBounds();

private:
    void Rebuild();

    std::string _text;
    std::shared_ptr<const Font> _font;
    float _fontSize = 1.0f;
    TextAlign _alignment = TextAlign::Center;
    TextAnchor _anchor = TextAnchor::MiddleCenter;
    float _lineSpacing = 1.0f;
    std::shared_ptr<Material> _material;
    Mesh _mesh;
    glm::vec2 _size{0.0f};
    bool _dirty = true;
};

}  // namespace Engine
