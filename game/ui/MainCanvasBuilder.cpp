// MainCanvasBuilder.cpp: sections — HUD (labels and buttons), play widgets (tutorial, praise,
// joystick), screens (shop, the result screen with its spinner, settings, rate-us), then
// BuildMainCanvas itself.
#include "game/ui/MainCanvasBuilder.h"

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "framework/safearea/SafeAreaUI.h"
#include "game/core/MainCanvas.h"
#include "game/meta/PlayerUpgrade.h"
#include "game/ui/CoinsParticlesUI.h"
#include "game/ui/HeadBannerLayer.h"
#include "game/ui/HeadProgressUI.h"
#include "game/ui/Joystick.h"
#include "game/ui/LevelLabelUI.h"
#include "game/ui/MoneyLabelUI.h"
#include "game/ui/RateScreenUI.h"
#include "game/ui/ResultContent.h"
#include "game/ui/ResultScreenBackgroundUI.h"
#include "game/ui/ResultScreenMoneyLabelUI.h"
#include "game/ui/ResultScreenRestartButtonUI.h"
#include "game/ui/ResultScreenRewardButtonUI.h"
#include "game/ui/ResultScreenThanksButtonUI.h"
#include "game/ui/ResultScreenTitleUI.h"
#include "game/ui/ResultScreenUI.h"
#include "game/ui/RewardPraiseUI.h"
#include "game/ui/SettingsButtonUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/ShopButtonUI.h"
#include "game/ui/ShopUI.h"
#include "game/ui/ShopUIBuilder.h"
#include "game/ui/SliderUI.h"
#include "game/ui/SpinnerLineCellContainerUI.h"
#include "game/ui/SpinnerLineCellUI.h"
#include "game/ui/SpinnerLinePointerUI.h"
#include "game/ui/SpinnerLineUI.h"
#include "game/ui/StarsParticlesUI.h"
#include "game/ui/ToggleUI.h"
#include "game/ui/TutorialUI.h"
#include "game/ui/UIKit.h"
#include "game/ui/UpgradeMenuButtonUI.h"
#include "game/ui/UpgradeMenuUI.h"

namespace Zorbit {

namespace {

using Engine::RectTransform;
using Engine::SpriteIcon;
using Engine::TextAnchor;
using namespace UIKit;
namespace P = UIKit::Palette;

using namespace UIKit::Anchors;
// Gap in canvas units between the HUD's outer elements and the edges of their parent. Offsets that
// lead down or left use it negated.
constexpr float kMargin = 24.0f;

// Carries what the Build functions share: the scene and the two parents, root for screens and play
// widgets and hud for labels and buttons. It holds references only and must not outlive the
// canvas; BuildMainCanvas keeps one on its stack for the length of the build.
struct Builder {
    Engine::Scene& scene;
    RectTransform& root;
    // The safe-area fitted parent of the HUD (labels and buttons); full screen on desktop.
    RectTransform& hud;

