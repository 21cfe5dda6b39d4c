#pragma once
// LookBookScene: a fixed showcase of everything the renderer draws — every primitive
// in the palette with blob shadows, a flashed object, liquid at two fill levels,
// particles, a field of repeated pickups (a level's worth of objects), and a screen of
// engine/ui widgets on a Canvas drawn through UiRenderer (level and coin badges, a 9-slice
// panel, a PLAY button with a label, a slider, a toggle, a text with an inline coin sprite,
// an icon row, a dissolving card). Drives any IRenderer, so it also runs on the null
// renderer. Animation depends only on the frame number given.
// While it lives, the scene's font measures every engine/ui Text (Text::SetMeasurer).

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Font.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAtlas.h"

namespace Engine {

class Canvas;
class FontTextMeasurer;
class RectTransform;
class Scene;
class Slider;
class Toggle;
class UiRenderer;
class UiSpriteRegistry;

class LookBookScene {
public:
    // Text is left out (one warning) when no font can be loaded.
    explicit LookBookScene(const std::string& fontPath = {});
    ~LookBookScene();

    void Render(IRenderer& renderer, const glm::ivec2& viewport, int frame);

    // The flashed object: its blink factor, its flash colour and where its centre
    // lands on screen (pixels from the bottom-left) for `viewport`.
    void SetBlinkFactor(float factor);
    glm::vec4 FlashColor() const { return _flashColor; }
    glm::vec2 FlashScreenPoint(const glm::ivec2& viewport) const;
    glm::vec4 Background() const { return _background; }
    // Number of 3D objects submitted per frame.
    int ObjectCount() const;

private:
    struct Object {
        const Mesh* mesh;
        const Material* material;
        glm::mat4 model;
    };
    CameraData Camera(const glm::ivec2& viewport) const;
    void BuildWorld();
    void BuildUi();
    void DrawUi(IRenderer& renderer, const glm::ivec2& viewport, int frame);
    std::shared_ptr<Material> Lit(const glm::vec4& color);

    glm::vec4 _background{0.38f, 0.68f, 1.0f, 1.0f};
    glm::vec4 _flashColor{1.0f, 0.1f, 0.85f, 1.0f};
    glm::vec3 _flashPosition{0.0f};
    std::vector<std::unique_ptr<Mesh>> _meshes;
    std::vector<std::shared_ptr<Material>> _materials;
    std::shared_ptr<Material> _flashMaterial;
    std::shared_ptr<Material> _particleMaterial;
    std::shared_ptr<Material> _sparkMaterial;
    std::vector<Object> _objects;
    std::unique_ptr<Font> _font;
    std::unique_ptr<SpriteAtlas> _sprites;
    std::shared_ptr<Texture> _checker;
    std::unique_ptr<FontTextMeasurer> _measurer;
    std::unique_ptr<UiSpriteRegistry> _uiSprites;
    std::unique_ptr<UiRenderer> _ui;
    std::unique_ptr<Scene> _uiScene;  // destroyed first (see the destructor)
    Canvas* _canvas = nullptr;
    Slider* _slider = nullptr;
    Toggle* _toggle = nullptr;
    RectTransform* _toggleKnob = nullptr;
};

}  // namespace Engine
