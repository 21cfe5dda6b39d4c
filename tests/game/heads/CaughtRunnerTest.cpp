// A thirsty head that the runner runs into catches him: it turns to his face, chews and stops
// reacting, while the lose service starts the runner's dive.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "game/character/Character.h"
#include "game/character/CharacterLoseService.h"
#include "game/character/CharacterTrigger.h"
#include "game/heads/HeadTrigger.h"
#include "tests/game/heads/HeadFixture.h"

namespace HeadTest {
namespace {

using State = Zorbit::Head::State;

TEST_F(HeadFixture, AHeadThatCatchesTheRunnerTurnsToHimAndChews) {
    Zorbit::CharacterImmortalityService immortality(Get<Zorbit::DVRWrapper>());
    Zorbit::CharacterLoseService lose(*character, immortality);
    lose.Initialize();
    int started = 0;
    auto subscription = lose.OnLoseStarted().Subscribe([&](auto) { ++started; });

    // The head stands to the runner's right and ahead, turned away from him.
    Zorbit::Head& head = SpawnStarted(ThreeStageHead(), {3.0f, 0.0f, 55.0f});
    auto* trigger = head.GetGameObject().GetComponentInChildren<Zorbit::HeadTrigger>(true);
    ASSERT_TRUE(TriggerShown(head));
    character->CharacterTrigger()->OnTriggerEnter(
        *trigger->GetGameObject().GetComponent<Engine::Collider>());

    EXPECT_EQ(started, 1);
    EXPECT_FALSE(TriggerShown(head));
    const glm::vec3 eye = character->Character()->EyeTarget()->Position();
    glm::vec3 toRunner = eye - head.GetTransform().Position();
    toRunner.y = 0.0f;
    const glm::vec3 forward = head.GetTransform().Forward();
    EXPECT_GT(glm::dot(glm::normalize(toRunner), forward), 0.999f) << "it faces the runner";
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    Shoot(head, 3);
    Frames(60);
    EXPECT_EQ(head.Thirst().Value().Value(), head.Thirst().Max()) << "it no longer drinks";
    subscription->Dispose();
    lose.Dispose();
}

}  // namespace
}  // namespace HeadTest