    RectTransform& At(RectTransform& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        // The position is the offset of the pivot from the anchor. With both in the top right
        // corner, {-24, -24} puts the object's own corner 24 units inside the parent's.
        return Place(scene, parent, name, anchor, pivot, position, size);
    }
    // An empty HUD placeholder with the same anchors as `like`, at `position`.
    RectTransform& Spot(const std::string& name, const RectTransform& like, glm::vec2 position) {
        RectTransform& r = Engine::CreateUIObject(scene, name, &hud);
        // The callers copy a spot's anchored position straight to the widget. That lands on the
        // spot only because the anchors, pivot and size are the same for both.
        r.SetAnchors(like.AnchorMin(), like.AnchorMax());
        r.SetPivot(like.Pivot());
        r.SetAnchoredPosition(position);
        r.SetSizeDelta(like.SizeDelta());
        return r;
    }
    // A full-screen object, optionally dimmed behind (the dim takes every touch).
    RectTransform& Screen(const std::string& name) { return Fill(scene, root, name); }
    Engine::Image& Dim(RectTransform& screen, const glm::vec4& color = P::kDim) {
        Engine::Image& dim = AddImage(Fill(scene, screen, "Dim"), Circle(), color);
        // AddImage is given a circle, which is dropped here to leave a plain rectangle in the dim
        // colour. Callers create the dim before the rest of the screen, since later siblings are
        // drawn over it.
        dim.SetSprite(std::nullopt);
        dim.SetRaycastTarget(true);
        return dim;
    }
    // A raised pill or panel button with a centred label.
    Engine::Button& LabelButton(RectTransform& parent, const std::string& name, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size, const std::string& label,
                                const glm::vec4& face, const glm::vec4& lip,
                                Engine::Text** labelOut = nullptr) {
        RectTransform& r = At(parent, name, anchor, kCenter, position, size);
        Engine::Button& button = AddRaisedButton(scene, r, Circle(), face, lip);
        // Counts on AddRaisedButton having made the face the button's first child. The label goes
        // onto that face, so a child inserted before it would send the label to the wrong object.
        RectTransform& faceRect =
            *r.GetTransform().GetChild(0).GetGameObject().GetComponent<RectTransform>();
        // The font size follows the height: a button 124 high gets about 52. A caller that needs
        // another size changes it through labelOut, as BuildResult does for the reward button.
        Engine::Text& text = AddText(Fill(scene, faceRect, "Label"), label, size.y * 0.42f,
                                     P::kWhite, TextAnchor::MiddleCenter);
        if (labelOut) *labelOut = &text;
        return button;
    }
    // A round icon button: white face, ink icon.
    Engine::Button& IconButton(RectTransform& parent, const std::string& name, glm::vec2 anchor,
                               glm::vec2 pivot, glm::vec2 position, float size, SpriteIcon icon,
                               const glm::vec4& face, const glm::vec4& lip, const glm::vec4& ink) {
        RectTransform& r = At(parent, name, anchor, pivot, position, {size, size});
        Engine::Button& button = AddRaisedButton(scene, r, Circle(), face, lip);
        RectTransform& faceRect =
            *r.GetTransform().GetChild(0).GetGameObject().GetComponent<RectTransform>();
        // The inset is a fifth of the button's size on each side, 18.4 for a size of 92, so the
        // icon grows and shrinks with the button.
        AddImage(Fill(scene, faceRect, "Icon", glm::vec4(size * 0.2f)), Icon(icon), ink);
        return button;
    }
};

// --- HUD -------------------------------------------------------------------------------------

MoneyLabelUI& BuildMoney(Builder& b) {
    RectTransform& badge =
        b.At(b.hud, "Money", kTopRight, kTopRight, {-kMargin, -kMargin}, {210, 84});
    AddShadow(b.scene, b.hud, badge, Circle());
    AddImage(badge, Circle(), P::kWhite);
    Engine::Text& text = AddText(Fill(b.scene, badge, "Label", {14, 0, 20, 0}), "0", 38, P::kInk,
                                 TextAnchor::MiddleRight);
    // An empty marker: the coin picture itself is part of the label's text, through the inline
    // icon set below. BuildResult finds this object by its name, so a rename here has to be made
    // there too.
    RectTransform& coinPlace = b.At(badge, "CoinPlace", {1.0f, 0.5f}, kCenter, {-44, 0}, {48, 48});
    MoneyLabelUI& label = badge.GetGameObject().AddComponent<MoneyLabelUI>();
    label.SetMoneyIcon(" " + InlineIcon(SpriteIcon::Coin));
    label.SetParts({&text, &coinPlace, &badge});
    return label;
}

// Returns nothing, because MainCanvas gets no pointer to this badge. The component receives its
// storage by injection and then overwrites the "Level 1" written here.
void BuildLevel(Builder& b) {
    RectTransform& badge = b.At(b.hud, "Level", kTopCenter, kTopCenter, {0, -kMargin}, {200, 84});
    AddShadow(b.scene, b.hud, badge, Circle());
    AddImage(badge, Circle(), P::kBlue);
    AddImage(Fill(b.scene, badge, "Shine", {10, 44, 10, 8}), Circle(),
             glm::vec4(1.0f, 1.0f, 1.0f, 0.18f));
    Engine::Text& text =
        AddText(Fill(b.scene, badge, "Label"), "Level 1", 40, P::kWhite, TextAnchor::MiddleCenter);
    badge.GetGameObject().AddComponent<LevelLabelUI>().SetTextMesh(&text);
}

SettingsButtonUI& BuildSettingsButton(Builder& b) {
    Engine::Button& button =
        b.IconButton(b.hud, "SettingsButton", kTopLeft, kTopLeft, {kMargin, -kMargin}, 92,
                     SpriteIcon::Settings, P::kWhite, P::kGrey, P::kInk);
    RectTransform& rect = *button.GetGameObject().GetComponent<RectTransform>();
    // The two spots are the button's places on and off screen. With its pivot on the left and a
    // width of 92, the button at -160 ends at -68, wholly outside the parent's left edge.
    RectTransform& enable = b.Spot("SettingsButtonOn", rect, {kMargin, -kMargin});
    RectTransform& disable = b.Spot("SettingsButtonOff", rect, {-160, -kMargin});
    SettingsButtonUI& ui = button.GetGameObject().AddComponent<SettingsButtonUI>();
    // The braces fill the parts by position. Both spots have the same type, so swapping them would
    // still compile and would exchange the two places.
    ui.SetParts({&button, &enable, &disable});
    // Waits off screen for the main menu.
    rect.SetAnchoredPosition(disable.AnchoredPosition());
    button.SetInteractable(false);
    return ui;
}

ShopButtonUI& BuildShopButton(Builder& b) {
    // Follows the pattern of the settings button: build the widget, mark its places with spots,
    // then park it on the off-screen one, not interactable. It adds a third spot for the idle
    // state and an alert badge.
    RectTransform& rect = b.At(b.hud, "ShopButton", kLeft, kLeft, {kMargin, 160}, {124, 124});
    Engine::Button& button = AddRaisedButton(b.scene, rect, Panel(), P::kOrange, P::kOrangeDark);
    RectTransform& face =
        *rect.GetTransform().GetChild(0).GetGameObject().GetComponent<RectTransform>();
    AddImage(b.At(face, "Icon", {0.5f, 0.62f}, kCenter, {0, 0}, {64, 64}), Icon(SpriteIcon::Shop),
             P::kWhite);
    AddText(b.At(face, "Label", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 8}, {120, 36}), "SHOP", 28,
            P::kWhite, TextAnchor::MiddleCenter);
    // The badge hangs on the button itself and not on the face. Its centre is 8 units inside the
    // corner and its radius is 22, so it sticks out 14 units past the top and right edges.
    RectTransform& alert = b.At(rect, "Alert", kTopRight, kCenter, {-8, -8}, {44, 44});
    AddImage(alert, Circle(), P::kRed);
    AddText(Fill(b.scene, alert, "Mark"), "!", 32, P::kWhite, TextAnchor::MiddleCenter);
    // The component gets this object rather than its image, so the disc and the mark can be
    // switched together.
    alert.GetGameObject().SetActive(false);

