/*
 * Contact events wait in one queue, and TakeFrame consumes them up to the first press edge, so the
 * rest carry over to later frames. The phase left by the previous frame decides which of two
 * readers runs: one looks for the end of a press, the other for its start.
 */
#include "engine/input/PointerTracker.h"

namespace Engine {

void PointerTracker::Down(glm::vec2 position, std::int64_t fingerId) {
    _pending.push_back({Kind::Down, position, fingerId});
}

void PointerTracker::Move(glm::vec2 position) {
    _pending.push_back({Kind::Move, position, 0});
}

void PointerTracker::Up(glm::vec2 position) {
    _pending.push_back({Kind::Up, position, 0});
}

void PointerTracker::Cancel() {
    _pending.push_back({Kind::Cancel, _state.position, 0});
}

const PointerState& PointerTracker::TakeFrame(float time) {
    if (_state.IsPressed()) {
        TakePressed();
    } else {
        TakeReleased(time);
    }
    return _state;
}

void PointerTracker::TakePressed() {
    const glm::vec2 previous = _state.position;
    glm::vec2 position = previous;
    PointerPhase edge = PointerPhase::None;
    // Stops after one edge. With Down at x 10, Move to 14 and Up at 14 queued, the first frame is
    // Began at 10 and the second Ended at 14 with delta 4.
    while (!_pending.empty() && edge == PointerPhase::None) {
        const Contact c = _pending.front();
        _pending.pop_front();
        switch (c.kind) {
            case Kind::Down:
            case Kind::Move: position = c.position; break;
            case Kind::Up:
                position = c.position;
                edge = PointerPhase::Ended;
                break;
            case Kind::Cancel: edge = PointerPhase::Canceled; break;
        }
    }
    if (edge == PointerPhase::None) {
        edge = position != previous ? PointerPhase::Moved : PointerPhase::Stationary;
    }
    _state.phase = edge;
    _state.position = position;
    _state.delta = position - previous;
}

void PointerTracker::TakeReleased(float time) {
    // Set first, so an Ended or Canceled frame decays to None unless a Down is found below, which
    // gives Began with no None frame between.
    _state.phase = PointerPhase::None;
    _state.delta = glm::vec2(0.0f);
    while (!_pending.empty()) {
        const Contact c = _pending.front();
        _pending.pop_front();
        if (c.kind == Kind::Cancel) continue;
        _state.position = c.position;
        if (c.kind == Kind::Down) {
            _state.phase = PointerPhase::Began;
            _state.fingerId = c.fingerId;
            _state.pressTime = time;
            return;
        }
    }
}

void PointerTracker::Reset() {
    _pending.clear();
    _state.phase = PointerPhase::None;
    _state.delta = glm::vec2(0.0f);
}

}  // namespace Engine
