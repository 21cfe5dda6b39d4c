#pragma once
// Tween: the timeline every animation shares (value tweens, special tweens, sequences).
//
// Handles are shared pointers. Once a tween is killed (or completed with auto-kill), every
// call on its handle is safe and does nothing; queries keep answering.
//
// Timing
// - A tween plays from creation; its first step happens in the next Tweens phase
//   (created in frame k, first delta applied in frame k+1). The delay runs first; time
//   left over from the frame that ends the delay is played at once.
// - From-values are read at the first step (after the delay), not at creation.
// - Positions are in seconds; a pass ends when the time is within 10 microseconds of its
//   end, so n steps of 1/60 s reach n/60 exactly. A zero-duration tween completes on its
//   first step, whatever its loops.
//
// The default ease is OutQuad; sequences, delayed calls, punches and shakes start on
// Linear (their shape is in the timeline itself).
//
// Callbacks (each setter replaces the previous one)
// - OnStart: once, before the first step sets values, or before OnComplete when
//   Complete()/Kill(true) jumps there first. Goto and Rewind never fire it.
// - In one step: values are set, then OnUpdate, then OnStepComplete once per pass that
//   ended, then OnComplete when the last pass ended. OnKill fires last when the tween dies
//   (auto-kill after completion, Kill, its link object destroyed, its sequence killed).
// - Callbacks may kill, complete, rewind or create tweens, including this one: a control
//   call made from a callback ends the current step at once.
// - A dead tween drops its callbacks and accessors, so a callback that captures its own
//   handle does not leak once the tween is killed.
//
// Control
// - Kill(false): dies where it is. Kill(true): jumps to the end (OnComplete if not yet
//   complete), then dies. Complete(): jumps to the end, fires OnComplete, then dies if
//   auto-kill is on (the default); an infinitely looping tween ends its current pass.
// - Rewind(): back to the start values (if the tween ever set values), paused, delay
//   re-armed. Restart(): the same, playing. Goto(t): seeks to t seconds (delay skipped,
//   loops included) firing nothing, paused unless `andPlay`; reaching the end is
//   Complete().
// - A tween nested in a sequence is driven by it: Play, Pause, Complete, Rewind, Restart
//   and Goto do nothing on it; Kill still works and the sequence then skips it.
// - SetLink(object): the tween is killed, without completion, when the object is
//   destroyed, and never calls its setter afterwards.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace Engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings. Best made before the first step; a nested tween's delay, duration and
    // loops are read when it is added to its sequence.
    TweenPtr SetEase(Ease ease);
    TweenPtr SetEase(EaseFunction curve);
    // count < 0 loops forever; 0 counts as 1.
    TweenPtr SetLoops(int count, LoopType type = LoopType::Restart);
    TweenPtr SetDelay(float seconds);
    // true: runs on Time::UnscaledDeltaTime (ignores TimeScale). Ignored when nested.
    TweenPtr SetUpdate(bool unscaledTime);
    TweenPtr SetLink(Object& object);
    TweenPtr SetAutoKill(bool autoKill);
    // The end value is an offset from the from-value (value, jump and path tweens).
    TweenPtr SetRelative(bool relative = true);
    TweenPtr SetId(std::string id);

    TweenPtr OnStart(Callback callback);
    TweenPtr OnUpdate(Callback callback);
    TweenPtr OnStepComplete(Callback callback);
    TweenPtr OnComplete(Callback callback);
    TweenPtr OnKill(Callback callback);

    void Play();
    void Pause();
    void Kill(bool complete = false);
    void Complete();
    void Rewind();
    void Restart();
    void Goto(float time, bool andPlay = false);

    bool IsActive() const { return _active; }
    // Updated on its own, not paused and not complete (a nested tween answers false).
    bool IsPlaying() const { return _active && _playing && !_complete && !_nested; }
    bool IsComplete() const { return _complete; }
    bool IsNested() const { return _nested; }
    // Seconds played, loops included, delay excluded.
    float Elapsed() const { return static_cast<float>(_position); }
    // One pass.
    float Duration() const { return static_cast<float>(_duration); }
    // All passes, delay excluded; infinity when looping forever.
    float FullDuration() const;
    float Delay() const { return static_cast<float>(_delay); }
    int Loops() const { return _loops; }
    const std::string& Id() const { return _id; }

protected:
    explicit Tween(double duration, Ease defaultEase = Ease::OutQuad);

    // Reads the from-values; runs once, at the first step or seek.
    virtual void Startup() {}
    // Sets the values for `fraction` (0..1, linear time within the pass, not yet
    // mirrored for yoyo passes) of pass `pass`. `fire` is false for silent seeks.
    virtual void ApplyPass(std::int64_t pass, double fraction, bool fire) = 0;
    // A step enters pass `pass` (> 0) from the end of the previous one.
    virtual void BeginPass(std::int64_t pass) { (void)pass; }
    // The tween is being killed (after it is marked dead, before OnKill).
    virtual void OnKilled() {}
    // Drops accessors and owned state once the tween is dead and no longer running.
    virtual void Release() {}

    // The eased value fraction for a pass: mirrored on yoyo passes, custom curve if set.
    // Exact (double) for Linear, so a long linear sequence keeps microsecond times.
    double EasedFraction(std::int64_t pass, double fraction) const;
    bool IsBackwardPass(std::int64_t pass) const;
    bool Relative() const { return _relative; }
    LoopType GetLoopType() const { return _loopType; }
    std::int64_t CurrentPass() const { return _pass; }
    std::uint64_t Generation() const { return _generation; }
    bool HasStarted() const { return _started; }
    void SetDurationInternal(double duration) { _duration = duration; }
    // Runs a callback; the tween stays alive and its resources stay put while it runs.
    void Fire(const Callback& callback);

private:
    friend class TweenManager;
    friend class Sequence;
    class BusyScope;

    // A frame's step for a top-level tween (manager).
    void Step(double dt);
    // Moves a nested tween to `target` seconds of its own timeline (sequence). Moving
    // backwards is always silent and leaves a never-started tween untouched.
    void DriveTo(double target, bool fire, bool backward);
    void PlayForward(double target);
    void SeekSilent(double target, bool preferEnd);
    void CompleteInternal(bool allowAutoKill);
    void KillInternal();
    // Kills without running any callback (children of a sequence included).
    void KillSilently();
    void Unlink();
    void ReleaseAll();
    double FullDurationD() const;
    bool IsLastPass(std::int64_t pass) const { return _loops >= 0 && pass >= _loops - 1; }

    std::string _id;
    double _duration = 0.0;
    double _delay = 0.0;
    double _delayElapsed = 0.0;
    double _position = 0.0;  // seconds into the full timeline
    std::int64_t _pass = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    EaseFunction _curve;
    bool _active = true;
    bool _playing = true;
    bool _complete = false;
    bool _started = false;
    bool _startFired = false;
    bool _nested = false;
    bool _autoKill = true;
    bool _unscaled = false;
    bool _relative = false;
    bool _released = false;
    bool _silenced = false;
    int _busy = 0;
    std::uint64_t _generation = 0;
    long long _createdFrame = -1;
    Tween* _parent = nullptr;

    Object* _linkObject = nullptr;
    AliveToken _linkToken;
    Object::ListenerId _linkListener = 0;

    Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;
};

}  // namespace Engine
