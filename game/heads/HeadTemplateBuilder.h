#pragma once
// BuildHeadTemplate: turns one kind of head (content/heads.json) into the template that levels,
// arenas, final tracks and the shop instantiate. The tree (the head standing on its root's
// origin, facing +z; sizes in world units):
//   "Head"        Head (_id, _canRanged, thirst maximum, evolve start stage and stage data from
//                 the description; the config from the assets) and HeadPresenter
//     "View"      the looks (BuildHeadLook)
//     "Shootable" WaterShootable of type Head and an upright capsule the shoot line's rays hit:
//                 stage 0's radius times the look's size, at least kBodyHeight tall
//     "Trigger"   HeadTrigger and a trigger capsule inside the shootable one (so rays always
//                 reach the shootable first) that the runner's trigger body meets
//     "Banners"   HeadBannerContainer with the assets' banner templates, kBannerHeight up
// A fighter or a boss is the same template with Head::SetFighter / SetBossHead called on the
// new head before it starts. The description must have at least one stage (else
// std::invalid_argument) and the assets a config (else std::invalid_argument).

#include "game/heads/HeadAssets.h"
#include "game/heads/HeadDescription.h"
#include "game/heads/HeadTemplate.h"

namespace Zorbit {

inline constexpr float kBodyHeight = 2.0f;
inline constexpr float kBannerHeight = 2.4f;

HeadTemplate BuildHeadTemplate(const HeadDescription& description, const HeadAssets& assets);

}  // namespace Zorbit
