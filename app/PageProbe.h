#pragma once
// PageProbe: what the browser build's page test reads from the running game, so that it can wait
// for the game instead of guessing with pauses.
// - Once per frame it prints a line on stdout (the page's console) when the flow's state
//   changes, with where the runner stands then:
//     zorbit: state MainMenu -> Game (runner offset 0.000)
// - The page's script can read the runner's sideways offset from the middle of the track at any
//   time: Module._zorbit_runner_offset() (world units, right of the middle positive; NaN while no
//   game is probed).
// Only the web build adds it to the scene. At most one probe lives at a time; the game must
// outlive it.

#include <optional>

#include "engine/core/Component.h"
#include "game/core/MainStateMachine.h"

namespace Zorbit {
class GameScene;
}

extern "C" float zorbit_runner_offset();

class PageProbe final : public Engine::Component {
public:
    ~PageProbe() override;
    void Setup(Zorbit::GameScene& game);

    float RunnerOffset() const;

protected:
    void Update() override;

private:
    Zorbit::GameScene* _game = nullptr;
    std::optional<Zorbit::MainStateMachine::State> _state;
};
