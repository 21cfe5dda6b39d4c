#pragma once
// GameBench: the game's one scene for the benchmarks, built as the executable builds it
// (GameScene on a memory store, the shipped content, a scripted finger and silent audio), and
// the heavy moments the frame budget is judged by, set up through the game's own services:
// heads come through the level's placeholder substitutor (or, for an arena, the way the
// arena places its enemies), sand walls from the track's wall template, the jet from the
// upgrade and boost services. Shared by the simulation and the render benchmarks.

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Destroy.h"
#include "engine/core/FrameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/render/Camera.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/character/CharcterService.h"
#include "game/content/ContentFiles.h"
#include "game/content/GameContent.h"
#include "game/core/GameScene.h"
#include "game/core/MainStateMachine.h"
#include "game/heads/Head.h"
#include "game/heads/HeadTemplate.h"
#include "game/heads/PursueService.h"
#include "game/level/Level.h"
#include "game/level/LevelHeadPlaceholdersSubstitutor.h"
#include "game/level/LevelHeadsContainer.h"
#include "game/level/LevelService.h"
#include "game/level/LevelTemplateBuilder.h"
#include "game/level/PlaceholderHead.h"
#include "game/level/Track.h"
#include "game/levelend/FightArena.h"
#include "game/levelend/FightArenaHeads.h"
#include "game/levelend/LevelendService.h"
#include "game/meta/HeadGroupsRepository.h"
#include "game/meta/PlayerUpgrade.h"
#include "game/meta/UpgradePlayerService.h"
#include "game/meta/UpgradesStorageConfig.h"
#include "game/presentation/MainCamera.h"
#include "game/shooting/BoostWaterJetService.h"
#include "game/shooting/WaterShootable.h"
#include "game/track/Gate.h"
#include "game/track/TrackTemplates.h"

// Under callgrind (--collect-atstart=no) only the timed frames are counted; natively the
// toggles cost a few instructions outside the timed span.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZORBIT_BENCH_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define ZORBIT_BENCH_TOGGLE_COLLECT() ((void)0)
#endif

