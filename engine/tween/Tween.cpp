/*
 * Drives a tween along its timeline: elapsed time becomes a pass and a fraction, which ApplyPass
 * turns into values before the callbacks run. Step feeds in frame time and DriveTo a sequence's
 * time; both go on to PlayForward, which fires callbacks, or to SeekSilent, which does not. Rewind
 * and Goto share SeekSilent, while Complete and Kill(true) go through CompleteInternal. User code
 * can run in the middle of these paths, so BusyScope holds the tween and its closures in place,
 * and a change of _generation tells the running step to stop.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {
// Pass ends and sequence times are matched within this many seconds, so that a sum of
// float frame steps reaches an end on the frame a designer expects.
constexpr double kEpsilon = 1e-5;
}  // namespace

// Keeps the tween alive and its accessors in place while it runs; a tween killed meanwhile
// drops its resources only when the outermost scope ends.
class Tween::BusyScope {
public:
    // weak_from_this gives an empty pointer where shared_from_this would throw if no shared
    // pointer owns the tween.
    explicit BusyScope(Tween& tween) : _keep(tween.weak_from_this().lock()), _tween(tween) {
        ++_tween._busy;
    }
    ~BusyScope() {
        // _keep is released after this body, so ReleaseAll still works on a living tween even when
        // _keep is the last reference.
        if (--_tween._busy == 0 && !_tween._active) _tween.ReleaseAll();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    std::shared_ptr<Tween> _keep;
    Tween& _tween;
};

Tween::Tween(double duration, Ease defaultEase)
    : _duration(std::max(0.0, duration)), _ease(defaultEase) {}

Tween::~Tween() {
    Unlink();
}

// ---- settings ----------------------------------------------------------------------

TweenPtr Tween::SetEase(Ease ease) {
    if (_active) {
        _ease = ease;
        // EasedFraction prefers a custom curve, so one left here would hide the new ease.
        _curve = nullptr;
    }
    return shared_from_this();
}

TweenPtr Tween::SetEase(EaseFunction curve) {
    if (_active) _curve = std::move(curve);
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int count, LoopType type) {
    if (_active) {
        // All negative counts become -1, and 0 becomes 1, so the last pass, _loops - 1, is a valid
        // index whenever the loops are finite.
        _loops = count < 0 ? -1 : std::max(1, count);
        _loopType = type;
    }
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    if (_active) _delay = std::max(0.0, static_cast<double>(seconds));
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool unscaledTime) {
    if (_active) _unscaled = unscaledTime;
    return shared_from_this();
}

TweenPtr Tween::SetLink(Object& object) {
    if (!_active) return shared_from_this();
    // Drops the listener on the previous object first, or that object's destruction would still
    // kill this tween.
    Unlink();
    _linkObject = &object;
    _linkToken = object.GetAliveToken();
    // The listener holds a weak pointer, so the linked object does not keep the tween alive.
    std::weak_ptr<Tween> weak = weak_from_this();
    // Runs at once when the object is already dead, which kills this tween right here.
    const auto id = object.AddDestroyListener([weak] {
        if (auto tween = weak.lock()) tween->Kill(false);
    });
    // If the listener ran at once, Unlink has already cleared the link, and storing the id would
    // leave a stale one behind.
    if (_linkObject != nullptr) _linkListener = id;
    return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    if (_active) _autoKill = autoKill;
    return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
    if (_active) _relative = relative;
    return shared_from_this();
}

TweenPtr Tween::SetId(std::string id) {
    if (_active) _id = std::move(id);
    return shared_from_this();
}

TweenPtr Tween::OnStart(Callback callback) {
    if (_active) _onStart = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnUpdate(Callback callback) {
    if (_active) _onUpdate = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnStepComplete(Callback callback) {
    if (_active) _onStepComplete = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(Callback callback) {
    if (_active) _onComplete = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnKill(Callback callback) {
    if (_active) _onKill = std::move(callback);
    return shared_from_this();
}

// ---- control -----------------------------------------------------------------------

void Tween::Play() {
    if (_active && !_nested) _playing = true;
}

void Tween::Pause() {
    if (!_active || _nested) return;
    _playing = false;
    // Makes a step that is waiting on the calling callback return before it fires anything more.
    ++_generation;
}

void Tween::Kill(bool complete) {
    if (!_active) return;
    BusyScope busy(*this);
    if (complete && !_complete) {
        // Auto-kill is held back because the kill follows below; the second _active test covers a
        // callback that killed the tween meanwhile.
        CompleteInternal(false);
        if (!_active) return;
    }
    KillInternal();
}

void Tween::Complete() {
    if (!_active || _nested || _complete) return;
    CompleteInternal(true);
}

void Tween::Rewind() {
    if (!_active || _nested) return;
    BusyScope busy(*this);
    ++_generation;
    // A tween that has not started is not sought, since that would run Startup and read the
    // from-values too early. _startFired stays as it is, so OnStart does not fire twice.
    if (_started) SeekSilent(0.0, false);
    _pass = 0;
    _position = 0.0;
    _delayElapsed = 0.0;
    _complete = false;
    _playing = false;
}

void Tween::Restart() {
    if (!_active || _nested) return;
    BusyScope busy(*this);
    Rewind();
    if (_active) _playing = true;
}

void Tween::Goto(float time, bool andPlay) {
    if (!_active || _nested) return;
    BusyScope busy(*this);
    ++_generation;
    _delayElapsed = _delay;
    const double target = std::max(0.0, static_cast<double>(time));
    if (target >= FullDurationD() - kEpsilon) {
        if (!_complete) CompleteInternal(true);
        return;
    }
    SeekSilent(target, true);
    _complete = false;
    _playing = andPlay;
}

float Tween::FullDuration() const {
    return static_cast<float>(FullDurationD());
}

double Tween::FullDurationD() const {
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return _duration * _loops;
}

// ---- helpers for subclasses --------------------------------------------------------

double Tween::EasedFraction(std::int64_t pass, double fraction) const {
    double t = std::clamp(fraction, 0.0, 1.0);
    // Mirrors time before easing, so a backward pass retraces the forward curve: a fraction of
    // 0.25 in pass 1 is evaluated at 0.75.
    if (IsBackwardPass(pass)) t = 1.0 - t;
    if (_curve) return _curve(static_cast<float>(t));
    if (_ease == Ease::Linear) return t;
    return EvaluateEase(_ease, static_cast<float>(t));
}

bool Tween::IsBackwardPass(std::int64_t pass) const {
    return _loopType == LoopType::Yoyo && pass % 2 == 1;
}

void Tween::Fire(const Callback& callback) {
    if (!callback || _silenced) return;
    BusyScope busy(*this);
    // A copy, so that a callback replacing itself does not destroy the running closure.
    Callback run = callback;
    run();
}

// ---- the timeline ------------------------------------------------------------------

void Tween::Step(double dt) {
    if (!_active || _nested || !_playing || _complete) return;
    BusyScope busy(*this);
    if (_linkObject != nullptr && !_linkToken.IsAlive()) {
        KillInternal();
        return;
    }
    if (_delayElapsed < _delay) {
        _delayElapsed += dt;
        if (_delayElapsed < _delay - kEpsilon) return;
        // Only the time beyond the delay is played: with a delay of 0.5 s, 0.49 s elapsed and a dt
        // of 0.02 s, 0.01 s is left.
        dt = std::max(0.0, _delayElapsed - _delay);
        _delayElapsed = _delay;
    }
    PlayForward(_position + dt);
}

void Tween::DriveTo(double target, bool fire, bool backward) {
    if (!_active) return;
    BusyScope busy(*this);
    target = std::clamp(target, 0.0, FullDurationD());
    if (backward) {
        if (!_started) return;
        // A zero-length tween sits at 0 both complete and rewound; only the flag moves.
        if (target >= _position && !(_complete && _duration <= 0.0)) return;
        SeekSilent(target, false);
        return;
    }
    if (_complete) return;
    // Skips a repeated time, except for a zero-length tween, whose position stays 0 and which must
    // still be able to complete.
    if (_started && target == _position && _duration > 0.0) return;
    if (fire) {
        PlayForward(target);
    } else {
        SeekSilent(target, true);
    }
}

void Tween::PlayForward(double target) {
    // Compared after each call that can run user code; a difference means a control call has
    // changed the state, and the rest of this step no longer applies.
    const auto generation = _generation;
    if (!_started) {
        _started = true;
        Startup();
    }
    if (!_startFired) {
        _startFired = true;
        Fire(_onStart);
        if (generation != _generation) return;
    }

    std::int64_t endedPasses = 0;
    bool finished = false;
    // Without a length there are no passes to walk or divide by, so the end values are set once
    // and count as one pass.
    if (_duration <= 0.0) {
        _position = 0.0;
        ApplyPass(0, 1.0, true);
        if (generation != _generation) return;
        endedPasses = 1;
        finished = true;
    } else {
        target = std::min(target, FullDurationD());
        // Walks pass by pass. With 1 s passes and 3 loops, going from 0.8 to 2.3 ends passes 0 and
        // 1, then applies pass 2 at 0.3; OnUpdate then fires once and OnStepComplete twice.
        while (true) {
            const double passStart = static_cast<double>(_pass) * _duration;
            const double passEnd = passStart + _duration;
            const bool last = IsLastPass(_pass);
            if (_position >= passEnd - kEpsilon) {
                // Sitting at the end of a pass that was already counted.
                if (last || target <= passEnd + kEpsilon) break;
                // The pass advances only once time goes beyond its end, so a step landing on the
                // boundary keeps showing the end values.
                ++_pass;
                BeginPass(_pass);
                if (generation != _generation) return;
                continue;
            }
            if (target < passEnd - kEpsilon) {
                _position = target;
                ApplyPass(_pass, (target - passStart) / _duration, true);
                if (generation != _generation) return;
                break;
            }
            // Snaps to the exact end, so a target a few microseconds short leaves no drift for the
            // next pass.
            _position = passEnd;
            ApplyPass(_pass, 1.0, true);
            if (generation != _generation) return;
            ++endedPasses;
            if (last) {
                finished = true;
                break;
            }
        }
    }
    // Set before the callbacks, so a Kill(true) made from one of them does not complete the tween
    // again.
    if (finished) _complete = true;

    Fire(_onUpdate);
    if (generation != _generation) return;
    for (std::int64_t i = 0; i < endedPasses; ++i) {
        Fire(_onStepComplete);
        if (generation != _generation) return;
    }
    if (!finished) return;
    Fire(_onComplete);
    if (generation != _generation) return;
    // A nested tween stays alive after its end, so DriveTo can still move it backwards.
    if (_autoKill && !_nested) KillInternal();
}

// Leaves _startFired alone, so a later forward step can still fire OnStart. preferEnd settles
// which pass owns a boundary: with 1 s passes and 3 loops, 2.0 is the end of pass 1 when true and
// the start of pass 2 when false.
void Tween::SeekSilent(double target, bool preferEnd) {
    if (!_started) {
        _started = true;
        Startup();
    }
    const double full = FullDurationD();
    target = std::clamp(target, 0.0, full);
    if (_duration <= 0.0) {
        _pass = 0;
        _position = 0.0;
        _complete = preferEnd;
        ApplyPass(0, preferEnd ? 1.0 : 0.0, false);
        return;
    }
    std::int64_t pass = 0;
    double fraction = 0.0;
    // At the full time the division below would give a pass past the last one, such as pass 3 of 3
    // loops, so the end is handled apart.
    if (_loops >= 0 && target >= full - kEpsilon) {
        pass = _loops - 1;
        fraction = 1.0;
        target = full;
    } else {
        pass = static_cast<std::int64_t>(std::floor(target / _duration));
        double local = std::max(0.0, target - static_cast<double>(pass) * _duration);
        if (preferEnd && pass > 0 && local < kEpsilon) {
            --pass;
            local = _duration;
        }
        fraction = std::min(1.0, local / _duration);
    }
    _pass = pass;
    _position = target;
    _complete = _loops >= 0 && target >= full;
    ApplyPass(pass, fraction, false);
}

void Tween::CompleteInternal(bool allowAutoKill) {
    BusyScope busy(*this);
    // Raising the count first stops any step already running; the new value then guards the calls
    // made here.
    const auto generation = ++_generation;
    _delayElapsed = _delay;
    if (!_started) {
        _started = true;
        Startup();
    }
    if (!_startFired) {
        _startFired = true;
        Fire(_onStart);
        if (generation != _generation) return;
    }
    // The rest of the current pass plays in one go, so a sequence fires what it still
    // owes in time order; further passes are jumped over silently.
    ApplyPass(_pass, 1.0, true);
    if (generation != _generation) return;
    if (_loops >= 0) {
        if (_pass != _loops - 1) {
            _pass = _loops - 1;
            // The last pass decides the final values: with 4 yoyo passes, pass 3 runs backward and
            // ends at the start of the curve.
            ApplyPass(_pass, 1.0, false);
            if (generation != _generation) return;
        }
        _position = FullDurationD();
    } else {
        _position = static_cast<double>(_pass + 1) * _duration;
    }
    _complete = true;
    Fire(_onComplete);
    if (generation != _generation) return;
    if (allowAutoKill && _autoKill && !_nested) KillInternal();
}

void Tween::KillInternal() {
    if (!_active) return;
    BusyScope busy(*this);
    // Marked dead before the hooks run, so control calls made from them return at once. The scope
    // above delays ReleaseAll until OnKill has run.
    _active = false;
    _playing = false;
    ++_generation;
    Unlink();
    OnKilled();
    Fire(_onKill);
}

void Tween::KillSilently() {
    _silenced = true;
    KillInternal();
}

void Tween::Unlink() {
    // The token is tested before the pointer is used, since the object may already be gone.
    if (_linkObject != nullptr && _linkToken.IsAlive()) {
        _linkObject->RemoveDestroyListener(_linkListener);
    }
    _linkObject = nullptr;
    _linkToken = AliveToken();
    _linkListener = 0;
}

void Tween::ReleaseAll() {
    if (_released) return;
    _released = true;
    // Clearing a closure may drop the last outside handle to this tween; the _keep of the closing
    // scope holds it until Release returns.
    _onStart = _onUpdate = _onStepComplete = _onComplete = _onKill = nullptr;
    _curve = nullptr;
    Release();
}

}  // namespace Engine
