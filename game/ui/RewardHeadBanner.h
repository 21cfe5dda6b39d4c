#pragma once
// RewardHeadBanner: the "watch an advert" badge over a reward head standing on its flask. It
// only follows and pops (see FloatingBanner): Show(head, offset, duration) pops it in from 0 to
// 1 over `duration` over `head` plus `offset`; the head's fighter flag and health are not read.

#include "game/ui/BannerHead.h"
#include "game/ui/FloatingBanner.h"

namespace Zorbit {

class RewardHeadBanner : public FloatingBanner {
public:
    void Show(const BannerHead& head, const glm::vec3& offset, float duration) {
        if (head.transform) Follow(*head.transform, offset, duration);
    }
};

}  // namespace Zorbit
