/*
 * Keeps a list of items sorted by start time and plays it by moving a playhead over it. The
 * building methods turn tweens and callbacks into items, while intervals just lengthen or shift
 * the timeline. In play, ApplyPass turns the pass fraction into a timeline time, Drive splits the
 * way there into stops, and DriveStop sets the children and fires callbacks at each stop.
 * Callbacks can kill or rewind the sequence from inside these calls, so the generation number is
 * compared after each call that may run one, and the work stops if it changed.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace Engine {

namespace {
constexpr double kEpsilon = 1e-5;  // the same tolerance as Tween's pass ends
}

// Starts with no length; Place, Shift and AppendInterval extend the duration as things are added.
Sequence::Sequence() : TypedTween(0.0, Ease::Linear) {}

// ---- building ----------------------------------------------------------------------

bool Sequence::CanAdd() {
    // A sequence that is no longer active ignores additions quietly, while one that is playing
    // throws, because its item list must not change under the playhead.
    if (!IsActive()) return false;
    if (HasStarted()) {
        throw std::logic_error("Sequence: cannot add to a sequence that has already started");
    }
    return true;
}

// Validates a tween for nesting and takes it over; returns its length (delay included).
double Sequence::Adopt(const TweenPtr& tween) {
    if (!tween) throw std::invalid_argument("Sequence: cannot add a null tween");
    // An endless tween counts as its delay alone here; if it is still active it is rejected
    // further down.
    const double length = tween->_delay + (tween->_loops < 0 ? 0.0 : tween->FullDurationD());
    // A dead tween is not taken over, but its length is still returned so that the caller can
    // reserve empty time.
    if (!tween->IsActive()) return length;
    // Walks up through the enclosing sequences, so adding A to B is refused when B already sits
    // somewhere inside A.
    for (Tween* p = this; p != nullptr; p = p->_parent) {
        if (p == tween.get()) throw std::logic_error("Sequence: a sequence cannot contain itself");
    }
    if (tween->_nested) throw std::logic_error("Sequence: the tween is already in a sequence");
    if (tween->_started) throw std::logic_error("Sequence: the tween has already started");
    if (tween->_loops < 0) throw std::logic_error("Sequence: a nested tween cannot loop forever");
    // Ownership is recorded after all the checks, so a throw leaves both the tween and the
    // sequence as they were.
    tween->_nested = true;
    tween->_parent = this;
    return length;
}

void Sequence::Place(Item item) {
    // An item inside the present range leaves the duration alone; one that ends later extends it.
    // The slot is read before the item is moved into the list.
    SetDurationInternal(std::max(_duration, item.start + item.length));
    auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                               [](double start, const Item& other) { return start < other.start; });
    _lastSlot = item.slot;
    _items.insert(at, std::move(item));
}

void Sequence::Shift(double seconds) {
    // Adding the same amount to every item keeps the list sorted.
    for (Item& item : _items) {
        item.slot += seconds;
        item.start += seconds;
    }
    _lastSlot += seconds;
    SetDurationInternal(_duration + seconds);
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
    // With a duration of 2, a tween of length 1 with delay 0.5 gets slot 2 and start 2.5, and the
    // duration becomes 3.5.
    return InsertAt(_duration, tween);
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
    // Uses the slot and not the start, so the delay of the previous tween does not carry over to
    // the joined one.
    return InsertAt(_lastSlot, tween);
}

SequencePtr Sequence::Insert(float time, const TweenPtr& tween) {
    return InsertAt(std::max(0.0, static_cast<double>(time)), tween);
}

SequencePtr Sequence::InsertAt(double slot, const TweenPtr& tween) {
    auto self = std::static_pointer_cast<Sequence>(shared_from_this());
    if (!CanAdd()) return self;
    const bool alive = tween && tween->IsActive();
    const double length = Adopt(tween);
    Item item;
    item.slot = slot;
    if (alive) {
        item.start = slot + tween->_delay;
        item.length = length - tween->_delay;
        item.tween = tween;
    } else {
        item.start = slot;
        item.length = length;  // kept as empty time
    }
    Place(std::move(item));
    return self;
}

SequencePtr Sequence::Prepend(const TweenPtr& tween) {
    auto self = std::static_pointer_cast<Sequence>(shared_from_this());
    if (!CanAdd()) return self;
    const bool alive = tween && tween->IsActive();
    const double length = Adopt(tween);
    // Shifts before inserting, so the new item is not moved itself. Everything else then starts at
    // or after the new tween's length, which makes the front the right place, and ahead of older
    // items even when that length is 0.
    Shift(length);
    Item item;
    if (alive) {
        item.start = tween->_delay;
        item.length = length - tween->_delay;
        item.tween = tween;
    } else {
        item.length = length;
    }
    _lastSlot = 0.0;
    _items.insert(_items.begin(), std::move(item));
    return self;
}

SequencePtr Sequence::AppendCallback(Callback callback) {
    auto self = std::static_pointer_cast<Sequence>(shared_from_this());
    if (!CanAdd()) return self;
    Item item;
    item.slot = item.start = _duration;
    item.callback = std::move(callback);
    Place(std::move(item));
    return self;
}

SequencePtr Sequence::InsertCallback(float time, Callback callback) {
    auto self = std::static_pointer_cast<Sequence>(shared_from_this());
    if (!CanAdd()) return self;
    Item item;
    item.slot = item.start = std::max(0.0, static_cast<double>(time));
    item.callback = std::move(callback);
    Place(std::move(item));
    return self;
}

SequencePtr Sequence::AppendInterval(float seconds) {
    auto self = std::static_pointer_cast<Sequence>(shared_from_this());
    if (!CanAdd()) return self;
    // No item is stored for the gap, but a following Join lines up with its beginning.
    _lastSlot = _duration;
    SetDurationInternal(_duration + std::max(0.0, static_cast<double>(seconds)));
    return self;
}

SequencePtr Sequence::PrependInterval(float seconds) {
    auto self = std::static_pointer_cast<Sequence>(shared_from_this());
    if (!CanAdd()) return self;
    // _lastSlot moves along with the items, so a later Join still lines up with the last thing
    // added before this call.
    Shift(std::max(0.0, static_cast<double>(seconds)));
    return self;
}

// ---- playing -----------------------------------------------------------------------

void Sequence::ApplyPass(std::int64_t pass, double fraction, bool fire) {
    const auto generation = Generation();
    double target = 0.0;
    if (_duration > 0.0) {
        target = std::clamp(EasedFraction(pass, fraction) * _duration, 0.0, _duration);
    }
    Drive(_time, target, fire);
    if (generation != Generation()) return;
    // A silent move skips the callbacks it crosses, so their flags are worked out again from the
    // new time.
    if (!fire) MarkPassed(pass, target);
}

void Sequence::BeginPass(std::int64_t /*pass*/) {
    for (Item& item : _items) item.fired = false;
    // Restart (and Incremental) passes begin from the start values again; a yoyo pass
    // simply turns round where the last one ended.
    if (GetLoopType() != LoopType::Yoyo) Drive(_time, 0.0, false);
}

