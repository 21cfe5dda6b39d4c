#pragma once
// HeadlessAutoplay: the game on a given store, run headless in fixed 1/60 s steps with the
// autoplay bot at the finger: `zorbit --headless --autoplay N` and the tests that play the
// shipped levels use it.
//
// Contract:
// - The game is built and started by the constructor from the stored progress of `store`; the
//   finger reaches it through an input system on a `screen`-sized screen.
// - Play(n) runs frames until the bot has reported n more levels; a level that has not reached
//   its result screen closed within `maxLevelSeconds` of simulated time ends the play with one
//   last report marked unfinished. `each` sees every report as it is made.
// - `kit` (may be null: no adverts) and `store` must outlive this object; the kit is the one
//   DVR::Kit() serves, set by the caller.

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedPointer.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/content/GameContent.h"

namespace Engine {
class IKeyValueStore;
}

namespace Platform {
class PublisherKit;
}

namespace Zorbit {

class GameScene;

class HeadlessAutoplay {
public:
    static constexpr float kDefaultMaxLevelSeconds = 600.0f;

    HeadlessAutoplay(Engine::IKeyValueStore& store, GameContent content,
                     Platform::PublisherKit* kit, AutoplayTuning tuning = {},
                     glm::vec2 screen = {540.0f, 960.0f});
    ~HeadlessAutoplay();
    HeadlessAutoplay(const HeadlessAutoplay&) = delete;
    HeadlessAutoplay& operator=(const HeadlessAutoplay&) = delete;

    std::vector<LevelReport> Play(int levels,
                                  const std::function<void(const LevelReport&)>& each = {},
                                  float maxLevelSeconds = kDefaultMaxLevelSeconds);
    GameScene& Game() { return *_game; }
    AutoplayBot& Bot() { return *_bot; }
    Engine::Scene& Scene() { return _scene; }

private:
    Engine::ScriptedPointer _pointer;
    Engine::InputSystem _input;
    Engine::AudioSystem _audio{Engine::AudioOutput::Silent};  // outlives the scene's channels
    Engine::Scene _scene;
    std::unique_ptr<GameScene> _game;
    AutoplayBot* _bot = nullptr;
};

}  // namespace Zorbit
