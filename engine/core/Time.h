#pragma once
// Time: the clocks every piece of logic reads. Nothing reads a wall clock; the loop
// (real-time or headless) calls Advance once per frame with the frame's real duration.
//
// - Scaled time (DeltaTime, GetTime) moves by the unscaled step times TimeScale.
// - Unscaled time (UnscaledDeltaTime, UnscaledTime) ignores TimeScale; tweens and
//   delayed calls marked "unscaled" use it.
// - Real time (RealtimeSinceStartup) is the sum of the real frame durations given to
//   Advance, before the per-frame clamp.
// - A frame's step is clamped to MaximumDeltaTime so a stall does not teleport things.

namespace Engine {

class Time {
public:
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static float GetTime() { return _time; }
    static float UnscaledTime() { return _unscaledTime; }
    static double RealtimeSinceStartup() { return _realtime; }
    static long long FrameCount() { return _frameCount; }

    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

    static float MaximumDeltaTime() { return _maximumDeltaTime; }
    static void SetMaximumDeltaTime(float value) { _maximumDeltaTime = value; }

    // Starts a new frame that lasted `realSeconds` of real time.
    static void Advance(double realSeconds);
    // Back to time zero, scale 1 (tests and a fresh scene).
    static void Reset();

private:
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline float _time = 0.0f;
    static inline float _unscaledTime = 0.0f;
    static inline double _realtime = 0.0;
    static inline long long _frameCount = 0;
    static inline float _timeScale = 1.0f;
    static inline float _maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace Engine
