/*
 * Builds the fallback flash and shake values on the first call and returns the same object from
 * then on, so a HeadView can keep its address instead of a copy.
 */
#include "game/heads/view/HeadViewDefaults.h"

namespace Zorbit {

const HeadViewConfig& DefaultHeadViewConfig() {
    static const HeadViewConfig config = [] {
        HeadViewConfig c;
        c._evolveBlink = {{1.0f, 0.92f, 0.45f, 1.0f}, Engine::Ease::OutQuad};    // gold
        c._degradeBlink = {{0.45f, 0.30f, 0.65f, 1.0f}, Engine::Ease::OutQuad};  // dull violet
        c._damageBlink = {{1.0f, 0.18f, 0.15f, 1.0f}, Engine::Ease::InQuad};     // red
        c.ShakeDuration = 0.6f;
        c.ShakeStrength = {3.0f, 6.0f, 5.0f};
        c.ShakeVibrato = 12;
        c.ShakeMaxDelay = 0.5f;
        return c;
    }();
    return config;
}

}  // namespace Zorbit
