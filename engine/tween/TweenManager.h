#pragma once
// TweenManager: the list of live top-level tweens, stepped once per frame in the
// FrameEvents::Tweens phase (after the scripts' Update).
//
// - The manager subscribes to the Tweens phase lazily, when the first tween is added;
//   Install() does it explicitly and is safe to call again (it re-subscribes).
//   FrameEvents::Clear() drops that subscription; the next added tween renews it.
// - Each frame, tweens step in creation order: scaled ones by Time::DeltaTime(), unscaled
//   ones by Time::UnscaledDeltaTime(). A tween added in a frame (also from a callback
//   during the Tweens phase) takes its first step in the next frame.
// - Dead and nested tweens are dropped after the frame's steps, in place: the list keeps
//   its storage, so a steady number of tweens costs no allocation per frame.
// - KillAll / KillById act on top-level tweens (a sequence kills its own children) and
//   return how many they killed; they fire the usual callbacks.
// - Reset() drops every tween without running any callback and unsubscribes (tests and a
//   fresh scene).

#include <string_view>

#include "engine/tween/Tween.h"

namespace Engine {

class TweenManager {
public:
    static void Install();
    static void Add(const TweenPtr& tween);
    // One frame's step; the installed handler calls this.
    static void Update();

    static int KillAll(bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    // Live top-level tweens (not nested, not killed), and those of them playing.
    static int Count();
    static int PlayingCount();
    static void Reset();
};

}  // namespace Engine