namespace Bench {

using State = Zorbit::MainStateMachine::State;

// Stored level indexes of the shipped list with the default tuning: the last level ends on a
// final track, the one before it in a fight. The benchmarks check the level end they get.
inline constexpr int kTrackLevel = 23;
inline constexpr int kFightLevel = 22;
// The phone-sized screen the render benchmark draws at; the camera uses it headless too.
inline constexpr glm::ivec2 kScreen{540, 960};

// Every clip of the shared sound bank made, as the executable has them made on its worker from
// start-up on: otherwise the first frame to play each sound would synthesize it inside the
// timed window. Once per process; call before timing.
inline void MakeSounds() {
    const Engine::SoundBank& bank = Engine::SoundBank::Shared();
    while (bank.MakeNext()) {
    }
}

class Game {
public:
    // The scene in the main menu of stored level `level`, the fly-over off so that a tap
    // starts the run within a frame.
    explicit Game(int level = 0, glm::ivec2 screen = kScreen) {
        Engine::Time::Reset();
        Engine::FrameEvents::Clear();
        Engine::TweenManager::Reset();
        Engine::Camera::SetScreenSize(screen);
        _screen = screen;
        store.SetInt("CURRENTLEVEL", level);
        store.SetInt("RATEUSSHOWED", 1);  // the rate-us question would wait for an answer
        input = std::make_unique<Engine::InputSystem>();
        input->SetSource(&pointer);
        input->SetScreenSize(screen);
        scene = std::make_unique<Engine::Scene>();
        game = std::make_unique<Zorbit::GameScene>(
            *scene, store, *input, audio,
            Zorbit::LoadGameContent(Zorbit::ContentFiles(Zorbit::FindContentRoot())));
        Get<Zorbit::MainCamera>()._overviewLevel = false;
        game->Start();
    }
    ~Game() {
        game.reset();
        scene.reset();
        input.reset();
        Engine::TweenManager::Reset();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    template <class T>
    T& Get() {
        return game->Container().Resolve<T>();
    }
    std::optional<State> Current() { return game->Flow().CurrentState(); }
    void Frames(int n) { Engine::HeadlessLoop::RunFrames(*scene, n); }
    bool RunUntil(State state, int frames) {
        Engine::HeadlessLoop::RunUntil(
            *scene, [&] { return Current() == state; }, frames);
        return Current() == state;
    }
    Zorbit::CharacterAgent& Agent() { return *Get<Zorbit::CharcterService>().Agent(); }
    Zorbit::Level& CurrentLevel() { return *Get<Zorbit::LevelService>().CurrentLevel(); }

    // Taps the open play area of the menu; the runner runs and nothing catches him (nobody
    // steers around the heads and walls put in his way).
    bool StartRun() {
        pointer.Tap({static_cast<float>(_screen.x) * 0.5f, static_cast<float>(_screen.y) / 3.0f});
        if (!RunUntil(State::Game, 60)) return false;
        Get<Zorbit::CharacterImmortalityService>().EnableGameImmortal();
        return true;
    }

    // Both gun upgrades at the top of their tables (set in the menu, as a purchase would).
    void FullUpgrades() {
        auto& upgrades = Get<Zorbit::UpgradePlayerService>();
        auto& tables = Get<Zorbit::UpgradesStorageConfig>();
        for (Zorbit::PlayerUpgrade kind :
             {Zorbit::PlayerUpgrade::Distance, Zorbit::PlayerUpgrade::Rate}) {
            upgrades.SetLevel(kind, tables._upgrades.at(kind).Count() - 1);
        }
    }
    // The three boost gates at their best, applied by the boost service as a passed gate is.
    void FullBoosts() {
        auto& boosts = Get<Zorbit::BoostWaterJetService>();
        for (Zorbit::Gate::Currency currency :
             {Zorbit::Gate::Currency::BoostDistance, Zorbit::Gate::Currency::BoostAngle,
              Zorbit::Gate::Currency::BoostRate}) {
            Engine::GameObject& object = scene->CreateGameObject("BenchGate");
            auto& gate = object.AddComponent<Zorbit::Gate>();
            gate._data.Value = 1.0f;
            gate._data.IsBest = true;
            gate._data.Currency = currency;
            Frames(1);  // the gate wakes active
            boosts.GateTriggeredHandler(gate);
            Engine::Destroy(object);
        }
    }

    // `count` heads chosen by the level's placeholder substitutor from the opened groups, in
    // rows of `perRow` across the track from `from` to `to` world units ahead of the runner.
    // Returns the heads made (not started: they start with the next frame).
    std::vector<Zorbit::Head*> PlaceHeads(int count, int perRow, float from, float to) {
        Zorbit::LevelHeadsContainer& heads = CurrentLevel().LevelHeads();
        Engine::Transform& parent = heads.GetTransform();
        const std::vector<Zorbit::Head*> before =
            parent.GetGameObject().GetComponentsInChildren<Zorbit::Head>(true);
        // Only groups with an opened head: the substitutor leaves the places of the others empty.
        std::vector<int> groups;
        auto& repository = Get<Zorbit::HeadGroupsRepository>();
        for (int g = 0; g < repository.GroupsCount(); ++g) {
            if (!repository.GetOpenedHeadsByGroup(g).empty()) groups.push_back(g);
        }
        if (groups.empty()) return {};
        const int rows = (count + perRow - 1) / perRow;
        std::vector<Zorbit::PlaceholderHead*> placeholders;
        for (int i = 0; i < count; ++i) {
            const int row = i / perRow;
            const float ahead =
                rows > 1 ? from + (to - from) * static_cast<float>(row) / (rows - 1.0f) : from;
            const float across =
                perRow > 1 ? static_cast<float>(i % perRow) / (perRow - 1.0f) - 0.5f : 0.0f;
            const Engine::SplineSample at = Ahead(ahead);
            Engine::GameObject& object = scene->CreateGameObject("BenchPlaceholder", &parent);
            object.GetTransform().SetPosition(at.position +
                                              at.right * across * 0.8f * TrackWidth());
            object.GetTransform().SetRotation(at.rotation *
                                              glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
            auto& placeholder = object.AddComponent<Zorbit::PlaceholderHead>();
            placeholder._groupIndex = groups[static_cast<std::size_t>(i) % groups.size()];
            placeholders.push_back(&placeholder);
        }
        Get<Zorbit::LevelHeadPlaceholdersSubstitutor>().SubstitutePlaceholders(placeholders);
        for (Zorbit::PlaceholderHead* placeholder : placeholders) {
            Engine::Destroy(placeholder->GetGameObject());
        }
        std::vector<Zorbit::Head*> made;
        for (Zorbit::Head* head :
             parent.GetGameObject().GetComponentsInChildren<Zorbit::Head>(true)) {
            if (std::find(before.begin(), before.end(), head) == before.end()) made.push_back(head);
        }
        return made;
    }

    // A sand wall across the track `ahead` world units in front of the runner, made from the
    // wall template the level files use, under the level instance.
    void PlaceSandWall(float ahead, int segments) {
        Zorbit::SandWallShape shape;
        shape.Segments = segments;
        shape.Width = Zorbit::LevelGeometry::GroundWidth(TrackWidth());
        _templates.push_back(std::make_unique<Engine::Template>(Zorbit::SandWallTemplate(shape)));
        const Engine::SplineSample at = Ahead(ahead);
        game->Container().Instantiate(*_templates.back(), at.position, at.rotation,
                                      &CurrentLevel().GetTransform());
    }

    // Heads at the top of their stages, so that no two of them merge into one when they join
    // the crowd. Call before they start.
    static void TopStage(const std::vector<Zorbit::Head*>& heads) {
        for (Zorbit::Head* head : heads) head->_evolve._startStage = head->_evolve.MaxStage();
    }
    // Sprays every head full (the water of the runner's shots, all at once) and lets them jump
    // into the crowd; the crowd's size afterwards.
    std::size_t SprayIntoCrowd(const std::vector<Zorbit::Head*>& heads) {
        Frames(1);  // the heads start
        for (Zorbit::Head* head : heads) {
            auto* shootable =
                head->GetGameObject().GetComponentInChildren<Zorbit::WaterShootable>(true);
            for (int i = 0; shootable && i <= head->Thirst().Max(); ++i) {
                shootable->Shoot(0.1f, 1, false);
            }
        }
        Engine::HeadlessLoop::RunUntil(
            *scene,
            [&] {
                return std::all_of(heads.begin(), heads.end(), [](const Zorbit::Head* head) {
                    return head->CurrentState() == Zorbit::Head::State::Pursue;
                });
            },
            240);
        return Get<Zorbit::PursueService>().GetHeads().size();
    }

    // `total` enemies on the level's (still inactive) arena: the arena's own, then more made the
    // way the arena makes its own (the collection's head template, marked a fighter, at its top
    // stage), in a grid in its far half.
    void FillArena(int total) {
        Zorbit::FightArenaHeads& arena = *CurrentLevel().Arena()->FightHeads();
        std::vector<Zorbit::HeadGroup::Data> kinds;
        auto& repository = Get<Zorbit::HeadGroupsRepository>();
        for (int g = 0; g < repository.GroupsCount(); ++g) {
            for (const auto& record : repository.GetOpenedHeadsByGroup(g)) {
                if (record.HeadTemplate) kinds.push_back(record);
            }
        }
        if (kinds.empty()) return;
        constexpr int kColumns = 10;
        constexpr float kSpacing = 1.1f;
        for (int i = static_cast<int>(arena.GetHeads().size()), n = 0; i < total; ++i, ++n) {
            const auto& kind = kinds[static_cast<std::size_t>(n) % kinds.size()];
            Engine::GameObject& instance =
                game->Container().Instantiate(kind.HeadTemplate->Object, &arena.GetTransform());
            const float x = (static_cast<float>(n % kColumns) - (kColumns - 1) * 0.5f) * kSpacing;
            const float z = 1.5f + static_cast<float>(n / kColumns) * kSpacing;
            instance.GetTransform().SetLocalPosition({x, 0.0f, z});
            instance.GetTransform().SetLocalRotation(
                glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
            if (Zorbit::Head* head = instance.GetComponentInChildren<Zorbit::Head>(true)) {
                head->SetFighter(true);
                head->_evolve._startStage = head->_evolve.MaxStage();
            }
        }
    }

    // Active heads of the scene whose feet the main camera shows.
    int HeadsOnScreen() {
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!camera) return 0;
        int shown = 0;
        for (const Zorbit::Head* head :
             Get<Zorbit::LevelService>().GetGameObject().GetComponentsInChildren<Zorbit::Head>()) {
            const glm::vec3 p = camera->WorldToScreenPoint(head->GetTransform().Position());
            if (p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(_screen.x) &&
                p.y <= static_cast<float>(_screen.y)) {
                ++shown;
            }
        }
        return shown;
    }

    Engine::MemoryKeyValueStore store;
    Engine::ScriptedPointer pointer;
    std::unique_ptr<Engine::InputSystem> input;
    Engine::AudioSystem audio{Engine::AudioOutput::Silent};  // outlives the scene
    std::unique_ptr<Engine::Scene> scene;
    std::unique_ptr<Zorbit::GameScene> game;

private:
    float TrackWidth() {
        const Zorbit::Track* track = CurrentLevel().StartTrack();
        return track ? track->Width() : 3.0f;
    }
    Engine::SplineSample Ahead(float distance) {
        const Engine::SplinePath& spline = CurrentLevel().StartTrack()->Spline();
        const float percent = Agent().Percent().Value() + distance / spline.Length();
        return spline.Sample(std::min(percent, 1.0f));
    }

    glm::ivec2 _screen{kScreen};
    std::vector<std::unique_ptr<Engine::Template>> _templates;  // outlive their instances
};

// The heaviest moment of a run: the last level's track with both upgrades and every boost at
// full, two sand walls in the jet and 60 heads on screen: the level's own in view, and as many
// more as make 60 ahead of the runner, in and beyond the jet's reach. Returns false when the
// run did not start.
inline constexpr int kHeadsOnScreen = 60;
inline bool HeaviestTrackMoment(Game& game) {
    game.FullUpgrades();
    if (!game.StartRun()) return false;
    game.FullBoosts();
    game.Frames(10);
    game.PlaceSandWall(7.0f, 3);
    game.PlaceSandWall(15.0f, 3);
    // A few places may fall outside the frame (the track bends): fill up again.
    for (int round = 0; round < 3 && game.HeadsOnScreen() < kHeadsOnScreen; ++round) {
        game.PlaceHeads(kHeadsOnScreen - game.HeadsOnScreen(), 5, 6.0f, 20.0f);
        game.Frames(2);  // the heads and walls start
    }
    return game.Current() == State::Game;
}

// The crowd of `crowd` heads (top stage, so none merge) sprayed in on the track, then the
// runner at the end of the track; waits for `levelend` (Fight or FinalTrack).
inline bool CrowdAtLevelEnd(Game& game, int crowd, State levelend) {
    if (!game.StartRun()) return false;
    game.Frames(5);
    const std::vector<Zorbit::Head*> heads = game.PlaceHeads(crowd, 5, 3.0f, 12.0f);
    Game::TopStage(heads);
    game.SprayIntoCrowd(heads);
    game.Agent().MoveForward(1.0e6f);
    return game.RunUntil(levelend, 60 * 10);
}

}  // namespace Bench

namespace Bench {

// What a window of frames cost: the total, the worst frame and how many frames ran.
struct FrameWindow {
    double seconds = 0.0;
    double worstSeconds = 0.0;
    int frames = 0;

    double MeanSeconds() const { return frames > 0 ? seconds / frames : 0.0; }
    void Add(const FrameWindow& other) {
        seconds += other.seconds;
        frames += other.frames;
        worstSeconds = std::max(worstSeconds, other.worstSeconds);
    }
};

// Runs up to `frames` frames of `frame()`, each timed on its own, while `keepGoing()` holds.
template <class Frame, class KeepGoing>
FrameWindow TimeFrames(int frames, Frame&& frame, KeepGoing&& keepGoing) {
    using Clock = std::chrono::steady_clock;
    FrameWindow window;
    for (int i = 0; i < frames && keepGoing(); ++i) {
        ZORBIT_BENCH_TOGGLE_COLLECT();
        const Clock::time_point start = Clock::now();
        frame();
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        ZORBIT_BENCH_TOGGLE_COLLECT();
        window.seconds += spent;
        window.worstSeconds = std::max(window.worstSeconds, spent);
        ++window.frames;
    }
    return window;
}

}  // namespace Bench
