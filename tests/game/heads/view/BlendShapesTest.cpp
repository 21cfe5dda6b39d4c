// The six thirst and mouth shapes: each applies its finish value at factor 1 and its start at 0
// at once, tweens linearly over a duration, and a new evaluation replaces a running tween.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/heads/view/HeadWaterDropView.h"
#include "game/heads/view/MaterialOffsetBlenShape.h"
#include "game/heads/view/PositionBlenShape.h"
#include "game/heads/view/RendererBlenShape.h"
#include "game/heads/view/RotateBlenShape.h"
#include "game/heads/view/ScaleBlenShape.h"
#include "game/heads/view/WaterDropBlendShape.h"
#include "tests/game/heads/view/HeadViewFixture.h"

namespace {

using Zorbit::HeadView;

// A shape on a fresh object, and where its effect stands between start (0) and finish (1).
struct ShapeUnderTest {
    std::unique_ptr<HeadView::IBlendShape> shape;
    // Reads the effect back from the object on every call, through a raw pointer to one of its
    // components, so it may only be called while that object lives.
    std::function<float()> progress;
};

struct ShapeCase {
    const char* name;
    // True where a factor above 1 stops at the finish value; false where it carries on past it.
    bool clampsFactor;
    std::function<ShapeUnderTest(Engine::GameObject& owner)> make;
};

// Builds a box with a single blend shape at index 0. The deltas are sized to the mesh's positions,
// one for each vertex.
std::shared_ptr<Engine::Mesh> MeshWithOneShape() {
    auto mesh = std::make_shared<Engine::Mesh>(Engine::Primitives::Box());
    Engine::BlendShape shape;
    shape.name = "S";
    shape.positionDeltas.assign(mesh->positions.size(), glm::vec3(0.1f));
    mesh->blendShapes.push_back(shape);
    return mesh;
}

// Each entry picks its own start and finish values and undoes them in progress, so the tests can
// compare all the shapes on one scale from 0 to 1.
const ShapeCase kCases[] = {
    {"Position", true,
     [](Engine::GameObject& owner) {
         auto shape = std::make_unique<Zorbit::PositionBlenShape>();
         Engine::Transform* t = &owner.GetTransform();
         shape->_target = t;
         shape->_startPosition = {1.0f, 0.0f, 0.0f};
         shape->_finishPosition = {3.0f, 0.0f, 0.0f};
         // x runs from 1 to 3, so a factor of 0.6 puts it at 2.2 and (2.2 - 1) / 2 gives 0.6 back.
         return ShapeUnderTest{std::move(shape),
                               [t] { return (t->LocalPosition().x - 1.0f) / 2.0f; }};
     }},
    {"Scale", true,
     [](Engine::GameObject& owner) {
         auto shape = std::make_unique<Zorbit::ScaleBlenShape>();
         Engine::Transform* t = &owner.GetTransform();
         shape->_target = t;
         shape->_startScale = glm::vec3(1.0f);
         shape->_finishScale = {1.0f, 0.0f, 1.0f};
         // Only y changes, from 1 down to 0, so progress is what y has lost: at factor 0.6 it
         // stands at 0.4.
         return ShapeUnderTest{std::move(shape), [t] { return 1.0f - t->LocalScale().y; }};
     }},
    {"Rotate", true,
     [](Engine::GameObject& owner) {
         auto shape = std::make_unique<Zorbit::RotateBlenShape>();
         Engine::Transform* t = &owner.GetTransform();
         shape->_target = t;
         shape->_startRotation = {0.0f, 0.0f, 10.0f};
         shape->_finishRotation = {0.0f, 0.0f, 50.0f};
         // Measures the angle turned away from the 10 degree start, out of a span of 40. Factor
         // 0.6 gives 34 degrees, which is 24 away, and 24 / 40 = 0.6.
         return ShapeUnderTest{std::move(shape), [t] {
                                   const float angle = Engine::Quaternion::Angle(
                                       Engine::Quaternion::Euler({0, 0, 10.0f}),
                                       t->LocalRotation());
                                   return angle / 40.0f;
                               }};
     }},
    {"MaterialOffset", true,
     [](Engine::GameObject& owner) {
         auto material = std::make_shared<Engine::Material>("lit");
         // A w other than zero lets the check in progress notice a shape that overwrites the whole
         // vector instead of x, y and z.
         material->SetVector("_Offset", {0.0f, 0.0f, 0.0f, 0.25f});
         auto& renderer = owner.AddComponent<Engine::MeshRenderer>(
             std::make_shared<const Engine::Mesh>(Engine::Primitives::Box()), material);
         auto shape = std::make_unique<Zorbit::MaterialOffsetBlenShape>();
         shape->_renderer = &renderer;
         shape->_finishOffset = {0.5f, 0.0f, 0.0f};
         Engine::MeshRenderer* r = &renderer;
         return ShapeUnderTest{std::move(shape), [r] {
                                   const glm::vec4 o = r->CurrentMaterial()->GetColor("_Offset");
                                   // The push along the normal (w) is the material's own.
                                   EXPECT_FLOAT_EQ(o.w, 0.25f);
                                   return o.x / 0.5f;
                               }};
     }},
    {"Renderer", false,
     [](Engine::GameObject& owner) {
         auto& renderer = owner.AddComponent<Engine::SkinnedMeshRenderer>(MeshWithOneShape());
         auto shape = std::make_unique<Zorbit::RendererBlenShape>();
         shape->_renderer = &renderer;
         shape->_index = 0;
         // Factor 1 means a weight of 80, and since this shape does not clamp, 1.25 gives a weight
         // of 100.
         shape->_maxBSWeight = 80.0f;
         Engine::SkinnedMeshRenderer* r = &renderer;
         return ShapeUnderTest{std::move(shape), [r] { return r->GetBlendShapeWeight(0) / 80.0f; }};
     }},
    {"WaterDrop", false,
     [](Engine::GameObject& owner) {
         auto& drop = owner.AddComponent<Zorbit::HeadWaterDropView>();
         auto shape = std::make_unique<Zorbit::WaterDropBlendShape>();
         shape->_waterDrop = &drop;
         Zorbit::HeadWaterDropView* d = &drop;
         return ShapeUnderTest{std::move(shape), [d] { return d->HeadFactor; }};
     }},
};

class BlendShapes : public HeadViewTest::HeadViewFixture,
                    public ::testing::WithParamInterface<ShapeCase> {
protected:
    // The fixture's name is spelled out because this Make() hides the one it inherits. Owner()
    // looks the object up by the name given here, so Make() has to run first.
    ShapeUnderTest Make() { return GetParam().make(HeadViewFixture::Make("Part")); }
    Engine::GameObject& Owner() { return *scene->Find("Part"); }
};

TEST_P(BlendShapes, FactorsOneAndZeroApplyAtOnce) {
    ShapeUnderTest s = Make();
    s.shape->Evaluate(1.0f, 0.0f, Owner());
    EXPECT_NEAR(s.progress(), 1.0f, 1e-4f);
    s.shape->Evaluate(0.0f, 0.0f, Owner());
    EXPECT_NEAR(s.progress(), 0.0f, 1e-4f);
    // The shape was just put back to 0, so reaching 1 here must come from this call and not from
    // the first one.
    s.shape->Evaluate(1.0f, -1.0f, Owner());
    EXPECT_NEAR(s.progress(), 1.0f, 1e-4f) << "a negative duration counts as none";
}

TEST_P(BlendShapes, FactorsBeyondTheEndsClampOnlyWhereTheShapeSaysSo) {
    ShapeUnderTest s = Make();
    // A factor inside the range comes first, to show that clamping and non-clamping shapes agree
    // there.
    s.shape->Evaluate(0.6f, 0.0f, Owner());
    EXPECT_NEAR(s.progress(), 0.6f, 1e-4f);
    s.shape->Evaluate(1.25f, 0.0f, Owner());
    EXPECT_NEAR(s.progress(), GetParam().clampsFactor ? 1.0f : 1.25f, 1e-4f);
}

TEST_P(BlendShapes, ADurationTweensLinearlyFromTheCurrentValue) {
    ShapeUnderTest s = Make();
    s.shape->Evaluate(0.0f, 0.0f, Owner());
    s.shape->Evaluate(1.0f, 0.5f, Owner());
    EXPECT_NEAR(s.progress(), 0.0f, 1e-4f) << "nothing moves before the next frame";
    Frames(15);  // 0.25 s
    // One frame is worth 1/30 of this half-second tween, about 0.033, so the tolerance allows less
    // than a frame of drift.
    EXPECT_NEAR(s.progress(), 0.5f, 0.02f);
    Frames(15);
    EXPECT_NEAR(s.progress(), 1.0f, 1e-4f);
    // Runs on past the end, where the finish value has to hold.
    Frames(5);
    EXPECT_NEAR(s.progress(), 1.0f, 1e-4f);
}

TEST_P(BlendShapes, ANewEvaluationReplacesTheRunningTween) {
    ShapeUnderTest s = Make();
    s.shape->Evaluate(0.0f, 0.0f, Owner());
    s.shape->Evaluate(1.0f, 1.0f, Owner());
    Frames(30);
    // The measured value is kept, not an exact 0.5, because the next tween starts from wherever
    // this one really stands.
    const float halfway = s.progress();
    EXPECT_NEAR(halfway, 0.5f, 0.02f);
    // The second tween starts where the first one stands and heads back to 0.
    s.shape->Evaluate(0.0f, 0.5f, Owner());
    Frames(15);
    // 15 frames are half of the second tween's 0.5 s, so half of the starting value is left, about
    // 0.25.
    EXPECT_NEAR(s.progress(), halfway * 0.5f, 0.02f);
    // The second tween ends after 15 of these frames. By the last one 75 frames have passed since
    // the first tween began, more than its full second, so its pull towards 1 would show.
    Frames(30);
    EXPECT_NEAR(s.progress(), 0.0f, 1e-4f) << "the first tween no longer writes";
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Heads, BlendShapes, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

class BlendShapeLifetime : public HeadViewTest::HeadViewFixture {};

TEST_F(BlendShapeLifetime, AShapeTweenDiesWithItsOwner) {
    Engine::GameObject& owner = Make("Owner");
    Engine::GameObject& part = Make("Part", &owner);
    // The shape lives on the stack and outlasts the owner, so it is the owner's destruction, not
    // the shape's, that has to end the tween.
    Zorbit::PositionBlenShape shape;
    shape._target = &part.GetTransform();
    shape._finishPosition = {1.0f, 0.0f, 0.0f};
    // The owner passed here is what the tween's life is tied to. The part being moved is its child
    // and is destroyed along with it.
    shape.Evaluate(1.0f, 1.0f, owner);
    // Ten frames into a one-second tween, so it is still running when its owner goes.
    Frames(10);
    Engine::Destroy(owner);
    Frames(60);  // would write into freed memory if the tween outlived the owner
    EXPECT_EQ(Engine::TweenManager::Count(), 0);
}

}  // namespace
