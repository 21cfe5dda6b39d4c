// BuildHeadLook for every shape: a head standing on y = 0, about 1.2 tall at Size 1, facing +z,
// carrying the parts the head drives, with hands per stage holding its weapons.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/heads/view/HeadBody.h"
#include "game/heads/view/HeadEvolveSet.h"
#include "game/heads/view/HeadEyes.h"
#include "game/heads/view/HeadHands.h"
#include "game/heads/view/HeadVFX.h"
#include "game/heads/view/HeadView.h"
#include "game/heads/view/HeadWaterDropView.h"
#include "tests/game/heads/view/HeadViewFixture.h"

namespace {

using Zorbit::HeadShape;

// Builds a head for each HeadShape through the fixture's BuildHead and inspects the resulting
// object tree without drawing it. One test checks the geometry and the parts a head must carry,
// the other how thirst values reach the blend shapes and the body's material. Nothing is stepped
// in between: the values are read straight after the build or after calls with zero duration.
class LookBuilder : public HeadViewTest::HeadViewFixture,
                    public ::testing::WithParamInterface<HeadShape> {};

TEST_P(LookBuilder, AHeadStandsOnTheGroundFacesForwardAndCarriesItsParts) {
    Zorbit::HeadLook look;
    look.Shape = GetParam();
    look.Weapons = {Zorbit::HeadWeapon::Club, Zorbit::HeadWeapon::Staff};
    Engine::GameObject& head = BuildHead(look);
    // Relies on BuildHead making "View" the root's first child.
    Engine::GameObject& view = head.GetTransform().GetChild(0).GetGameObject();

    auto* body = view.GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    // The mesh itself: a renderer's culling bounds also cover its blend shapes' reach.
    const Engine::Bounds bounds = Engine::TransformBounds(
        body->GetMesh()->GetBounds(), body->GetTransform().LocalToWorldMatrix());
    // The lower edge may miss the ground by 0.02 at most, so a head neither floats nor sinks in.
    EXPECT_NEAR(bounds.min.y, 0.0f, 0.02f);
    EXPECT_GT(bounds.max.y, 0.95f);
    EXPECT_LT(bounds.max.y, 1.4f);

    auto* eyes = view.GetComponentInChildren<Zorbit::HeadEyes>();
    ASSERT_NE(eyes, nullptr);
    ASSERT_EQ(eyes->_eyes.size(), 2u);
    for (Engine::Transform* eye : eyes->_eyes) {
        EXPECT_GT(eye->Position().z, 0.2f) << "the face is on the +z side";
        EXPECT_GT(eye->Position().y, 0.5f);
    }
    // The product is negative only when the eyes lie on opposite sides of x = 0; an eye exactly in
    // the middle fails too.
    EXPECT_LT(eyes->_eyes[0]->Position().x * eyes->_eyes[1]->Position().x, 0.0f);

    auto* set = view.GetComponentInChildren<Zorbit::HeadEvolveSet>(true);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->EvolvesCount(), 2);
    // Passing true includes inactive objects. Both pairs must exist already, while the search for
    // active ones below must find none.
    EXPECT_EQ(view.GetComponentsInChildren<Zorbit::HeadHands>(true).size(), 2u);
    EXPECT_TRUE(view.GetComponentsInChildren<Zorbit::HeadHands>(false).empty())
        << "no hands before the head sets its stage";
    EXPECT_NE(view.GetComponentInChildren<Zorbit::HeadVFX>(), nullptr);
    auto* drop = view.GetComponentInChildren<Zorbit::HeadWaterDropView>();
    ASSERT_NE(drop, nullptr);
    EXPECT_FLOAT_EQ(drop->HeadFactor, 1.0f) << "a head is built thirsty";
}

TEST_P(LookBuilder, TheThirstShapesMoveTheFaceBetweenParchedAndContent) {
    Zorbit::HeadLook look;
    look.Shape = GetParam();
    // A size other than 1 shows that the scale reaches the view and that the banner height follows
    // it.
    look.Size = 1.5f;
    Engine::GameObject& head = BuildHead(look);
    auto& view = *head.GetComponentInChildren<Zorbit::HeadView>();
    EXPECT_FLOAT_EQ(view.GetTransform().LocalScale().x, 1.5f);
    Engine::SkinnedMeshRenderer* mouth = nullptr;
    for (auto* r : view.GetGameObject().GetComponentsInChildren<Engine::SkinnedMeshRenderer>()) {
        // Body and mouth are both skinned renderers, so the mouth is told apart by its object's
        // name.
        if (r->GetGameObject().GetName() == "Mouth") mouth = r;
    }
    ASSERT_NE(mouth, nullptr);
    auto& body = *view.GetGameObject().GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    // Fetches the material and its offset anew on each call, so the checks see the value after the
    // latest update.
    const auto offset = [&] { return body.CurrentMaterial()->GetColor("_Offset").x; };

    // Read before any update: a new head starts fully parched, which is weight 100 on both shapes.
    EXPECT_FLOAT_EQ(mouth->GetBlendShapeWeight(Zorbit::kMouthOpenShape), 100.0f);
    EXPECT_FLOAT_EQ(body.GetBlendShapeWeight(Zorbit::kBodyParchedShape), 100.0f);
    EXPECT_GT(offset(), 0.0f);
    view.UpdateShapes(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(mouth->GetBlendShapeWeight(Zorbit::kMouthOpenShape), 0.0f);
    EXPECT_FLOAT_EQ(body.GetBlendShapeWeight(Zorbit::kBodyParchedShape), 0.0f);
    EXPECT_FLOAT_EQ(offset(), 0.0f);
    // Weights are the thirst value times 100, so 0.5 gives 50.
    view.ChangeMouth(0.5f, 0.0f);  // chewing moves the mouth alone
    EXPECT_FLOAT_EQ(mouth->GetBlendShapeWeight(Zorbit::kMouthOpenShape), 50.0f);
    EXPECT_FLOAT_EQ(body.GetBlendShapeWeight(Zorbit::kBodyParchedShape), 0.0f);
    // A head is about 1.2 tall at size 1, so at 1.5 the banner has to be above 1.8.
    EXPECT_GT(view.BannerOffset().y, 1.5f * 1.2f) << "banners float above the scaled head";
}

std::string ShapeName(const ::testing::TestParamInfo<HeadShape>& shape) {
    static const char* kNames[] = {"Round", "Tall", "Wide", "Square", "Pear", "Horned"};
    // Indexed by the enum's numeric value, so the names must keep the order of HeadShape. They end
    // up in the test names and must stay unique.
    return kNames[static_cast<int>(shape.param)];
}

INSTANTIATE_TEST_SUITE_P(Heads, LookBuilder,
                         ::testing::Values(HeadShape::Round, HeadShape::Tall, HeadShape::Wide,
                                           HeadShape::Square, HeadShape::Pear, HeadShape::Horned),
                         ShapeName);

}  // namespace
