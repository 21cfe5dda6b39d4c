#pragma once
// FightFixture: a fight as the game runs it, without the game flow: heads made by
// BuildHeadTemplate through a real container (HeadFixture), an arena with its landing grid
// (and a border when a test adds one), and a joystick to hand to StartFight. Crowd heads are
// sprayed full on the track and join the runner's crowd; enemies are fighters from the start.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/rx/IDisposable.h"
#include "game/levelend/FightArena.h"
#include "game/levelend/FightArenaHeads.h"
#include "game/levelend/FightArenaPoints.h"
#include "game/levelend/FightService.h"
#include "game/ui/Joystick.h"
#include "tests/game/heads/HeadFixture.h"

namespace FightTest {

using State = Zorbit::Head::State;

// One stage with the given fighting values; a distinct id per head keeps crowd heads from
// merging.
inline Zorbit::HeadDescription Fighter(int id, int health, int damage, float radius = 0.5f) {
    Zorbit::HeadDescription description;
    description.ID = id;
    description.ThirstMax = 1;
    description.Stages = {{health, damage, radius}};
    return description;
}

class FightFixture : public HeadTest::HeadFixture {
protected:
    void SetUp() override {
        HeadFixture::SetUp();
        Engine::GameObject& arenaObject = scene->CreateGameObject("Arena");
        arenaObject.GetTransform().SetPosition(kArenaCentre);
        arena = &arenaObject.AddComponent<Zorbit::FightArena>();
        Engine::GameObject& pointsObject =
            scene->CreateGameObject("Points", &arenaObject.GetTransform());
        points = &pointsObject.AddComponent<Zorbit::FightArenaPoints>();
        points->_offsets = {1.5f, 1.5f};
        points->_countInRow = 3;
        arena->_points = points;
        stick = &scene->CreateGameObject("Joystick").AddComponent<Zorbit::Joystick>();
        _finished = Fight().FightFinished.Subscribe([this](bool won) { results.push_back(won); });
    }
    void TearDown() override {
        _finished->Dispose();
        HeadFixture::TearDown();
    }

    Zorbit::FightService& Fight() { return Get<Zorbit::FightService>(); }

    // A head sprayed full on the track, waiting in the crowd.
    Zorbit::Head& CrowdHead(const Zorbit::HeadDescription& description) {
        const float x = static_cast<float>(_spawned++ % 5) - 2.0f;
        Zorbit::Head& head = SpawnStarted(description, {x, 0.0f, 60.0f});
        Shoot(head, description.ThirstMax);
        FramesUntil(head, State::Pursue, 240);
        EXPECT_EQ(head.CurrentState(), State::Pursue);
        return head;
    }
    // A fighter of the arena, started and waiting in FightPrepare.
    Zorbit::Head& Enemy(const Zorbit::HeadDescription& description, const glm::vec3& position) {
        Zorbit::Head& head = Spawn(description, position);
        head.SetFighter(true);
        Frames(1);
        EXPECT_EQ(head.CurrentState(), State::FightPrepare);
        return head;
    }
    // Prepares the fight, lets the crowd's jumps play out and starts it.
    void PrepareAndStart() {
        Engine::SequencePtr jumps = Fight().PrepareFight(*arena);
        Engine::HeadlessLoop::RunUntil(
            *scene, [&] { return jumps->IsComplete(); }, 240);
        Fight().StartFight(*stick);
    }

    static constexpr glm::vec3 kArenaCentre{0.0f, 0.0f, 120.0f};
    Zorbit::FightArena* arena = nullptr;
    Zorbit::FightArenaPoints* points = nullptr;
    Zorbit::Joystick* stick = nullptr;
    std::vector<bool> results;  // every FightFinished, in order

private:
    Engine::Disposable _finished;
    int _spawned = 0;
};

}  // namespace FightTest
