// The hands per stage: none at stage 0, the stage's hands at once with SetEvolveStage, and a
// squash of the old hands followed by a grow of the new ones on a change.

#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/heads/view/HeadEvolveSet.h"
#include "game/heads/view/HeadHands.h"
#include "tests/game/heads/view/HeadViewFixture.h"

namespace {

using Zorbit::HeadEvolveSet;
using Zorbit::HeadHands;

// Puts two pairs of hands under one HeadEvolveSet and reads back which pair is active, how wide it
// is and whether it attacks. The set is driven in three ways: SetEvolveStage jumps to a stage,
// ChangeEvolveStage animates to it, and Setup follows a ReactiveProperty. Stage n uses the pair at
// index n - 1, and stage 0 uses index -1 with no hands. The frame counts in the tests follow from
// kShow: at 60 steps a second, squash and grow take 15 frames each, so a change between two pairs
// lasts 30.
constexpr float kShow = 0.25f;  // 15 frames

class EvolveSet : public HeadViewTest::HeadViewFixture {
protected:
    void SetUp() override {
        HeadViewFixture::SetUp();
        Engine::GameObject& holder = Make("Hands");
        set = &holder.AddComponent<HeadEvolveSet>();
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject& object = Make("Hands" + std::to_string(i + 1), &holder);
            glow.push_back(&Make("Glow", &object));
            HeadHands& h = object.AddComponent<HeadHands>();
            h.SetTimings(kShow, 1.0f);
            h.SetShowForAttack({glow.back()});
            h.SetSwingPivot(&Make("WeaponHand", &object).GetTransform());
            hands.push_back(&h);
            // The order of adding decides the stage: the first pair added gets index 0 and serves
            // stage 1, the second serves stage 2.
            set->AddHands(h);
        }
    }
    // Reads the pair's own active flag, so switching off the holder above it does not change the
    // answer.
    bool Shown(int i) const { return hands[i]->GetGameObject().ActiveSelf(); }
    float Width(int i) const { return hands[i]->GetTransform().LocalScale().x; }

    HeadEvolveSet* set = nullptr;
    std::vector<HeadHands*> hands;
    std::vector<Engine::GameObject*> glow;
};

TEST_F(EvolveSet, EachStageShowsItsOwnHandsAtOnceAndStagesAreClamped) {
    struct Row {
        int stage;
        int index;
    };
    // The rows run on one set, so each also checks that the previous row's hands went away. With
    // two pairs, stage 5 ends at index 1 like stage 2, and stage -3 ends at -1 like stage 0.
    for (const Row row : {Row{2, 1}, Row{0, -1}, Row{1, 0}, Row{5, 1}, Row{-3, -1}}) {
        SCOPED_TRACE(row.stage);
        set->SetEvolveStage(row.stage);
        EXPECT_EQ(set->CurrentHandsIndex, row.index);
        EXPECT_EQ(set->CurrentHeadHand(), row.index < 0 ? nullptr : hands[row.index]);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(Shown(i), i == row.index) << "hands " << i;
        if (row.index >= 0) {
            EXPECT_EQ(hands[row.index]->GetTransform().LocalScale(), glm::vec3(1.0f));
            EXPECT_FALSE(glow[row.index]->ActiveSelf()) << "attack-only parts start hidden";
        }
    }
}

TEST_F(EvolveSet, FromStageOneToTwoTheOldHandsSquashAwayBeforeTheNewOnesGrow) {
    set->SetEvolveStage(1);
    set->ChangeEvolveStage(2);
    EXPECT_EQ(set->CurrentHandsIndex, 1) << "the index moves at once";
    // Frame 7 of 15 is about halfway, so the width bounds are loose enough not to depend on the
    // exact easing.
    Frames(7);
    EXPECT_TRUE(Shown(0));
    EXPECT_GT(Width(0), 0.1f);
    EXPECT_LT(Width(0), 0.9f);
    EXPECT_FLOAT_EQ(hands[0]->GetTransform().LocalScale().y, 1.0f) << "squashed in width only";
    EXPECT_FLOAT_EQ(Width(1), 0.0f) << "the new hands wait at zero width";
    Frames(8);  // the squash is over
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_LT(Width(1), 0.1f);
    Frames(7);
    EXPECT_GT(Width(1), 0.1f);
    EXPECT_LT(Width(1), 0.9f);
    // 7 + 8 + 7 + 10 = 32 frames, two more than squash and grow need together.
    Frames(10);
    EXPECT_EQ(hands[1]->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(Shown(0));
}

TEST_F(EvolveSet, ChangingToAndFromStageZeroAnimatesOnlyTheHandsThatExist) {
    set->SetEvolveStage(0);
    set->ChangeEvolveStage(1);
    Frames(1);
    EXPECT_TRUE(Shown(0));
    EXPECT_GT(Width(0), 0.0f) << "nothing to hide first: the hands grow at once";
    Frames(20);
    EXPECT_FLOAT_EQ(Width(0), 1.0f);
    set->ChangeEvolveStage(0);
    EXPECT_EQ(set->CurrentHeadHand(), nullptr);
    Frames(20);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
}

TEST_F(EvolveSet, SetupShowsTheCurrentStageAtOnceAndAnimatesOnlyLaterOnes) {
    Engine::ReactiveProperty<int> stage(1);
    set->Setup(stage);
    EXPECT_TRUE(Shown(0));
    EXPECT_FLOAT_EQ(Width(0), 1.0f) << "the current stage is not animated";
    stage.SetValue(2);
    Frames(7);
    EXPECT_LT(Width(0), 0.9f) << "a later stage is";
    Frames(30);
    EXPECT_TRUE(Shown(1));
    // Disabled, the set stops following the stage.
    set->GetGameObject().SetActive(false);
    // If the set still followed the property, stage 0 would turn the index to -1.
    stage.SetValue(0);
    EXPECT_EQ(set->CurrentHandsIndex, 1);
}

TEST_F(EvolveSet, AttackCallsReachOnlyTheHandsShown) {
    set->PlayAttack();  // no hands: nothing happens
    set->PlayAttackTrigger();
    set->StopAttack();
    set->SetEvolveStage(2);
    set->PlayAttack();
    EXPECT_TRUE(hands[1]->IsAttacking());
    EXPECT_TRUE(glow[1]->ActiveSelf());
    EXPECT_FALSE(hands[0]->IsAttacking());
    Frames(6);
    // The pivot is looked up by the name given to it in SetUp; renaming it there breaks this
    // lookup.
    const glm::quat swung = hands[1]->GetTransform().Find("WeaponHand")->LocalRotation();
    EXPECT_GT(std::abs(glm::angle(swung)), 0.1f) << "the weapon swings";
    set->StopAttack();
    EXPECT_FALSE(hands[1]->IsAttacking());
    EXPECT_FALSE(glow[1]->ActiveSelf());
    // No frame runs after StopAttack, so the weapon has to return to its rest rotation within the
    // call itself.
    EXPECT_FLOAT_EQ(glm::angle(hands[1]->GetTransform().Find("WeaponHand")->LocalRotation()), 0.0f);
}

}  // namespace
