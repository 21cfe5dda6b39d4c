/*
 * Builds the shop screen's object tree in code and hands the finished parts to ShopUI.
 * BuildShopScreen creates the drag area, the stars and evolve row, then the table with its tabs
 * and cell grid; the helpers each build one part, add its component and return it. Siblings
 * created later are drawn over earlier ones, so the creation order is also the drawing order. The
 * sizes at the top tie the pieces together: the drag area, the row and the table's start place
 * follow from the table's height.
 */
#include "game/ui/ShopUIBuilder.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/ui/CloseShopTabUI.h"
#include "game/ui/ShopCellPrice.h"
#include "game/ui/ShopCellUI.h"
#include "game/ui/ShopContentUI.h"
#include "game/ui/ShopEvolveButtonUI.h"
#include "game/ui/ShopRotationAreaUI.h"
#include "game/ui/ShopStarsUI.h"
#include "game/ui/ShopTabContainerUI.h"
#include "game/ui/ShopTabUI.h"
#include "game/ui/ShopUI.h"
#include "game/ui/UIKit.h"

namespace Zorbit {

namespace {

using Engine::RectTransform;
using Engine::SpriteIcon;
using Engine::TextAnchor;
using namespace UIKit;
namespace P = UIKit::Palette;

using namespace UIKit::Anchors;

constexpr int kColumns = 4;
constexpr glm::vec2 kCellSize{150.0f, 150.0f};
constexpr glm::vec2 kCellSpacing{16.0f, 16.0f};
constexpr float kTableHeight = 560.0f;
constexpr float kTabHeight = 86.0f;
// The cells stay clear of the banner advert along the screen's bottom edge.
constexpr float kTableTop = kBannerHeight + kTableHeight;
// With a 560 table and 86 tabs, the row starts 560 + 86 + 18 = 664 above the banner's top edge.
constexpr float kRowY = kTableTop + kTabHeight + 18.0f;  // the stars and evolve row

// Cells: pale while free, deep when selected; locked cells are greyed by their lock.
constexpr glm::vec4 kCellLight{0.93f, 0.9f, 1.0f, 1.0f};
constexpr glm::vec4 kCellDark{0.62f, 0.45f, 1.0f, 1.0f};
// The low alpha, 0.35, does most of the fading, as lit and unlit stars share one sprite.
constexpr glm::vec4 kStarOff{0.55f, 0.55f, 0.7f, 0.35f};
// A tab uses this pair both ways round: unselected it has a dark back and a light title, selected
// the reverse.
constexpr glm::vec4 kTabLight{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kTabDark{0.45f, 0.3f, 0.85f, 1.0f};

ShopTabUI& BuildTab(Engine::Scene& scene, RectTransform& parent, const std::string& name, float x,
                    const std::string& title, HeadCategory category) {
    // The tab starts 4 below the strip and is 4 taller, so its top stays level with the strip's
    // (-4 + 90 = 86) while its foot overlaps the table and leaves no seam.
    RectTransform& rect = Place(scene, parent, name, kBottomLeft, kBottomLeft, {x, -4.0f},
                                {262.0f, kTabHeight + 4.0f});
    Engine::Image& back = AddPanel(rect, kTabDark);
    back.SetRaycastTarget(true);
    auto& button = rect.GetGameObject().AddComponent<Engine::Button>();
    Engine::Text& text = AddText(Fill(scene, rect, "Title", {0, 6, 0, 0}), title, 36, kTabLight,
                                 TextAnchor::MiddleCenter);
    auto& tab = rect.GetGameObject().AddComponent<ShopTabUI>();
    // Parts are filled by position: button, title, background. The text has to be attached before
    // SetTitle for the title to reach it at once.
    tab.SetParts({&button, &text, &back});
    tab.SetTitle(title);
    tab.SetCategory(category);
    tab.SetColors(kTabLight, kTabDark);
    // SetColors paints nothing by itself, so this call gives the tab its first colours and has to
    // come after it.
    tab.Unselect();
    return tab;
}

ShopTabContainerUI& BuildTabs(Engine::Scene& scene, RectTransform& table) {
    RectTransform& tabs =
        Place(scene, table, "Tabs", kTopCenter, {0.5f, 0.0f}, {0, 0}, {720.0f, kTabHeight});
    std::vector<ShopTabUI*> list;
    // The first tab spans 24 to 286 and the second 298 to 560, a gap of 12. The close tab, 110
    // wide and 24 from the right edge of the 720 strip, starts at 586, so a wider or third tab
    // would run into it.
    list.push_back(&BuildTab(scene, tabs, "HeadsTab", 24.0f, "HEADS", HeadCategory::Progression));
    list.push_back(
        &BuildTab(scene, tabs, "RewardsTab", 298.0f, "REWARDS", HeadCategory::TrackReward));

    RectTransform& closeRect =
        Place(scene, tabs, "Close", kBottomRight, kBottomRight, {-24.0f, 4.0f}, {110.0f, 96.0f});
    Engine::Button& close = AddRaisedButton(scene, closeRect, Panel(), P::kRed, P::kRedDark);
    // The icon goes on the button's first child, its face. Anything added to closeRect ahead of
    // AddRaisedButton would take that index.
    RectTransform& face =
        *closeRect.GetTransform().GetChild(0).GetGameObject().GetComponent<RectTransform>();
    AddImage(Place(scene, face, "Icon", kCenter, kCenter, {0, 0}, {64, 64}),
             Icon(SpriteIcon::Cross), P::kWhite);
    auto& closeTab = closeRect.GetGameObject().AddComponent<CloseShopTabUI>();
    closeTab.SetButton(&close);

    auto& container = tabs.GetGameObject().AddComponent<ShopTabContainerUI>();
    container.SetParts(std::move(list), &closeTab);
    return container;
}

ShopStarsUI& BuildStars(Engine::Scene& scene, RectTransform& screen) {
    RectTransform& row =
        Place(scene, screen, "Stars", kBottomLeft, kBottomLeft, {28.0f, kRowY}, {240.0f, 96.0f});
    AddPanel(row, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f));
    std::vector<Engine::Image*> stars;
    for (int i = 0; i < 3; ++i) {
        // The stars start at 18, 88 and 158; the last ends at 222, which leaves the same 18 margin
        // on the right of the 240 row.
        RectTransform& star =
            Place(scene, row, "Star" + std::to_string(i), {0.0f, 0.5f}, {0.0f, 0.5f},
                  {18.0f + static_cast<float>(i) * 70.0f, 0.0f}, {64.0f, 64.0f});
        stars.push_back(&AddImage(star, Icon(SpriteIcon::Star), P::kWhite));
    }
    auto& ui = row.GetGameObject().AddComponent<ShopStarsUI>();
    // A star not reached yet is the same star, faded.
    ui.SetParts(std::move(stars), Icon(SpriteIcon::Star), Icon(SpriteIcon::Star), P::kWhite,
                kStarOff);
    // Hidden until a selection arrives: ShopStarsUI::Follow switches this object on for an item
    // and off for null.
    row.GetGameObject().SetActive(false);
    return ui;
}

ShopEvolveButtonUI& BuildEvolveButton(Engine::Scene& scene, RectTransform& screen) {
    RectTransform& outer = Place(scene, screen, "Evolve", kBottomRight, {1.0f, 0.0f},
                                 {-28.0f, kRowY}, {300.0f, 100.0f});
    RectTransform& rect = Fill(scene, outer, "Button");
    Engine::Button& button = AddRaisedButton(scene, rect, Panel(), P::kGreen, P::kGreenDark);
    // As with the close tab, the label and icons sit on the button's first child.
    RectTransform& face =
        *rect.GetTransform().GetChild(0).GetGameObject().GetComponent<RectTransform>();
    AddText(Place(scene, face, "Label", {0.0f, 0.5f}, {0.0f, 0.5f}, {20, 0}, {150, 80}), "EVOLVE",
            34, P::kWhite, TextAnchor::MiddleLeft);
    RectTransform& ad =
        Place(scene, face, "AdIcon", {1.0f, 0.5f}, {1.0f, 0.5f}, {-22, 0}, {64, 64});
    AddImage(ad, Icon(SpriteIcon::Advert), P::kWhite);
    // The price covers the same right end of the face as the advert icon (14 to 144 from the edge
    // against 22 to 86), so the two would overlap if shown together. Both objects go to
    // ShopEvolveButtonUI for that reason.
    RectTransform& price =
        Place(scene, face, "Price", {1.0f, 0.5f}, {1.0f, 0.5f}, {-14, 0}, {130, 80});
    AddImage(Place(scene, price, "Coin", {1.0f, 0.5f}, {1.0f, 0.5f}, {0, 0}, {44, 44}),
             Icon(SpriteIcon::Coin), P::kWhite);
    // The value is 82 wide and the coin 44, which leaves 4 between them in the 130 of the price.
    Engine::Text& priceText =
        AddText(Place(scene, price, "Value", {0.0f, 0.5f}, {0.0f, 0.5f}, {0, 0}, {82, 70}), "0", 34,
                P::kWhite, TextAnchor::MiddleRight);
    auto& ui = outer.GetGameObject().AddComponent<ShopEvolveButtonUI>();
    ui.SetParts({&button, &ad.GetGameObject(), &price.GetGameObject(), &priceText});
    outer.GetGameObject().SetActive(false);
    return ui;
}

}  // namespace

Engine::Template ShopCellTemplate() {
    // The lambda fills in the root it is given, so each object built from the template gets its
    // own children and its captured pointers stay within that cell.
    return Engine::Template("Cell", [](Engine::GameObject& root) {
        Engine::Scene& scene = root.GetScene();
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetSizeDelta(kCellSize);
        // The visible parts hang below Background, which also carries the button; the root holds
        // the cell's size and its ShopCellUI.
        RectTransform& backRect = Fill(scene, rect, "Background");
        Engine::Image& back = AddPanel(backRect, kCellLight);
        back.SetRaycastTarget(true);
        auto& button = backRect.GetGameObject().AddComponent<Engine::Button>();
        button.SetTransition(Engine::Selectable::Transition::Scale);
        button.SetPressedScale(0.94f);

        // The sprite starts empty, to be filled in for the item. An inset of 8 on each side leaves
        // 134 x 134 of the 150 cell, and keeping the aspect stops a sprite that is not square from
        // being stretched into it.
        Engine::Image& icon =
            AddImage(Fill(scene, backRect, "Icon", glm::vec4(8.0f)), Engine::Sprite{}, P::kWhite);
        icon.SetPreserveAspect(true);
        RectTransform& lock = Place(scene, backRect, "Lock", kCenter, kCenter, {0, 18}, {70, 70});
        AddImage(lock, Icon(SpriteIcon::Lock), P::kGreyDark);
        Engine::Text& level =
            AddText(Place(scene, backRect, "Level", kBottom, kBottom, {0, 10}, {140, 40}), "1 lvl",
                    30, P::kInk, TextAnchor::MiddleCenter);

        RectTransform& priceRect =
            Place(scene, backRect, "Price", kBottomRight, {1.0f, 0.0f}, {-6, 6}, {92, 44});
        AddImage(priceRect, Circle(), P::kOrange);
        AddImage(Place(scene, priceRect, "Ad", {0.0f, 0.5f}, {0.0f, 0.5f}, {6, 0}, {34, 34}),
                 Icon(SpriteIcon::Advert), P::kWhite);
        Engine::Text& priceText =
            AddText(Place(scene, priceRect, "Label", {1.0f, 0.5f}, {1.0f, 0.5f}, {-8, 0}, {50, 40}),
                    "x1", 28, P::kWhite, TextAnchor::MiddleRight);
        // The price component sits on the badge itself and gets its text before the cell receives
        // it as a part.
        auto& price = priceRect.GetGameObject().AddComponent<ShopCellPrice>();
        price.SetPriceText(&priceText);

        auto& cell = root.AddComponent<ShopCellUI>();
        cell.SetParts({&button, &icon, &lock.GetGameObject(), &level, &back, &price});
        cell.SetColors(kCellLight, kCellDark);
    });
}

ShopUI& BuildShopScreen(Engine::Scene& scene, RectTransform& root) {
    RectTransform& screen = Fill(scene, root, "Shop");

    // The bottom inset of kTableTop ends the area where the table begins, so drags on the table do
    // not turn the head.
    RectTransform& area = Fill(scene, screen, "RotationArea", {0, kTableTop, 0, 0});
    Engine::Image& areaImage = AddImage(area, Circle(), glm::vec4(0.0f));
    // With no sprite and zero alpha the image draws nothing visible, yet it must exist: the drag
    // handler gets touches through a raycast target.
    areaImage.SetSprite(std::nullopt);
    areaImage.SetRaycastTarget(true);
    auto& rotation = area.GetGameObject().AddComponent<ShopRotationAreaUI>();

    ShopStarsUI& stars = BuildStars(scene, screen);
    ShopEvolveButtonUI& evolve = BuildEvolveButton(scene, screen);

    // Show moves the table's centre to this marker, banner + 700 below the screen's bottom edge.
    // The table reaches 280 above its centre and the tabs 86 more, so their tops still start
    // banner + 334 out of sight. A taller table keeps this margin, since the place follows
    // kTableTop.
    RectTransform& start =
        Place(scene, screen, "TableStart", kBottom, kBottom, {0, -kTableTop - 140.0f}, {10, 10});
    // The table rests at its holder's pivot (local position 0), its centre.
    RectTransform& holder = Place(scene, screen, "TableHolder", kBottom, kCenter,
                                  {0, kBannerHeight + kTableHeight * 0.5f}, {720.0f, kTableHeight});
    RectTransform& table =
        Place(scene, holder, "Table", kCenter, kCenter, {0, 0}, {720.0f, kTableHeight});
    // The negative bottom inset carries the white panel down behind the banner and 40 past the
    // screen's edge, which gives cover while the ease lifts the table above its resting place.
    Engine::Image& face =
        AddPanel(Fill(scene, table, "Face", {0, -kBannerHeight - 40.0f, 0, 0}), P::kWhite);
    face.SetRaycastTarget(true);  // the table takes the touches that miss its cells
    ShopTabContainerUI& tabs = BuildTabs(scene, table);

    // Four cells and three gaps make 4 * 150 + 3 * 16 = 648, centred in 720 with 36 on each side.
    // Three rows take 482; with the 26 above them, 52 of the table's height stays free below.
    const float gridWidth = kColumns * kCellSize.x + (kColumns - 1) * kCellSpacing.x;
    RectTransform& cells = Place(scene, table, "Cells", kTopCenter, kTopCenter, {0, -26},
                                 {gridWidth, 3 * kCellSize.y + 2 * kCellSpacing.y});
    auto& content = cells.GetGameObject().AddComponent<ShopContentUI>();
    content.SetParts(ShopCellTemplate(), &cells);
    // The grid gets the same sizes the holder was measured with; changing one without the other
    // would break the fit.
    content.SetGrid(kColumns, kCellSize, kCellSpacing);

    ShopUI& ui = screen.GetGameObject().AddComponent<ShopUI>();
    // The order has to match ShopUI::Parts. The table and its start place have the same type, so
    // swapping them would still compile and would slide the marker instead.
    ui.SetParts({&tabs, &content, &stars, &evolve, &table, &start, &rotation});
    // Switched off last, once the whole tree is wired; ShopUI::Show switches it on.
    screen.GetGameObject().SetActive(false);
    return ui;
}

}  // namespace Zorbit