    RectTransform& enable = b.Spot("ShopButtonOn", rect, {kMargin, 160});
    // At -200 and 124 wide, the button ends 76 units to the left of the parent's edge.
    RectTransform& disable = b.Spot("ShopButtonOff", rect, {-200, 160});
    // 18 units further in than the resting place and at the same height, so a move between the two
    // is purely horizontal.
    RectTransform& idle = b.Spot("ShopButtonIdle", rect, {kMargin + 18, 160});
    ShopButtonUI& ui = rect.GetGameObject().AddComponent<ShopButtonUI>();
    ui.SetParts({&button, &alert.GetGameObject(), &enable, &disable, &idle});
    rect.SetAnchoredPosition(disable.AnchoredPosition());
    button.SetInteractable(false);
    return ui;
}

// A pill of the upgrade card's bottom: a coin price or the advert offer.
RectTransform& UpgradePill(Builder& b, RectTransform& face, const std::string& name,
                           const glm::vec4& color) {
    // Both pills of a card take this same place, 14 units above the face's bottom edge, so only
    // one may be active at a time. The card is built with the price active and the reward
    // inactive.
    RectTransform& pill = b.At(face, name, kBottom, kBottom, {0, 14}, {250, 66});
    AddPanel(pill, color);
    return pill;
}

UpgradeMenuButtonUI& BuildUpgradeButton(Builder& b, RectTransform& menu, glm::vec2 position,
                                        PlayerUpgrade type, const std::string& title,
                                        SpriteIcon icon, const glm::vec4& iconColor) {
    // Builds one card: a raised white panel with title, icon and level, and two interchangeable
    // pills at the bottom. The texts for level and price are placeholders until the component gets
    // real values.
    const glm::vec2 size{300, 260};
    // The name is derived from the upgrade type, which keeps the two cards of the menu apart in
    // the hierarchy.
    RectTransform& rect =
        b.At(menu, "Upgrade" + std::string(ToString(type)), kCenter, kCenter, position, size);
    AddShadow(b.scene, menu, rect, Panel());
    Engine::Button& button = AddRaisedButton(b.scene, rect, Panel(), P::kWhite, P::kGrey);
    // The click's punch is the feedback; a pressed scale would fight it over the scale.
    button.SetTransition(Engine::Selectable::Transition::None);
    // The face's image is needed as well as its rectangle, because it is the background that the
    // design below describes in an enabled and a disabled look. If AddRaisedButton stops making
    // such a face, the build fails with an exception that says so.
    auto* faceRect = rect.GetTransform().GetChild(0).GetGameObject().GetComponent<RectTransform>();
    auto* faceImage = faceRect ? faceRect->GetGameObject().GetComponent<Engine::Image>() : nullptr;
    if (!faceImage) throw std::logic_error("a raised button has a face with an image");
    RectTransform& face = *faceRect;
    Engine::Image& background = *faceImage;
    Engine::Text& titleText =
        AddText(b.At(face, "Title", kTopCenter, kTopCenter, {0, -10}, {280, 44}), title, 36,
                P::kInk, TextAnchor::MiddleCenter);
    Engine::Image& iconImage =
        AddImage(b.At(face, "Icon", kCenter, kCenter, {0, 42}, {64, 64}), Icon(icon), iconColor);
    Engine::Text& levelText = AddText(b.At(face, "Level", kCenter, kCenter, {0, -8}, {280, 36}),
                                      "Level 1", 30, P::kGreyDark, TextAnchor::MiddleCenter);

    RectTransform& price = UpgradePill(b, face, "Price", P::kGreen);
    // The value is right-aligned and ends at x 10, while the coin, 48 wide and centred at 40,
    // starts at 16. The gap between them stays 6 units however many digits the price has.
    Engine::Text& priceText =
        AddText(b.At(price, "Value", kCenter, {1.0f, 0.5f}, {10, 0}, {190, 64}), "0", 42, P::kWhite,
                TextAnchor::MiddleRight);
    AddImage(b.At(price, "Coin", kCenter, kCenter, {40, 0}, {48, 48}), Icon(SpriteIcon::Coin),
             P::kWhite);
    RectTransform& reward = UpgradePill(b, face, "Reward", P::kPurple);
    // The advert icon is purple itself: it sits on a white disc.
    RectTransform& disc = b.At(reward, "AdvertDisc", kCenter, kCenter, {-50, 0}, {54, 54});
    AddImage(disc, Circle(), P::kWhite);
    AddImage(Fill(b.scene, disc, "Advert", glm::vec4(6)), Icon(SpriteIcon::Advert), P::kWhite);
    AddText(b.At(reward, "Label", kCenter, kCenter, {30, 0}, {120, 64}), "GET", 40, P::kWhite,
            TextAnchor::MiddleCenter);
    reward.GetGameObject().SetActive(false);

    UpgradeMenuButtonUI& ui = rect.GetGameObject().AddComponent<UpgradeMenuButtonUI>();
    ui.SetParts({&button, &background, &iconImage, &titleText, &price.GetGameObject(), &priceText,
                 &reward.GetGameObject(), &levelText});
    // The two backgrounds use the same panel sprite and differ only in colour, white against the
    // track colour. Title and icon repeat what was put on the card above.
    ui.SetDesign({.upgradeType = type,
                  .titleText = title,
                  .iconSprite = Icon(icon),
                  .enableBackground = {Panel(), P::kWhite},
                  .disableBackground = {Panel(), P::kTrack}});
    return ui;
}

// Two cards side by side above the banner advert: the jet's range and its rate.
UpgradeMenuUI& BuildUpgradeMenu(Builder& b) {
    // The menu stands 4 units above the height kept for the banner advert. The cards are 300 wide
    // with centres at -166 and 166, so they leave a gap of 32 in the middle and cover 632 of the
    // 640 units.
    RectTransform& menu =
        b.At(b.hud, "UpgradeMenu", kBottom, kBottom, {0, kBannerHeight + 4.0f}, {640, 260});
    UpgradeMenuUI& ui = menu.GetGameObject().AddComponent<UpgradeMenuUI>();
    ui.SetButtons({&BuildUpgradeButton(b, menu, {-166, 0}, PlayerUpgrade::Distance, "RANGE",
                                       SpriteIcon::ArrowUp, P::kBlue),
                   &BuildUpgradeButton(b, menu, {166, 0}, PlayerUpgrade::Rate, "FIRE RATE",
                                       SpriteIcon::Bolt, P::kOrange)});
    menu.GetGameObject().SetActive(false);
    return ui;
}

// --- Safe area and banners -------------------------------------------------------------------

// The layer the head banners are drawn on: full screen, below the HUD, taking no touch.
void BuildHeadBannerLayer(Engine::Scene& scene, RectTransform& root) {
    // Head banner containers find this object through HeadBannerLayer::Of and create their banners
    // under it. It carries no image of its own, so it draws nothing until a banner is added.
    Fill(scene, root, "HeadBanners").GetGameObject().AddComponent<HeadBannerLayer>();
}

// The HUD's parent, fitted to the safe area one frame after start, and the bars over the unsafe
// strips (zero height where the whole screen is safe).
RectTransform& BuildSafeArea(Engine::Scene& scene, RectTransform& root) {
    // The area and the bars are siblings, and the HUD is later built inside the area. As the bars
    // come after it in the hierarchy, they are drawn over whatever part of the HUD reaches into
    // their strips.
    RectTransform& area = Fill(scene, root, "SafeArea");
    RectTransform& top = Fill(scene, root, "SafeAreaTop");
    RectTransform& bottom = Fill(scene, root, "SafeAreaBottom");
    // As with the dim, the circle is dropped at once so that the bars are plain rectangles.
    AddImage(top, Circle(), P::kInk).SetSprite(std::nullopt);
    AddImage(bottom, Circle(), P::kInk).SetSprite(std::nullopt);
    // Until the fit runs, the bars cover nothing.
    top.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // Equal vertical anchors, 0 here and 1 for the top bar, give a strip that spans the full width
    // but has no height.
    bottom.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    area.GetGameObject().AddComponent<DEZ::SafeAreaUI>().SetParts({&top, &bottom});
    return area;
}

// --- Play widgets ----------------------------------------------------------------------------

TutorialUI& BuildTutorial(Builder& b) {
    // Builds a full-screen overlay with two alternative hand paths, a caption and the hand. The
    // paths are containers of small empty markers, and TutorialUI is handed the containers rather
    // than a list of coordinates.
    RectTransform& screen = b.Screen("Tutorial");
    Engine::CanvasGroup& group = screen.GetGameObject().AddComponent<Engine::CanvasGroup>();
    // The overlay covers the screen and is drawn over the HUD, so touches have to pass through it
    // to what lies below.
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    const auto points = [&](const char* name,
                            std::initializer_list<glm::vec2> at) -> RectTransform& {
        // Makes one marker per coordinate, named Point0, Point1 and so on. The order of the list
        // becomes the order of the children, and so the order of the path. Both paths below begin
        // and end at {0, 0}, so they can repeat without a jump.
        RectTransform& container = b.At(screen, name, kCenter, kCenter, {0, -230}, {600, 240});
        int i = 0;
        for (glm::vec2 p : at) {
            b.At(container, "Point" + std::to_string(i++), kCenter, kCenter, p, {8, 8});
        }
        return container;
    };
    // A white icon over a dark copy of itself keeps it readable on the light track.
    const auto outlinedIcon = [&](RectTransform& rect, SpriteIcon icon) {
        // The dark copy is created first and so lies beneath. Its negative insets make it larger
        // than the white icon on all four sides, by unequal amounts.
        AddImage(Fill(b.scene, rect, "Outline", {-5, -9, -5, -1}), Icon(icon), P::kInk);
        AddImage(Fill(b.scene, rect, "Image"), Icon(icon), P::kWhite);
    };
    RectTransform& arrows = points("Arrows", {{0, 0}, {-220, 0}, {220, 0}, {0, 0}});
    // An arrow over each end of the swipe, on the end points (only direct children are points).
    for (int i : {1, 2}) {
        // Children 1 and 2 are the left and right ends at x -220 and 220, so reordering the points
        // above changes what is fetched here. The arrows sit 30 units further out, at -250 and
        // 250, and 80 units above the path.
        RectTransform& end =
            *arrows.GetTransform().GetChild(i).GetGameObject().GetComponent<RectTransform>();
        const float side = i == 1 ? -1.0f : 1.0f;
        outlinedIcon(b.At(end, "Arrow", kCenter, kCenter, {side * 30, 80}, {76, 76}),
                     i == 1 ? SpriteIcon::ArrowLeft : SpriteIcon::ArrowRight);
    }
    // Traces a lying eight. From the centre it runs the right loop over the top and back
    // underneath, crosses the centre at the fifth point, then runs the left loop, again top first,
    // and ends where it began.
    RectTransform& infinity = points("Infinity", {{0, 0},
                                                  {120, 80},
                                                  {230, 0},
                                                  {120, -80},
                                                  {0, 0},
                                                  {-120, 80},
                                                  {-230, 0},
                                                  {-120, -80},
                                                  {0, 0}});
    RectTransform& caption = b.At(screen, "Caption", kCenter, kCenter, {0, -420}, {680, 70});
    AddPanel(b.At(screen, "CaptionBack", kCenter, kCenter, {0, -420}, {660, 76}), P::kDim);
    // The back panel was created after the caption and would cover it. Moving the caption to the
    // end of the siblings puts the text on top; the hand, created later, still comes above both.
    caption.GetTransform().SetAsLastSibling();
    Engine::Text& text = AddText(caption, "", 40, P::kWhite, TextAnchor::MiddleCenter);
    // The off-centre pivot makes a point near the picture's top, left of its middle, the one that
    // is placed on the path. The height of -230 is that of the path containers, so the hand starts
    // on their first point.
    RectTransform& hand = b.At(screen, "Hand", kCenter, {0.3f, 0.9f}, {0, -230}, {120, 120});
    outlinedIcon(hand, SpriteIcon::Hand);
    TutorialUI& ui = screen.GetGameObject().AddComponent<TutorialUI>();
    ui.SetParts({&infinity, &arrows, &hand, &group, &text});
    screen.GetGameObject().SetActive(false);
    return ui;
}

RewardPraiseUI& BuildPraise(Builder& b) {
    RectTransform& rect = b.At(b.root, "RewardPraise", kCenter, kCenter, {0, 180}, {680, 120});
    // The text starts empty, so this object can stay active from the beginning without showing
    // anything, unlike the tutorial and the joystick.
    Engine::Text& text = AddText(rect, "", 84, P::kOrange, TextAnchor::MiddleCenter);
    RewardPraiseUI& ui = rect.GetGameObject().AddComponent<RewardPraiseUI>();
    ui.SetAnimation(1.0f, {0.0f, 140.0f, 0.0f});
    ui.SetParts({&text});
    return ui;
}

Joystick& BuildJoystick(Builder& b) {
    RectTransform& area = b.Screen("Joystick");
    // A fully transparent image that exists only to receive touches. It spans the whole screen and
    // lies above the HUD, so while the joystick is active it takes the touches meant for the
    // buttons below. The object therefore starts inactive, and Joystick::Show switches it on.
    Engine::Image& touch = AddImage(area, Circle(), glm::vec4(0.0f));
    touch.SetSprite(std::nullopt);
    touch.SetRaycastTarget(true);
    Engine::CanvasGroup& group = area.GetGameObject().AddComponent<Engine::CanvasGroup>();
    // The centred pivot matters: Joystick measures the finger's distance from the base's local
    // origin, which has to be the middle of the picture for the limit to be a circle around it.
    RectTransform& field = b.At(area, "Field", kCenter, kCenter, {0, -300}, {260, 260});
    AddImage(field, Circle(), glm::vec4(1.0f, 1.0f, 1.0f, 0.35f));
    AddImage(Fill(b.scene, field, "Ring", glm::vec4(14)), Circle(),
             glm::vec4(0.1f, 0.15f, 0.35f, 0.2f));
    // A child of the base, so it moves along when a drag places the base. The widths 260 and 112
    // let the knob travel 74 units from the centre.
    RectTransform& stick = b.At(field, "Stick", kCenter, kCenter, {0, 0}, {112, 112});
    AddImage(stick, Circle(), P::kWhite);
    AddImage(Fill(b.scene, stick, "Core", glm::vec4(20)), Circle(), P::kBlue);
    Joystick& joystick = area.GetGameObject().AddComponent<Joystick>();
    // The base and the knob have the same type and are told apart only by their position in the
    // braces, the base first.
    joystick.SetParts({&field, &stick, &group});
    group.SetAlpha(0.0f);
    area.GetGameObject().SetActive(false);
    return joystick;
}

// --- Screens ---------------------------------------------------------------------------------

// A white card with a coloured ribbon title across its top.
RectTransform& Card(Builder& b, RectTransform& parent, const std::string& title, glm::vec2 size,
                    const glm::vec4& ribbon, Engine::Text** titleOut = nullptr,
                    Engine::Image** ribbonOut = nullptr) {
    // The returned card is the parent for the caller's content, so that content is placed from the
    // card's centre. Added later than the shadow, face and ribbon, it is drawn over all three.
    RectTransform& card = b.At(parent, "Card", kCenter, kCenter, {0, 0}, size);
    // Made before the face, which covers it except for a strip 10 units high below the card.
    AddPanel(b.At(card, "CardShadow", kCenter, kCenter, {0, -10}, size), P::kShade);
    AddPanel(Fill(b.scene, card, "Face"), P::kWhite);
    // The band's centre lies on the card's top edge, so half of its height of 96 stands above the
    // card. It is 30 units narrower than the card on each side.
    RectTransform& band = b.At(card, "Ribbon", kTopCenter, kCenter, {0, 0}, {size.x - 60.0f, 96});
    Engine::Image& ribbonImage = AddPanel(band, ribbon);
    if (ribbonOut) *ribbonOut = &ribbonImage;
    Engine::Text& text =
        AddText(Fill(b.scene, band, "Title"), title, 48, P::kWhite, TextAnchor::MiddleCenter);
    if (titleOut) *titleOut = &text;
    return card;
}

// --- Result screen ---------------------------------------------------------------------------

constexpr int kSpinnerMultipliers[] = {2, 3, 5, 3, 2};
// The size of one spinner cell. Its width also sets the width of the row and of the pointer's
// line, its height the place of that line above the cells.
constexpr glm::vec2 kSpinnerCell{124, 100};

const glm::vec4& SpinnerCellColor(int multiplicator) {
    // Tested from the highest step down, so a value between two steps takes the colour of the
    // lower one: 5 is orange, 3 and 4 are green, 2 is blue.
    if (multiplicator >= 5) return P::kOrange;
    if (multiplicator >= 3) return P::kGreen;
    return P::kBlue;
}

// A particle of the result screen: one icon of the atlas, `size` canvas units wide.
Engine::Template IconParticle(const std::string& name, SpriteIcon icon, float size,
                              const glm::vec4& color) {
    // The values are captured by copy, because the template is instantiated after this function
    // has returned.
    return Engine::Template(name, [icon, size, color](Engine::GameObject& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetSizeDelta({size, size});
        AddImage(rect, Icon(icon), color);
    });
}

HeadProgressUI& BuildHeadProgress(Builder& b, RectTransform& card) {
    RectTransform& area = b.At(card, "HeadProgress", kCenter, kCenter, {0, 50}, {420, 320});
    AddText(b.At(area, "Caption", kTopCenter, kTopCenter, {0, 0}, {420, 44}), "NEXT HEAD", 34,
            P::kGreyDark, TextAnchor::MiddleCenter);
    RectTransform& back = b.At(area, "IconBackground", kCenter, kCenter, {0, 0}, {200, 200});
    Engine::Image& backImage = AddImage(back, Circle(), P::kTrack);
    // A child of the background, so the turn, growth and flip that HeadProgressUI applies to the
    // background carry the icon along. The icon leaves a rim of 18 units of the background visible
    // around it.
    RectTransform& icon = b.At(back, "Icon", kCenter, kCenter, {0, 0}, {164, 164});
    Engine::Image& iconImage = AddImage(icon, Circle(), P::kGreen);
    Engine::Text& percent = AddText(b.At(area, "Percent", kBottom, kBottom, {0, 0}, {420, 64}),
                                    "0%", 54, P::kInk, TextAnchor::MiddleCenter);
    RectTransform& starsArea = Fill(b.scene, area, "Stars");
    StarsParticlesUI& stars = starsArea.GetGameObject().AddComponent<StarsParticlesUI>();
    stars.SetParts(&back, IconParticle("Star", SpriteIcon::Star, 56, P::kGold));
    stars.SetPunch({0.18f, 0.32f}, 0.8f);
    HeadProgressUI& ui = area.GetGameObject().AddComponent<HeadProgressUI>();
    ui.SetParts({&backImage, &iconImage, &percent, &stars});
    ui.SetHeadOpenedText("NEW HEAD!");
    // For a head that opens, progress and punch together take 0.35 + 0.6 = 0.95 s, against 1.4 s
    // with the component's default timing. The punch values equal the defaults.
    ui.SetTiming({.showDuration = 0.25f,
                  .progressDuration = 0.35f,
                  .punchScale = 1.3f,
                  .punchDuration = 0.6f,
                  .punchRotation = 15.0f});
    return ui;
}

SpinnerLineUI& BuildSpinner(Builder& b, RectTransform& screen) {
    // Taken from the list itself, so another multiplier widens the row, its back and the pointer's
    // line together: five cells of 124 give 620.
    const float width = kSpinnerCell.x * static_cast<float>(std::size(kSpinnerMultipliers));
    RectTransform& spinner = b.At(screen, "Spinner", kCenter, kCenter, {0, -150}, {width, 160});
    RectTransform& row = b.At(spinner, "Cells", kBottom, kBottom, {0, 0}, {width, kSpinnerCell.y});
    // The negative inset lets the back reach 8 units beyond the cells on each side, as a frame.
    AddPanel(Fill(b.scene, row, "Back", glm::vec4(-8)), P::kShade);
    std::vector<SpinnerLineCellUI*> cells;
    // The left edge of the next cell: 0, 124, 248, 372 and 496. Anchor and pivot are at the left
    // middle, so the values count from the row's left edge.
    float x = 0.0f;
    for (int m : kSpinnerMultipliers) {
        RectTransform& cell = b.At(row, "Cell" + std::to_string(cells.size()), {0.0f, 0.5f},
                                   {0.0f, 0.5f}, {x, 0}, kSpinnerCell);
        x += kSpinnerCell.x;
        // The highlight fills the cell and the coloured face on top is inset by 7, so a lit
        // highlight is seen as a white border 7 units wide.
        Engine::Image& highlight = AddPanel(Fill(b.scene, cell, "Highlight"), P::kWhite);
        AddPanel(Fill(b.scene, cell, "Face", glm::vec4(7)), SpinnerCellColor(m));
        Engine::Text& label = AddText(Fill(b.scene, cell, "Label"), std::to_string(m) + "x", 46,
                                      P::kWhite, TextAnchor::MiddleCenter);
        SpinnerLineCellUI& ui = cell.GetGameObject().AddComponent<SpinnerLineCellUI>();
        ui.SetMultiplicator(m);
        ui.SetParts(&highlight, &label);
        ui.SetMinMaxFade({0.0f, 1.0f});
        ui.Unhighlight();
        cells.push_back(&ui);
    }
    SpinnerLineCellContainerUI& container =
        row.GetGameObject().AddComponent<SpinnerLineCellContainerUI>();
    // The cells are handed over from left to right, so a cell's index in the container matches its
    // place in the row and its multiplier in the list. The local vector is not used after the
    // move.
    container.SetCells(std::move(cells));
    container.SetHighlightDuration(0.3f);

    // The pointer's line: its bottom edge just inside the cells' top, so the arrow's tip touches
    // the cell it names.
    RectTransform& line =
        b.At(spinner, "PointerLine", kBottom, kBottom, {0, kSpinnerCell.y - 14}, {width, 60});
    RectTransform& marker = b.At(line, "Pointer", kCenter, {0.5f, 0.0f}, {0, 0}, {64, 64});
    AddImage(marker, Icon(SpriteIcon::ArrowDown), P::kWhite);
    SpinnerLinePointerUI& pointer = line.GetGameObject().AddComponent<SpinnerLinePointerUI>();
    pointer.SetParts(&line, &marker);
    // A reference to the pointer's own model, so the calls below set the state the pointer begins
    // with: value 0, moving forward.
    SpinnerLinePointerUI::Model& model = pointer.GetModel();
    model.SetInitValue(0.0f);
    model.SetSpeed(0.9f);
    model.SetMoveForward(true);

    SpinnerLineUI& ui = spinner.GetGameObject().AddComponent<SpinnerLineUI>();
    ui.SetParts(&pointer, &container);
    ui.SetShowDuration(0.2f);
    return ui;
}

ResultScreenUI& BuildResult(Builder& b, MoneyLabelUI& money) {
    // Builds one tree that serves both outcomes. The dim comes first, then the card, the title,
    // the spinner, the buttons and the coin layer, and the parts are handed to ResultScreenUI at
    // the end. The money label has to exist already, because the coin place is taken from it.
    const std::string coin = " " + InlineIcon(SpriteIcon::Coin);
    RectTransform& screen = b.Screen("Result");
    Engine::Image& dim = b.Dim(screen);
    ResultScreenBackgroundUI& background =
        dim.GetGameObject().AddComponent<ResultScreenBackgroundUI>();
    background.SetImage(&dim);

    RectTransform& card = b.At(screen, "Card", kCenter, kCenter, {0, 210}, {620, 500});
    // The shadow is created after the card and would cover it. Taking over the card's sibling
    // index pushes the card one step further, so the shadow ends up directly behind it, 10 units
    // lower.
    AddPanel(b.At(screen, "CardShadow", kCenter, kCenter, {0, 200}, {620, 500}), P::kShade)
        .GetTransform()
        .SetSiblingIndex(card.GetTransform().GetSiblingIndex());
    AddPanel(Fill(b.scene, card, "Face"), P::kWhite);
    Engine::Image& mark = AddImage(b.At(card, "Mark", kCenter, kCenter, {0, 50}, {220, 220}),
                                   Icon(SpriteIcon::Cross), P::kRed);
    Engine::Text& subtitle = AddText(b.At(card, "Subtitle", kCenter, kCenter, {0, -150}, {560, 70}),
                                     "", 44, P::kInk, TextAnchor::MiddleCenter);
    HeadProgressUI& headProgress = BuildHeadProgress(b, card);
    RectTransform& rewardRect = b.At(card, "Reward", kCenter, kCenter, {0, -180}, {520, 90});
    Engine::Text& rewardText = AddText(rewardRect, "+0", 68, P::kInk, TextAnchor::MiddleCenter);
    ResultScreenMoneyLabelUI& rewardLabel =
        rewardRect.GetGameObject().AddComponent<ResultScreenMoneyLabelUI>();
    rewardLabel.SetTextMesh(&rewardText);
    rewardLabel.SetCoinIcon(coin);
    rewardLabel.SetShowDuration(0.2f);

    // An empty marker that differs from the title's place only in height, 960 against 470, so a
    // move between the two is purely vertical.
    RectTransform& titleOff =
        b.At(screen, "TitleOffScreen", kCenter, kCenter, {0, 960}, {560, 110});
    RectTransform& title = b.At(screen, "TitlePanel", kCenter, kCenter, {0, 470}, {560, 110});
    AddPanel(b.At(title, "RibbonShadow", kCenter, kCenter, {0, -8}, {560, 110}), P::kShade);
    Engine::Image& ribbon = AddPanel(Fill(b.scene, title, "Ribbon"), P::kGreen);
    Engine::Text& titleText = AddText(Fill(b.scene, title, "Title"), "LEVEL COMPLETE", 54,
                                      P::kWhite, TextAnchor::MiddleCenter);
    ResultScreenTitleUI& titleUi = title.GetGameObject().AddComponent<ResultScreenTitleUI>();
    titleUi.SetParts(&title, &titleOff);
    titleUi.SetShowDuration(0.45f);
    // Each content holds the victory variant first and the defeat variant second, and the title
    // component takes ownership of it. Title text, ribbon, mark and subtitle are all registered
    // here, so another element that depends on the outcome can be added the same way.
    titleUi.AddContent(
        std::make_unique<ResultTextContent>(&titleText, "LEVEL COMPLETE", "LEVEL FAILED"));
    titleUi.AddContent(std::make_unique<ResultImageContent>(
        &ribbon, ResultImage{Panel(), P::kGreen}, ResultImage{Panel(), P::kRed}));
    // For a victory the cross is not removed but made fully transparent. That clears the middle of
    // the card for the head progress, which is centred at the same place and is active only for a
    // completed level.
    titleUi.AddContent(std::make_unique<ResultImageContent>(
        &mark, ResultImage{Icon(SpriteIcon::Cross), glm::vec4(0.0f)},
        ResultImage{Icon(SpriteIcon::Cross), P::kRed}));
    titleUi.AddContent(std::make_unique<ResultTextContent>(&subtitle, "", "Don't give up!"));

    SpinnerLineUI& spinner = BuildSpinner(b, screen);

    // Buttons in hierarchy order: the plain way on first (thanks after a victory, restart after
    // a defeat), then the advert offer.
    RectTransform& thanksRect = b.At(screen, "Thanks", kCenter, kCenter, {0, -445}, {360, 72});
    // This button has no visible body, only its text. The transparent image gives it a touch area
    // of the full 360 by 72 units.
    Engine::Image& thanksHit = AddImage(thanksRect, Circle(), glm::vec4(0.0f));
    thanksHit.SetSprite(std::nullopt);
    thanksHit.SetRaycastTarget(true);
    Engine::Button& thanksButton = thanksRect.GetGameObject().AddComponent<Engine::Button>();
    Engine::Text& thanksText =
        AddText(Fill(b.scene, thanksRect, "Label"), "No, thanks", 40,
                glm::vec4(1.0f, 1.0f, 1.0f, 0.85f), TextAnchor::MiddleCenter);
    ResultScreenThanksButtonUI& thanks =
        thanksRect.GetGameObject().AddComponent<ResultScreenThanksButtonUI>();
    thanks.SetParts(&thanksText, &thanksButton);
    thanks.SetDurations(0.3f, 0.3f);

    // It covers y -252 to -128, which overlaps the spinner's -230 to -70, so the two must not be
    // shown at the same time.
    Engine::Button& restartButton = b.LabelButton(screen, "Restart", kCenter, {0, -190}, {420, 124},
                                                  "TRY AGAIN", P::kOrange, P::kOrangeDark);
    ResultScreenRestartButtonUI& restart =
        restartButton.GetGameObject().AddComponent<ResultScreenRestartButtonUI>();
    restart.SetButton(&restartButton);
    restart.SetShowDuration(0.2f);

    // LabelButton fills this in through its last argument, before the first use below.
    Engine::Text* rewardButtonText = nullptr;
    Engine::Button& rewardButton =
        b.LabelButton(screen, "RewardButton", kCenter, {0, -320}, {480, 128}, "+0", P::kGreen,
                      P::kGreenDark, &rewardButtonText);
    // LabelButton puts the label directly on the button's face, so the label's parent is the face.
    // This is how the advert icon gets onto it without another lookup by child index.
    RectTransform& rewardFace = *rewardButtonText->GetRectTransform().ParentRect();
    AddImage(b.At(rewardFace, "AdIcon", {0.0f, 0.5f}, {0.0f, 0.5f}, {34, 0}, {72, 72}),
             Icon(SpriteIcon::Advert), P::kWhite);
    RectTransform& rewardLabelRect = rewardButtonText->GetRectTransform();
    // The label stretches over the face, so the size delta of -80 makes it 80 units narrower.
    // Moving it right by 40 keeps its right edge in place and takes the whole 80 from the left,
    // where the advert icon is; the centred text shifts by 40.
    rewardLabelRect.SetAnchoredPosition({40, 0});
    rewardLabelRect.SetSizeDelta({-80, 0});
    rewardButtonText->SetFontSize(54);
    ResultScreenRewardButtonUI& reward =
        rewardButton.GetGameObject().AddComponent<ResultScreenRewardButtonUI>();
    reward.SetParts({rewardButtonText, &rewardButton, nullptr});
    reward.SetCoinIcon(coin);
    reward.SetShowDuration(0.2f);

    RectTransform* coinPlace = nullptr;
    // Finds the marker that BuildMoney created, by its name and with inactive objects included.
    // The pointer stays null when no name matches.
    for (RectTransform* r : money.GetGameObject().GetComponentsInChildren<RectTransform>(true)) {
        if (r->GetGameObject().GetName() == "CoinPlace") coinPlace = r;
    }
    // Created after the buttons, so this layer and what is put on it are drawn over them.
    RectTransform& coinsArea = Fill(b.scene, screen, "Coins");
    CoinsParticlesUI& coins = coinsArea.GetGameObject().AddComponent<CoinsParticlesUI>();
    coins.SetParts(rewardButton.GetGameObject().GetComponent<RectTransform>(), coinPlace,
                   IconParticle("Coin", SpriteIcon::Coin, 60, P::kWhite));

    ResultScreenUI& ui = screen.GetGameObject().AddComponent<ResultScreenUI>();
    ui.SetParts({&titleUi, &headProgress, &rewardLabel, &spinner, &reward, &thanks, &restart,
                 &background, &coins});
    screen.GetGameObject().SetActive(false);
    return ui;
}

// One settings row: an icon and a caption on the left, the control's place on the right.
RectTransform& SettingsRow(Builder& b, RectTransform& card, const std::string& name, float y,
                           SpriteIcon icon, const std::string& caption) {
    // The height is measured from the card's centre. The settings use 80, -20 and -120, which
    // leaves 20 units between rows 80 units high. The row is returned so that the caller can
    // attach its control to the right edge.
    RectTransform& row = b.At(card, name, kCenter, kCenter, {0, y}, {500, 80});
    RectTransform& chip = b.At(row, "Chip", {0.0f, 0.5f}, {0.0f, 0.5f}, {0, 0}, {72, 72});
    AddPanel(chip, P::kBlue);
    AddImage(Fill(b.scene, chip, "Icon", glm::vec4(12)), Icon(icon), P::kWhite);
    // Starts at 88, which is 16 units to the right of the chip.
    AddText(b.At(row, "Caption", {0.0f, 0.5f}, {0.0f, 0.5f}, {88, 0}, {200, 60}), caption, 34,
            P::kInk, TextAnchor::MiddleLeft);
    return row;
}

SliderUI& Slider(Builder& b, RectTransform& row) {
    RectTransform& track = b.At(row, "Slider", {1.0f, 0.5f}, {1.0f, 0.5f}, {0, 0}, {230, 56});
    // The touch area is the whole track, 56 units high, while the bar drawn in it is only 20 high,
    // so a finger need not hit the thin line.
    Engine::Image& hit = AddImage(track, Circle(), glm::vec4(0.0f));
    hit.SetSprite(std::nullopt);
    hit.SetRaycastTarget(true);
    AddImage(b.At(track, "Bar", {0.5f, 0.5f}, kCenter, {0, 0}, {230, 20}), Circle(), P::kTrack);
    // Created after the bar, so the knob is drawn over it.
    RectTransform& knob = b.At(track, "Knob", kCenter, kCenter, {0, 0}, {52, 52});
    AddImage(knob, Circle(), P::kBlueDark);
    AddImage(Fill(b.scene, knob, "Inner", glm::vec4(7)), Circle(), P::kWhite);
    SliderUI& slider = track.GetGameObject().AddComponent<SliderUI>();
    slider.SetParts({&track, &knob});
    return slider;
}

SettingsUI& BuildSettings(Builder& b) {
    RectTransform& screen = b.Screen("Settings");
    Engine::Image& dim = b.Dim(screen);
    dim.SetAlpha(0.0f);  // the panel fades it in
    // Sits on the screen object and so acts on the dim and the content alike.
    Engine::CanvasGroup& group = screen.GetGameObject().AddComponent<Engine::CanvasGroup>();
    // Wraps the card in an object of the same size, separate from the dim, so the panel can be
    // animated without moving the dim behind it.
    RectTransform& content = b.At(screen, "Content", kCenter, kCenter, {0, 40}, {600, 460});
    RectTransform& card = Card(b, content, "SETTINGS", {600, 460}, P::kBlue);

    RectTransform& hapticRow =
        SettingsRow(b, card, "Haptic", 80, SpriteIcon::Vibration, "Vibration");
    RectTransform& toggleRect =
        b.At(hapticRow, "Toggle", {1.0f, 0.5f}, {1.0f, 0.5f}, {0, 0}, {128, 60});
    Engine::Image& pill = AddImage(toggleRect, Circle(), P::kGreen);
    pill.SetRaycastTarget(true);
    // On and Off are empty markers for the knob's two places. The knob starts at the first, which
    // agrees with the green pill. With a radius of 25 at an offset of 34, it keeps 5 units from
    // the pill's end.
    RectTransform& on = b.At(toggleRect, "On", kCenter, kCenter, {34, 0}, {50, 50});
    RectTransform& off = b.At(toggleRect, "Off", kCenter, kCenter, {-34, 0}, {50, 50});
    RectTransform& knob = b.At(toggleRect, "Knob", kCenter, kCenter, {34, 0}, {50, 50});
    AddImage(knob, Circle(), P::kWhite);
    ToggleUI& toggle = toggleRect.GetGameObject().AddComponent<ToggleUI>();
    toggle.SetParts({&knob, &pill, &on, &off});
    toggle.SetColors(P::kGreen, P::kGrey);

    SliderUI& sound = Slider(b, SettingsRow(b, card, "Sound", -20, SpriteIcon::Sound, "Sound"));
    SliderUI& scream =
        Slider(b, SettingsRow(b, card, "Scream", -120, SpriteIcon::Heart, "Screams"));
    Engine::Button& close = b.IconButton(card, "Close", kTopRight, kCenter, {-18, -18}, 88,
                                         SpriteIcon::Cross, P::kWhite, P::kGrey, P::kWhite);

    SettingsUI& ui = screen.GetGameObject().AddComponent<SettingsUI>();
    ui.SetParts({&dim, &content, &group, &toggle, &sound, &scream, &close});
    // The dim was made transparent above, so the panel is told the alpha to fade to. It is the
    // palette's own value, which makes this screen as dark as the result screen.
    ui.SetBackgroundFade(P::kDim.a);
    screen.GetGameObject().SetActive(false);
    return ui;
}

RateScreenUI& BuildRateUs(Builder& b) {
    RectTransform& screen = b.Screen("RateUs");
    Engine::Image& dim = b.Dim(screen);
    dim.SetAlpha(0.0f);  // the panel fades it in
    // The same arrangement as in the settings: the card sits in a wrapper beside the dim, and
    // RateScreenUI gets the wrapper.
    RectTransform& main = b.At(screen, "Main", kCenter, kCenter, {0, 40}, {600, 520});
    RectTransform& card = Card(b, main, "RATE US", {600, 520}, P::kPurple);
    AddText(b.At(card, "Question", kCenter, kCenter, {0, 110}, {540, 60}), "Enjoying the game?", 40,
            P::kInk, TextAnchor::MiddleCenter);
    for (int i = 0; i < 5; ++i) {
        // Subtracting 2 centres the five stars: x is -192, -96, 0, 96 and 192, with 12 units
        // between stars 84 wide. They are plain pictures; the answer comes from the two buttons.
        AddImage(b.At(card, "Star" + std::to_string(i), kCenter, kCenter,
                      {static_cast<float>(i - 2) * 96.0f, 10}, {84, 84}),
                 Icon(SpriteIcon::Star), P::kGold);
    }
    // The two buttons are 230 wide with centres 240 apart, which leaves 10 units between them.
    Engine::Button& ok = b.LabelButton(card, "Ok", kCenter, {120, -150}, {230, 96}, "RATE",
                                       P::kGreen, P::kGreenDark);
    Engine::Button& cancel = b.LabelButton(card, "Cancel", kCenter, {-120, -150}, {230, 96},
                                           "LATER", P::kGrey, P::kGreyDark);
    RateScreenUI& ui = screen.GetGameObject().AddComponent<RateScreenUI>();
    // Cancel comes before ok. Both are buttons, so swapping them would compile and exchange what
    // they do.
    ui.SetParts({&cancel, &ok, &dim, &main});
    ui.SetTimings(0.3f, 0.1f, P::kDim.a);
    screen.GetGameObject().SetActive(false);
    return ui;
}

}  // namespace

