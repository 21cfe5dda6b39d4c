#pragma once
// AdTimer: the pause during which no interstitial is shown, on the engine's unscaled clock
// (seconds since start-up, untouched by the time scale, so a slowed-down game does not stretch
// it). A new timer is already gone.
//
// Contract: StartOrMax never shortens a running pause; it only moves its end later.

namespace Zorbit {

class AdTimer {
public:
    // Seconds left, never negative.
    float Remain() const;
    bool IsGone() const { return Remain() <= 0.0f; }
    void StartOrMax(float duration);

private:
    float _finishTimer = 0.0f;
};

}  // namespace Zorbit