bool Sequence::IsDue(const Item& item, double time, bool backwardPass) const {
    // The tolerance points in the direction of play, so a callback lying exactly on the step's
    // time is due now and not one step later.
    return backwardPass ? item.start >= time - kEpsilon : item.start <= time + kEpsilon;
}

void Sequence::MarkPassed(std::int64_t pass, double time) {
    const bool backwardPass = IsBackwardPass(pass);
    for (Item& item : _items) {
        // Here the tolerance works the other way: after a silent forward seek to 2, a callback at
        // 1 counts as fired but one at 2 is still pending.
        item.fired = backwardPass ? item.start > time + kEpsilon : item.start < time - kEpsilon;
    }
}

// Moves the playhead from `from` to `to`, stopping at every item start and end in between
// so that everything that happens in one step happens in time order.
void Sequence::Drive(double from, double to, bool fire) {
    const bool backward = to < from;
    // Both ends are left out of the search: `from` has already been applied and `to` is always
    // added as the last stop. Going from 0 to 3 over a tween at 0..1, a callback at 1 and a tween
    // at 1..2.5 gives the stops 1, 2.5 and 3.
    const double lo = std::min(from, to) + kEpsilon;
    const double hi = std::max(from, to) - kEpsilon;
    auto inside = [&](double time) { return time > lo && time < hi; };
    bool anyInside = false;
    for (const Item& item : _items) {
        anyInside =
            anyInside || inside(item.start) || (item.tween && inside(item.start + item.length));
    }
    // Most direct case: with nothing to cross, one stop is enough and no list is allocated.
    if (!anyInside) {
        DriveStop(to, backward, fire);
        return;
    }
    // Local, not a member: a callback may re-enter Drive (through Complete, say).
    std::vector<double> stops;
    for (const Item& item : _items) {
        if (inside(item.start)) stops.push_back(item.start);
        if (item.tween && inside(item.start + item.length)) {
            stops.push_back(item.start + item.length);
        }
    }
    if (backward) {
        std::sort(stops.begin(), stops.end(), std::greater<>());
    } else {
        std::sort(stops.begin(), stops.end());
    }
    stops.erase(std::unique(stops.begin(), stops.end(),
                            [](double a, double b) { return std::abs(a - b) <= kEpsilon; }),
                stops.end());
    stops.push_back(to);
    for (const double time : stops) {
        if (!DriveStop(time, backward, fire)) return;
    }
}

// Sets everything for timeline time `time`; false when a callback interrupted the
// sequence (killed, completed, rewound, paused...).
bool Sequence::DriveStop(double time, bool backward, bool fire) {
    const auto generation = Generation();
    const bool backwardPass = IsBackwardPass(CurrentPass());
    _time = time;
    const std::size_t count = _items.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Moving backwards visits later items first, so when several tweens drive the same value
        // the earliest one writes last and its start value remains.
        Item& item = _items[backward ? count - 1 - k : k];
        // The list is sorted, so nothing further on has begun. On a backward pass the loop must go
        // on, because there the due callbacks are those at or after the current time.
        if (!backward && !backwardPass && item.start > time + kEpsilon) break;
        if (item.tween) {
            if (!item.tween->IsActive()) continue;
            if (!backward && time < item.start - kEpsilon) continue;
            // The child gets time on its own clock with the delay already taken off: timeline time
            // 3 and start 2.5 give 0.5.
            item.tween->DriveTo(time - item.start, fire, backward);
            if (generation != Generation()) return false;
        } else if (item.callback && fire && !item.fired && IsDue(item, time, backwardPass)) {
            // Set before the call, so a callback that re-enters Drive does not fire itself again.
            item.fired = true;
            Fire(item.callback);
            if (generation != Generation()) return false;
        }
    }
    return true;
}

void Sequence::OnKilled() {
    for (Item& item : _items) {
        if (!item.tween) continue;
        // Children are ended the same way as the sequence, so a silent kill stays silent all the
        // way down.
        if (_silenced) {
            item.tween->KillSilently();
        } else {
            item.tween->KillInternal();
        }
    }
}

void Sequence::Release() {
    for (Item& item : _items) {
        // Others may still hold a child after the sequence has gone, so its raw parent pointer
        // must not be left behind.
        if (item.tween) item.tween->_parent = nullptr;
    }
    _items.clear();
}

}  // namespace Engine
