#pragma once
// FrameEvents: the hooks through which engine modules join the frame without the
// scene knowing them. The scene runs the phases in this order each frame:
//
//   Input      pointer state for the frame (host / input adapters)
//   Physics    trigger enters for last frame's movement
//   (scripts' Update)
//   Update     every-update subscribers (reactive EveryUpdate)
//   Timers     timers, delayed calls and waiting routines
//   Tweens     the tween engine
//   (scripts' LateUpdate)
//   LateUpdate every-late-update subscribers (camera, rope, banners)
//   (destroy queue)
//   EndOfFrame after destruction; bookkeeping only
//
// Within a phase, handlers run in subscription order. A handler subscribed during a
// run first runs in the next frame; one unsubscribed during a run is skipped if it has
// not run yet. Subscribing returns a non-zero handle; unsubscribing an unknown or
// already removed handle does nothing.

#include <cstdint>
#include <functional>

namespace Engine {

enum class FramePhase { Input, Physics, Update, Timers, Tweens, LateUpdate, EndOfFrame };

class FrameEvents {
public:
    using Handle = std::uint64_t;

    static Handle Subscribe(FramePhase phase, std::function<void()> handler);
    static void Unsubscribe(Handle handle);
    static void Run(FramePhase phase);
    // True while `handle` is live: false once unsubscribed or dropped by Clear(). Modules that
    // subscribe lazily use it to renew a subscription a fresh scene has dropped.
    static bool IsSubscribed(Handle handle);
    // Number of live handlers of a phase (diagnostics and tests).
    static int Count(FramePhase phase);
    // Drops every handler (a fresh scene, tests).
    static void Clear();
};

}  // namespace Engine
