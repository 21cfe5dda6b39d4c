// The eyes: at rest without a target, looking while the runner's eye point is in the eye area
// (both distance ends included), back at rest once it has left; blinking; the target taken from
// the runner through the container.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Quaternion.h"
#include "game/character/Character.h"
#include "game/character/CharacterBuilder.h"
#include "game/character/CharcterService.h"
#include "game/heads/view/HeadEyes.h"
#include "tests/game/heads/view/HeadViewFixture.h"

namespace {

using Zorbit::HeadEyes;
using State = HeadEyes::EyesState;

// Builds a small rig with a HeadEyes component and two eye transforms, moves a target around it
// and reads the state and the eye rotations after a few frames. MakeEyes wires the rig while it is
// inactive and then wakes it; AtRest and FacesTarget judge the result from the transforms
// themselves, not from the reported state. The pointers in `eyes` are the ones the component works
// on, so the helpers see its changes directly. The area tests use distances of 1 to 5 from the
// rig's origin.
class Eyes : public HeadViewTest::HeadViewFixture {
protected:
    // A rig at the origin facing +z with two eyes, set up before it wakes; the target stands
    // at `target` (none: no target).
    HeadEyes& MakeEyes(const glm::vec3* target) {
        Engine::GameObject& rig = Make("EyesRig");
        // Kept inactive until the eyes, the distances and the target are in place, so that the
        // component wakes with all of them set.
        rig.SetActive(false);
        for (float side : {-0.2f, 0.2f}) {
            Engine::GameObject& eye = Make("Eye", &rig);
            eye.GetTransform().SetLocalPosition({side, 0.0f, 0.0f});
            eyes.push_back(&eye.GetTransform());
        }
        auto& component = rig.AddComponent<HeadEyes>();
        component._eyes = eyes;
        component._minMaxDistance = {1.0f, 5.0f};
        if (target) {
            Engine::GameObject& point = Make("EyeTarget");
            point.GetTransform().SetPosition(*target);
            component.SetEyeTarget(&point.GetTransform());
        }
        rig.SetActive(true);
        return component;
    }
    // Compares local rotations, so rest means unturned relative to the rig; one turned eye is
    // enough to fail.
    bool AtRest() const {
        for (Engine::Transform* eye : eyes) {
            if (Engine::Quaternion::Angle(eye->LocalRotation(), Engine::Quaternion::Identity) >
                1e-3f) {
                return false;
            }
        }
        return true;
    }
    // Each eye is checked against its own direction to the target, with a dot product of 0.999
    // allowing about 2.6 degrees. For a target at (0, 0, 1), eyes 0.2 to the side that only looked
    // straight ahead would reach about 0.98 and fail.
    bool FacesTarget(const glm::vec3& target) const {
        for (Engine::Transform* eye : eyes) {
            const glm::vec3 to = glm::normalize(target - eye->Position());
            if (glm::dot(eye->Forward(), to) < 0.999f) return false;
        }
        return true;
    }
    std::vector<Engine::Transform*> eyes;
};

TEST_F(Eyes, WithoutATargetTheEyesStayAtRest) {
    HeadEyes& head = MakeEyes(nullptr);
    // The runner stands right in the eye area, but the head was given no target.
    Make("Runner").GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    Frames(30);
    EXPECT_EQ(head.CurrentState(), State::Idle);
    EXPECT_EQ(head.EyeTarget(), nullptr);
    EXPECT_TRUE(AtRest());
}

TEST_F(Eyes, IdleOnAwakeningPutsTheEyesAtRest) {
    Engine::GameObject& rig = Make("EyesRig");
    rig.SetActive(false);
    Engine::GameObject& eye = Make("Eye", &rig);
    // The eye starts out turned, so the final check passes only if the component itself brings it
    // back to identity.
    eye.GetTransform().SetLocalRotation(Engine::Quaternion::Euler({10.0f, 40.0f, 0.0f}));
    eyes.push_back(&eye.GetTransform());
    rig.AddComponent<HeadEyes>()._eyes = eyes;
    rig.SetActive(true);
    Frames(10);
    EXPECT_TRUE(AtRest());
}

struct AreaCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    glm::vec3 target;
    bool looks;
};

class EyeArea : public Eyes, public ::testing::WithParamInterface<AreaCase> {};