// Builds the whole canvas and stores a plain pointer to each widget that other code reaches
// through MainCanvas. The level badge and the head banner layer have none: the first works on its
// own once injected, the second is looked up by its type.
MainCanvas& BuildMainCanvas(Engine::Scene& scene) {
    Engine::Canvas& canvas = Engine::CreateCanvas(scene, "MainCanvas");
    // Matching the width alone keeps the canvas's width in units the same on every screen, while
    // its height follows the aspect ratio. The horizontal sizes and offsets above rely on that.
    canvas.SetMatchWidthOrHeight(0.0f);
    Engine::GameObject& root = canvas.GetGameObject();
    // Placed on the canvas object itself, where MainCanvasEventSystem looks for it.
    root.AddComponent<Engine::EventSystem>();
    MainCanvas& main = root.AddComponent<MainCanvas>();
    RectTransform& rootRect = canvas.GetRectTransform();

    // Hierarchy order is draw order: head banners, the HUD with the safe-area bars, play
    // widgets, then the screens, the rate-us on top.
    BuildHeadBannerLayer(scene, rootRect);
    // The safe area is built while the Builder is being initialised, which puts it after the
    // banner layer and before everything the Builder creates. Root and hud have the same type, so
    // their order in the braces decides which parent the HUD gets.
    Builder b{scene, rootRect, BuildSafeArea(scene, rootRect)};
    BuildLevel(b);
    main.Money = &BuildMoney(b);
    main.SettingsButton = &BuildSettingsButton(b);
    main.ShopButton = &BuildShopButton(b);
    main.UpgradeMenu = &BuildUpgradeMenu(b);
    main.Tutorial = &BuildTutorial(b);
    main.RewardPraise = &BuildPraise(b);
    main.Joystick = &BuildJoystick(b);
    // The shop has a builder of its own but hangs under the same root, so the position of this
    // call still decides what it is drawn over.
    main.Shop = &BuildShopScreen(scene, rootRect);
    // Money has to be set by now, because the result screen searches it for the coin place.
    main.Result = &BuildResult(b, *main.Money);
    main.Settings = &BuildSettings(b);
    main.RateUs = &BuildRateUs(b);
    return main;
}

Engine::EventSystem& MainCanvasEventSystem(MainCanvas& canvas) {
    // The lookup is not checked for null, so the canvas has to be one from BuildMainCanvas, which
    // puts the event system on the same object.
    return *canvas.GetGameObject().GetComponent<Engine::EventSystem>();
}

}  // namespace Zorbit
