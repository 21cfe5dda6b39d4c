#pragma once
// PointerTracker: turns the contact events a device reports between two frames into
// the one PointerState per frame the game reads. Every adapter feeds one.
//
// Contract, per TakeFrame:
// - At most one press edge is consumed per frame: a Down makes this frame Began and
//   leaves later events for the next frame; an Up (or Cancel) makes it Ended (or
//   Canceled) likewise. So a press and release between two frames still yields Began,
//   then Ended on the next frame, and quick taps queue up rather than get lost.
// - Moves while pressed are coalesced: the frame is Moved when the position changed,
//   Stationary otherwise. Moves while released only update the hover position.
// - A Down while already pressed is taken as a move of the same contact (a lost
//   release); an Up or Cancel while released is ignored.

#include <cstdint>
#include <deque>

#include <glm/vec2.hpp>

#include "engine/input/PointerState.h"

namespace Engine {

class PointerTracker {
public:
    // Positions are in screen pixels, y up.
    void Down(glm::vec2 position, std::int64_t fingerId);
    void Move(glm::vec2 position);
    void Up(glm::vec2 position);
    void Cancel();

    // Starts a frame at unscaled time `time` and returns its state.
    const PointerState& TakeFrame(float time);
    const PointerState& State() const { return _state; }
    // Events waiting for a later frame (a second edge reported in one frame).
    bool HasPending() const { return !_pending.empty(); }
    // Forgets pending events and returns to a released pointer at the same position.
    void Reset();

private:
    enum class Kind { Down, Move, Up, Cancel };
    struct Contact {
        Kind kind;
        glm::vec2 position;
        std::int64_t fingerId;
    };

    void TakePressed();
    void TakeReleased(float time);

    std::deque<Contact> _pending;
    PointerState _state;
};

}  // namespace Engine
