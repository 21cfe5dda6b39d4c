/*
 * Steps the registered tweens once per frame and kills them in bulk, all through one
 * function-local static state. Adding a tween subscribes the frame handler if needed and stamps
 * the tween with the current frame; the update pass then steps the list by index, and the
 * outermost pass prunes it. Bulk kills walk a copy of the list, because kill callbacks can change
 * it.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/FrameEvents.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

struct State {
    std::vector<TweenPtr> tweens;
    FrameEvents::Handle handle = 0;
    int updating = 0;
};

State& GetState() {
    static State state;
    return state;
}

// Top-level tweens present now; kills may add or drop entries while this runs.
template <class Fn>
int ForEachLive(Fn&& fn) {
    auto& s = GetState();
    std::vector<TweenPtr> snapshot;
    for (const auto& t : s.tweens) {
        if (t->IsActive() && !t->IsNested()) snapshot.push_back(t);
    }
    int n = 0;
    for (const auto& t : snapshot) n += fn(*t) ? 1 : 0;
    return n;
}

}  // namespace

void TweenManager::Install() {
    auto& s = GetState();
    // Dropping the old handle first keeps a repeated install from stepping the tweens twice a
    // frame.
    FrameEvents::Unsubscribe(s.handle);
    s.handle = FrameEvents::Subscribe(FramePhase::Tweens, [] { TweenManager::Update(); });
}

void TweenManager::Add(const TweenPtr& tween) {
    if (!tween) return;
    auto& s = GetState();
    if (!FrameEvents::IsSubscribed(s.handle)) Install();
    tween->_createdFrame = Time::FrameCount();
    s.tweens.push_back(tween);
}

void TweenManager::Update() {
    auto& s = GetState();
    const long long frame = Time::FrameCount();
    const double scaled = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    ++s.updating;
    // Index, not iterators: callbacks may add tweens (and grow the vector) meanwhile.
    const std::size_t count = s.tweens.size();
    // The count taken up front leaves out tweens added by callbacks; the size check ends the loop
    // if a callback runs Reset, which empties the list.
    for (std::size_t i = 0; i < count && i < s.tweens.size(); ++i) {
        // This copy keeps the tween alive if its own callback empties the list.
        TweenPtr tween = s.tweens[i];
        if (tween->_createdFrame == frame) continue;
        tween->Step(tween->_unscaled ? unscaled : scaled);
    }
    // An Update called from a callback must not erase entries the outer loop still indexes, so
    // pruning waits for depth 0.
    if (--s.updating == 0) {
        std::erase_if(s.tweens, [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); });
    }
}

int TweenManager::KillAll(bool complete) {
    return ForEachLive([complete](Tween& t) {
        // The callback of an earlier kill may have ended this tween already; it is then not
        // counted.
        if (!t.IsActive()) return false;
        t.Kill(complete);
        return true;
    });
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return ForEachLive([id, complete](Tween& t) {
        if (!t.IsActive() || t.Id() != id) return false;
        t.Kill(complete);
        return true;
    });
}

int TweenManager::Count() {
    const auto& tweens = GetState().tweens;
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [](const TweenPtr& t) {
        return t->IsActive() && !t->IsNested();
    }));
}

int TweenManager::PlayingCount() {
    const auto& tweens = GetState().tweens;
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(),
                                          [](const TweenPtr& t) { return t->IsPlaying(); }));
}

void TweenManager::Reset() {
    auto& s = GetState();
    std::vector<TweenPtr> all;
    all.swap(s.tweens);
    for (const auto& t : all) t->KillSilently();
    FrameEvents::Unsubscribe(s.handle);
    s.handle = 0;
}

}  // namespace Engine
