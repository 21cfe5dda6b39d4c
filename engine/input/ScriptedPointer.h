#pragma once
// ScriptedPointer: a queue of timed pointer actions, for tests and the autoplay bot.
// It produces exactly the phases a real finger would, through the same tracker the
// device adapters use. Positions are screen pixels with y up; durations are frames.
//
// Per frame the script runs actions until one occupies the frame:
//   Press(p)        Began at p.
//   Release()       Ended at the current position.
//   Tap(p)          press and release between two frames: Began, then Ended.
//   Hold(p, n)      Began, n Stationary frames, Ended.
//   DragTo(p, n)    n frames of Moved along a straight line ending at p (n < 1 is 1);
//                   with the finger up it moves the hover position instead.
//   Wait(n)         n frames without new input (Stationary while pressed, else None);
//                   Wait(0) takes no frame.
// Actions queued while earlier ones are still running wait their turn.

#include <cstdint>
#include <deque>

#include "engine/input/IPointerSource.h"
#include "engine/input/PointerTracker.h"

namespace Engine {

class ScriptedPointer : public IPointerSource {
public:
    explicit ScriptedPointer(std::int64_t fingerId = 0) : _fingerId(fingerId) {}

    ScriptedPointer& Press(glm::vec2 position);
    ScriptedPointer& Release();
    ScriptedPointer& Tap(glm::vec2 position);
    ScriptedPointer& Hold(glm::vec2 position, int frames);
    ScriptedPointer& DragTo(glm::vec2 position, int frames);
    ScriptedPointer& Wait(int frames);
    // Drops queued actions; a press in progress stays pressed.
    void Clear();
    // Nothing left to play, including phases still owed for an earlier frame.
    bool IsIdle() const;

    PointerFrame TakeFrame(glm::vec2 screenSize, float time) override;

private:
    enum class Kind { Press, Release, Tap, DragTo, Wait };
    struct Action {
        Kind kind;
        glm::vec2 position{0.0f};
        int frames = 0;
        int done = 0;
        glm::vec2 from{0.0f};
    };

    void RunUntilFrameTaken();

    std::deque<Action> _actions;
    PointerTracker _tracker;
    std::int64_t _fingerId;
    glm::vec2 _position{0.0f};
    bool _pressed = false;
};

}  // namespace Engine
