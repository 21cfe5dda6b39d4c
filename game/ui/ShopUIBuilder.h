#pragma once
// BuildShopScreen: the shop's screen on the main canvas, inactive until the shop opens, laid
// out for a portrait phone (720 x 1280 reference, width matched): the room's head shows in the
// upper part through the screen, where a drag turns it; the stars and the evolve button stand
// just above the table; the table (tabs, close tab, a grid of 4 x 3 head cells) fills the
// bottom, clear of the banner advert, and slides up from below the screen when the shop opens
// (drawn over the stars and the evolve button while it overshoots, so its tabs stay usable).
//   "Shop"             ShopUI
//     "RotationArea"   ShopRotationAreaUI (clear, takes the drags)
//     "Stars"          ShopStarsUI, three stars
//     "Evolve"         ShopEvolveButtonUI; "Button" inside with "AdIcon" and "Price"
//     "TableStart"     where the table slides in from
//     "TableHolder" > "Table"  the tabs ("Tabs": ShopTabContainerUI, "HeadsTab",
//                      "RewardsTab", "Close") and "Cells" (ShopContentUI)
// ShopCellTemplate is the template of one cell: "Cell" ShopCellUI with "Background" (the
// button), "Icon", "Lock", "Level" and "Price" (ShopCellPrice with its "Label").

#include "engine/core/Template.h"

namespace Engine {
class RectTransform;
class Scene;
}  // namespace Engine

namespace Zorbit {

class ShopUI;

ShopUI& BuildShopScreen(Engine::Scene& scene, Engine::RectTransform& root);
Engine::Template ShopCellTemplate();

}  // namespace Zorbit
