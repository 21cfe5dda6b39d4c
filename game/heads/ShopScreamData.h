#pragma once
// ShopScreamData: the timing of one shout of the shop room's display head (the shouter's
// animation data): the mouth opens to MouthOpenPercent over MouthOpenDuration and the head
// trembles and screams for ScreamDuration, then the mouth closes while the head hops up to the
// local height JumpPower (over MouthOpenDuration) and falls back to 0 over JumpFallDuration.
// Seconds and world units.

namespace Zorbit {

struct ShopScreamData {
    float MouthOpenPercent = 1.0f;
    float MouthOpenDuration = 0.15f;
    float ScreamDuration = 0.9f;
    float JumpPower = 0.35f;
    float JumpFallDuration = 0.35f;
};

}  // namespace Zorbit
