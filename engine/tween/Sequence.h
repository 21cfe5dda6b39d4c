#pragma once
// Sequence: a timeline of tweens, callbacks and intervals played as one tween.
//
// Building (only before the sequence's first step; adding later is a programming error
// and throws std::logic_error, as does adding a null, nested, started or forever-looping
// tween, or the sequence to itself):
// - Append puts a tween at the end; Join puts it at the start of the last thing added
//   (tween, callback or interval); Insert at a time; Prepend shifts everything right by
//   the tween's length and puts it at 0. A tween's delay shifts it inside its slot.
// - AppendInterval / PrependInterval add empty time at the end / the start.
// - Adding a dead tween keeps its slot as empty time.
//
// Playing:
// - A nested tween belongs to the sequence: it is no longer updated on its own, reads its
//   from-values when the sequence first reaches it (so appended moves chain), and its own
//   callbacks fire as the sequence plays it forwards.
// - Inserted callbacks fire exactly once per pass, when the playhead crosses their time,
//   in time order even when one big step crosses several (children's callbacks and
//   inserted ones interleave by time). On a yoyo pass played backwards they fire again as
//   the playhead crosses them backwards; children are set, their callbacks stay silent.
// - Loops, the ease (Linear by default) and the delay apply to the whole timeline;
//   Incremental loops behave as Restart.
// - Kill kills the children first (each fires OnKill), then the sequence. Complete plays
//   the rest of the current pass in one step (so every pending callback fires, in order)
//   and leaves every child at its end. Rewind sets every child that has started back to
//   its start values. Goto seeks silently; callbacks before the new time count as fired.
// - An empty sequence (or one made only of callbacks at time 0) completes on its first
//   step, so callers may wait on it unconditionally.

#include <memory>
#include <vector>

#include "engine/tween/TypedTween.h"

namespace Engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

class Sequence : public TypedTween<Sequence> {
public:
    Sequence();

    SequencePtr Append(const TweenPtr& tween);
    SequencePtr Join(const TweenPtr& tween);
    SequencePtr Insert(float time, const TweenPtr& tween);
    SequencePtr Prepend(const TweenPtr& tween);
    SequencePtr AppendCallback(Callback callback);
    SequencePtr InsertCallback(float time, Callback callback);
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);

protected:
    void ApplyPass(std::int64_t pass, double fraction, bool fire) override;
    void BeginPass(std::int64_t pass) override;
    void OnKilled() override;
    void Release() override;

private:
    struct Item {
        double slot = 0.0;    // where it was placed (Join aligns to this)
        double start = 0.0;   // where it begins to act: slot plus the tween's delay
        double length = 0.0;  // the tween's full duration; 0 for callbacks
        TweenPtr tween;
        Callback callback;
        bool fired = false;
    };

    bool CanAdd();
    double Adopt(const TweenPtr& tween);
    SequencePtr InsertAt(double slot, const TweenPtr& tween);
    void Place(Item item);
    void Shift(double seconds);
    void Drive(double from, double to, bool fire);
    bool DriveStop(double time, bool backward, bool fire);
    bool IsDue(const Item& item, double time, bool backwardPass) const;
    void MarkPassed(std::int64_t pass, double time);

    std::vector<Item> _items;  // sorted by start; equal starts keep insertion order
    double _lastSlot = 0.0;
    double _time = 0.0;  // timeline time last applied to the children
};

}  // namespace Engine