// Distance is measured in a straight line, not along z: (0, 3, 4) lies sqrt(9 + 16) = 5 away,
// exactly on the far end. The rows beside and behind the head are 3 away, well within the range,
// so only their direction rules them out.
TEST_P(EyeArea, TheEyesFollowOnlyATargetInFrontWithinTheDistances) {
    const glm::vec3 target = GetParam().target;
    HeadEyes& head = MakeEyes(&target);
    Frames(3);
    EXPECT_EQ(head.CurrentState(), GetParam().looks ? State::Looking : State::Idle);
    EXPECT_EQ(GetParam().looks ? FacesTarget(target) : AtRest(), true);
}

// The rig's origin is the distance's reference point; the range is 1 .. 5.
INSTANTIATE_TEST_SUITE_P(
    Heads, EyeArea,
    ::testing::Values(AreaCase{"AtTheNearestDistance", {0.0f, 0.0f, 1.0f}, true},
                      AreaCase{"AtTheFarthestDistance", {0.0f, 3.0f, 4.0f}, true},
                      AreaCase{"JustTooNear", {0.0f, 0.0f, 0.99f}, false},
                      AreaCase{"JustTooFar", {0.0f, 0.0f, 5.01f}, false},
                      AreaCase{"BesideTheHead", {3.0f, 0.0f, 0.0f}, false},
                      AreaCase{"Behind", {0.0f, 0.0f, -3.0f}, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Eyes, EyesFollowAMovingTargetAndComeBackToRestOnceItLeaves) {
    const glm::vec3 start{0.0f, 0.0f, 3.0f};
    HeadEyes& head = MakeEyes(&start);
    // The same transform the component holds, so moving it here moves the target without setting
    // it again.
    Engine::Transform& target = *head.EyeTarget();
    Frames(2);
    ASSERT_EQ(head.CurrentState(), State::Looking);
    target.SetPosition({1.5f, 0.5f, 3.0f});
    Frames(1);
    EXPECT_TRUE(FacesTarget(target.Position()));
    // 8 is beyond the far end of 5; a single frame must both change the state and bring the eyes
    // back.
    target.SetPosition({0.0f, 0.0f, 8.0f});
    Frames(1);
    EXPECT_EQ(head.CurrentState(), State::Idle);
    EXPECT_TRUE(AtRest());
    target.SetPosition({0.0f, 0.0f, 2.0f});  // and back in
    Frames(2);
    EXPECT_EQ(head.CurrentState(), State::Looking);
}

TEST_F(Eyes, BlinkingClosesAndReopensTheEyesAgainAndAgain) {
    MakeEyes(nullptr);
    int closings = 0;
    bool closed = false;
    // 420 frames, which is 7 seconds at 60 steps a second.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        Frames(1);
        const glm::vec3 s = eyes[0]->LocalScale();
        EXPECT_FLOAT_EQ(s.x, 1.0f);
        EXPECT_LE(s.y, 1.0f);
        // Counts only the step from open to closed, so a blink that stays below 0.05 for several
        // frames counts once.
        if (!closed && s.y < 0.05f) ++closings;
        closed = s.y < 0.05f;
    }
    // A blink every 1.4 to 2.4 s: at least 3 in 7 s, never more than 5.
    EXPECT_GE(closings, 3);
    EXPECT_LE(closings, 5);
    EXPECT_FLOAT_EQ(eyes[1]->LocalScale().y, eyes[0]->LocalScale().y) << "both eyes blink";
}

TEST_F(Eyes, TheTargetIsTheRunnersEyePointFromTheContainer) {
    Zorbit::CharcterService& runner = Zorbit::BuildCharacter(*scene);
    Engine::DiContainer container;
    container.BindInstance<Zorbit::CharcterService>(runner);
    // Made without a target, so the one found below can only have come from Construct.
    HeadEyes& head = MakeEyes(nullptr);
    head.Construct(container);
    EXPECT_EQ(head.EyeTarget(), runner.Character()->EyeTarget());

    Engine::DiContainer empty;
    // A second Construct replaces the earlier target; with nothing bound it must clear it and not
    // keep the runner's old eye point.
    head.Construct(empty);
    EXPECT_EQ(head.EyeTarget(), nullptr) << "no runner bound: no target";
}

}  // namespace
