/*
 * Wires the game, a scripted pointer and the autoplay bot together and steps the scene until
 * enough levels are reported. The constructor connects the input before the game is built on it,
 * and adds the bot once the game has started. Play collects reports through the bot's OnLevel
 * callback while its loop watches for a level that takes too long.
 */
#include "game/autoplay/HeadlessAutoplay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessLoop.h"
#include "game/core/GameScene.h"

namespace Zorbit {

HeadlessAutoplay::HeadlessAutoplay(Engine::IKeyValueStore& store, GameContent content,
                                   Platform::PublisherKit* kit, AutoplayTuning tuning,
                                   glm::vec2 screen) {
    _input.SetSource(&_pointer);
    _input.SetScreenSize(screen);
    _game = std::make_unique<GameScene>(_scene, store, _input, _audio, std::move(content), kit);
    _game->Start();
    _bot = &_scene.CreateGameObject("AutoplayBot").AddComponent<AutoplayBot>();
    _bot->Setup(*_game, _pointer, kit, tuning);
}

HeadlessAutoplay::~HeadlessAutoplay() {
    // The bot lives in the scene and keeps its pointer to the game, so the scene must not be
    // stepped after the reset below.
    _bot->OnLevel = nullptr;
    _game.reset();
}

std::vector<LevelReport> HeadlessAutoplay::Play(int levels,
                                                const std::function<void(const LevelReport&)>& each,
                                                float maxLevelSeconds) {
    std::vector<LevelReport> reports;
    // Captures locals of this call by reference, which is why the callback is cleared before
    // returning.
    _bot->OnLevel = [&](const LevelReport& report) {
        reports.push_back(report);
        if (each) each(report);
    };
    // A count of zero or less gives an empty list without a single step.
    const auto target = static_cast<std::size_t>(std::max(levels, 0));
    // Frames, not scaled time: time stands still under an advert that is never closed.
    const auto maxFrames = static_cast<long long>(maxLevelSeconds / Engine::HeadlessLoop::kStep);
    long long framesInLevel = 0;
    float levelStart = Engine::Time::GetTime();
    std::size_t seen = 0;
    while (reports.size() < target) {
        Engine::HeadlessLoop::Step(_scene);
        ++framesInLevel;
        // A new report restarts the limit, which thus applies to each level and not to the whole
        // play.
        if (reports.size() != seen) {
            seen = reports.size();
            framesInLevel = 0;
            levelStart = Engine::Time::GetTime();
        }
        if (framesInLevel > maxFrames) {
            // Keeps the figures gathered so far; before the first main menu there are none and a
            // default report is used.
            LevelReport stuck = _bot->Current().value_or(LevelReport{});
            stuck.finished = false;
            stuck.seconds = Engine::Time::GetTime() - levelStart;
            reports.push_back(stuck);
            if (each) each(stuck);
            break;
        }
    }
    _bot->OnLevel = nullptr;
    return reports;
}

}  // namespace Zorbit
