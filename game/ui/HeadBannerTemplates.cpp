/*
 * Describes the two head banners as templates whose lambdas build a UI tree on the root object
 * they are handed. Both start with BannerRoot for the shared placement, touch and scale setup,
 * then add circle images from back to front and finish with the banner component. The lambdas
 * capture nothing, so no state passes between instances.
 */
#include "game/ui/HeadBannerTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/HeadBanner.h"
#include "game/ui/RewardHeadBanner.h"
#include "game/ui/UIKit.h"

namespace Zorbit {

namespace {

namespace P = UIKit::Palette;
// The middle of the bottom edge, which is also the point a banner grows out of when its scale
// leaves 0.
constexpr glm::vec2 kBottomPivot{0.5f, 0.0f};

Engine::RectTransform& BannerRoot(Engine::GameObject& root, glm::vec2 size) {
    auto& rect = root.AddComponent<Engine::RectTransform>();
    // With equal minimum and maximum anchors the size delta is the banner's actual size.
    rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect.SetPivot(kBottomPivot);
    rect.SetSizeDelta(size);
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    root.GetTransform().SetLocalScale(glm::vec3(0.0f));
    return rect;
}

}  // namespace

Engine::Template HeadBannerTemplate() {
    return Engine::Template("HeadBanner", [](Engine::GameObject& root) {
        Engine::RectTransform& rect = BannerRoot(root, {112, 26});
        Engine::Scene& scene = root.GetScene();
        UIKit::AddImage(rect, UIKit::Circle(), P::kInk);
        // An inset of 4 per side leaves a well of 104 by 18 in the 112 by 26 frame, with the ink
        // showing as its outline.
        Engine::RectTransform& well = UIKit::Fill(scene, rect, "Well", glm::vec4(4));
        UIKit::AddImage(well, UIKit::Circle(), glm::vec4(1.0f, 1.0f, 1.0f, 0.35f));
        Engine::Image& fill =
            UIKit::AddImage(UIKit::Fill(scene, well, "Fill"), UIKit::Circle(), P::kGreen);
        // The filled type makes the fill amount decide how much of the bar is drawn.
        fill.SetType(Engine::Image::Type::Filled);
        fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);
        fill.SetFillOrigin(0);
        fill.SetFillAmount(1.0f);
        auto& banner = root.AddComponent<HeadBanner>();
        banner.SetParts({&fill});
        banner.SetColors(P::kGreen, P::kRed);
    });
}

Engine::Template RewardHeadBannerTemplate() {
    return Engine::Template("RewardHeadBanner", [](Engine::GameObject& root) {
        Engine::RectTransform& rect = BannerRoot(root, {92, 92});
        Engine::Scene& scene = root.GetScene();
        UIKit::AddImage(rect, UIKit::Circle(), P::kOrangeDark);
        Engine::RectTransform& face = UIKit::Fill(scene, rect, "Face", glm::vec4(6));
        UIKit::AddImage(face, UIKit::Circle(), P::kWhite);
        UIKit::AddImage(UIKit::Fill(scene, face, "Icon", glm::vec4(16)),
                        UIKit::Icon(Engine::SpriteIcon::Advert), P::kOrange);
        root.AddComponent<RewardHeadBanner>();
    });
}

}  // namespace Zorbit
