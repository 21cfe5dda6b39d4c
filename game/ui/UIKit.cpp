/*
 * Builds UI objects in code from shared sprites and layout helpers. Place and Fill create a child
 * rect, the Add functions put graphics on a rect, and larger pieces are assembled from smaller
 * ones: AddRaisedButton goes through Fill and AddImage, AddShadow through AddImage. The only state
 * kept here is the sprite registry, built on first use.
 */
#include "game/ui/UIKit.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/UiSpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"

namespace Zorbit::UIKit {

namespace {

// The renderer's registry layout, for the sprites' ids, sizes, borders and atlas cells. The
// atlas cells are fractions of the atlas, so the smallest atlas gives the same values.
const Engine::UiSpriteRegistry& Registry() {
    // Both statics are built on the first call and kept until the program exits. The atlas comes
    // first because the registry is constructed from it; statics are destroyed in reverse order,
    // so the registry also goes first.
    static const std::unique_ptr<Engine::SpriteAtlas> atlas = Engine::SpriteAtlas::Generate(4);
    static const Engine::UiSpriteRegistry registry(*atlas);
    return registry;
}

}  // namespace

Engine::Sprite Panel() {
    return Registry().Panel();
}

Engine::Sprite Circle() {
    return Registry().Circle();
}

Engine::Sprite Icon(Engine::SpriteIcon icon) {
    return Registry().Get(icon);
}

std::string InlineIcon(Engine::SpriteIcon icon) {
    return "<sprite=" + std::to_string(static_cast<int>(icon)) + "/>";
}

Engine::RectTransform& Place(Engine::Scene& scene, Engine::RectTransform& parent,
                             const std::string& name, glm::vec2 anchor, glm::vec2 pivot,
                             glm::vec2 position, glm::vec2 size) {
    Engine::RectTransform& r = Engine::CreateUIObject(scene, name, &parent);
    // With both anchors on one point, the size delta is the rect's full size, whatever the size of
    // the parent.
    r.SetAnchors(anchor, anchor);
    r.SetPivot(pivot);
    r.SetAnchoredPosition(position);
    r.SetSizeDelta(size);
    return r;
}

Engine::RectTransform& Fill(Engine::Scene& scene, Engine::RectTransform& parent,
                            const std::string& name, glm::vec4 inset) {
    Engine::RectTransform& r = Engine::CreateUIObject(scene, name, &parent);
    r.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    r.SetPivot({0.5f, 0.5f});
    // The centre moves by half the difference of opposite insets and the size shrinks by their
    // sum. An inset of 8 at the bottom alone gives an offset of 4 up and a height 8 less: in a
    // parent 100 high the child spans 8 to 100.
    r.SetAnchoredPosition({(inset.x - inset.z) * 0.5f, (inset.y - inset.w) * 0.5f});
    r.SetSizeDelta({-(inset.x + inset.z), -(inset.y + inset.w)});
    return r;
}

Engine::Image& AddImage(Engine::RectTransform& rect, const Engine::Sprite& sprite,
                        const glm::vec4& color) {
    Engine::Image& image = rect.GetGameObject().AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Engine::Image& AddPanel(Engine::RectTransform& rect, const glm::vec4& color) {
    Engine::Image& image = AddImage(rect, Panel(), color);
    image.SetType(Engine::Image::Type::Sliced);
    return image;
}

Engine::Text& AddText(Engine::RectTransform& rect, std::string text, float size,
                      const glm::vec4& color, Engine::TextAnchor alignment) {
    Engine::Text& t = rect.GetGameObject().AddComponent<Engine::Text>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetAlignment(alignment);
    t.SetWrap(false);
    t.SetRaycastTarget(false);
    return t;
}

Engine::Button& AddRaisedButton(Engine::Scene& scene, Engine::RectTransform& rect,
                                const Engine::Sprite& shape, const glm::vec4& face,
                                const glm::vec4& lip) {
    Engine::RectTransform& faceRect = Fill(scene, rect, "Face", {0.0f, 8.0f, 0.0f, 0.0f});
    Engine::Image& faceImage = AddImage(faceRect, shape, face);
    if (shape.id == Engine::UiSpriteRegistry::kPanelId)
        faceImage.SetType(Engine::Image::Type::Sliced);
    // The lip is the button's own image: the whole button takes the touch.
    Engine::Image& lipImage = AddImage(rect, shape, lip);
    if (shape.id == Engine::UiSpriteRegistry::kPanelId)
        lipImage.SetType(Engine::Image::Type::Sliced);
    // AddImage has just turned this off, so it must be set afterwards. The face stays out of
    // raycasts.
    lipImage.SetRaycastTarget(true);
    Engine::Button& button = rect.GetGameObject().AddComponent<Engine::Button>();
    button.SetTransition(Engine::Selectable::Transition::Scale);
    button.SetPressedScale(0.94f);
    return button;
}

void AddShadow(Engine::Scene& scene, Engine::RectTransform& parent, Engine::RectTransform& rect,
               const Engine::Sprite& shape) {
    Engine::RectTransform& shadow =
        Engine::CreateUIObject(scene, rect.GetGameObject().GetName() + "Shadow", &parent);
    // The layout is copied once, so a later move or resize of rect does not carry over to its
    // shadow.
    shadow.SetAnchors(rect.AnchorMin(), rect.AnchorMax());
    shadow.SetPivot(rect.Pivot());
    shadow.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(0.0f, -6.0f));
    shadow.SetSizeDelta(rect.SizeDelta());
    Engine::Image& image = AddImage(shadow, shape, Palette::kShade);
    if (shape.id == Engine::UiSpriteRegistry::kPanelId) image.SetType(Engine::Image::Type::Sliced);
    // The shadow was created after rect, so it takes over rect's index, which puts it just before
    // rect and so beneath it. This needs parent to be rect's own parent.
    shadow.GetTransform().SetSiblingIndex(rect.GetTransform().GetSiblingIndex());
}

}  // namespace Zorbit::UIKit
