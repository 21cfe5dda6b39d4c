#pragma once
// HeadBannerTemplates: the looks of the two head banners, as templates for a head's
// HeadBannerContainer (the role the designers' banner assets play). Both are small UI trees with
// their pivot at the bottom centre, so they sit just above the point they follow, carry a
// CanvasGroup that takes no touches, and start at scale 0 until shown.
//
// - HeadBannerTemplate(): a rounded dark frame with a horizontally filled health bar
//   (HeadBanner, player green, enemy red).
// - RewardHeadBannerTemplate(): a round white badge with the advert icon (RewardHeadBanner).

#include "engine/core/Template.h"

namespace Zorbit {

Engine::Template HeadBannerTemplate();
Engine::Template RewardHeadBannerTemplate();

}  // namespace Zorbit
