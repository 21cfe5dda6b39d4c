// HeadView: shapes dispatched in order, flashes fading and overlapping, flashes kept per head,
// the skin swap, and trembling switched on and off.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/heads/view/HeadView.h"
#include "game/heads/view/HeadViewConfig.h"
#include "tests/game/heads/view/HeadViewFixture.h"

namespace {

using Zorbit::HeadView;

// Records every evaluation it receives, in one journal shared by several shapes.
class RecordingShape : public HeadView::IBlendShape {
public:
    // The journal is held by reference, so it must stay alive for as long as the shape may be
    // evaluated. The tag goes first in each entry and tells the shapes that share the journal
    // apart.
    RecordingShape(std::vector<std::string>& journal, std::string tag)
        : _journal(journal), _tag(std::move(tag)) {}
    // std::to_string writes six decimals and the first four characters are kept, so 0.75f is
    // recorded as "0.75" and 0.0f as "0.00". Digits are cut off, not rounded, so tests should pass
    // values that two decimals hold exactly.
    void Evaluate(float f, float duration, Engine::GameObject& owner) override {
        _journal.push_back(_tag + " " + std::to_string(f).substr(0, 4) + " " +
                           std::to_string(duration).substr(0, 4) + " " + owner.GetName());
    }

private:
    std::vector<std::string>& _journal;
    std::string _tag;
};

class HeadViewParts : public HeadViewTest::HeadViewFixture {
protected:
    // The two flashes get different colours, so _BlinkColor alone tells which of them wrote last.
    // Linear easing lets the tests calculate the factor as 1 - frame / frames.
    void SetUp() override {
        HeadViewFixture::SetUp();
        config._damageBlink = {{1.0f, 0.0f, 0.0f, 1.0f}, Engine::Ease::Linear};
        config._evolveBlink = {{0.0f, 1.0f, 0.0f, 1.0f}, Engine::Ease::Linear};
        // Half a second is 30 frames at the 60 per second the tests count with, so 120 frames hold
        // four passes of the shake. Only the z component has strength.
        config.ShakeDuration = 0.5f;
        config.ShakeStrength = {0.0f, 0.0f, 20.0f};
        config.ShakeVibrato = 10;
        config.ShakeMaxDelay = 0.0f;
    }

    // A view with a body and, below it, a hidden part (as the hands are at stage 0).
    HeadView& MakeView(const std::string& name,
                       const std::shared_ptr<Engine::Material>& shared = nullptr) {
        Engine::GameObject& object = Make(name);
        auto& view = object.AddComponent<HeadView>();
        // The view gets a pointer to the fixture's own config, so tests can compare what a
        // renderer shows with the same object.
        view.SetConfig(&config);
        // Passing a material puts several views on one shared asset; without it each view gets a
        // material of its own and cannot influence another.
        const auto material = shared ? shared : std::make_shared<Engine::Material>("lit");
        Make("Body", &object).AddComponent<Engine::SkinnedMeshRenderer>(box, material);
        Engine::GameObject& hidden = Make("Hidden", &object);
        hidden.AddComponent<Engine::MeshRenderer>(box, material);
        // Switched off only after its renderer is in place: the view has to find renderers on
        // inactive objects too.
        hidden.SetActive(false);
        return view;
    }

    // The fallback of -1 lies outside the 0 to 1 range of a flash, so a factor that was never
    // written cannot be mistaken for one that has faded to 0.
    static float Factor(Engine::MeshRenderer& r) {
        return r.CurrentMaterial()->GetFloat("_BlinkFactor", -1.0f);
    }
    static glm::vec4 Color(Engine::MeshRenderer& r) {
        return r.CurrentMaterial()->GetColor("_BlinkColor", glm::vec4(-1.0f));
    }

    Zorbit::HeadViewConfig config;
    std::shared_ptr<const Engine::Mesh> box =
        std::make_shared<const Engine::Mesh>(Engine::Primitives::Box());
};

// The mouth shape is added between the two thirst shapes on purpose. The journal has to show the
// thirst shapes in the order they were added and the mouth after both, wherever it came in the
// adding.
TEST_F(HeadViewParts, UpdateShapesRunsTheThirstShapesThenTheMouthAndChangeMouthOnlyTheMouth) {
    HeadView& view = MakeView("View");
    std::vector<std::string> journal;
    view.AddShape(std::make_unique<RecordingShape>(journal, "thirst1"));
    view.AddMouthShape(std::make_unique<RecordingShape>(journal, "mouth"));
    view.AddShape(std::make_unique<RecordingShape>(journal, "thirst2"));
    view.UpdateShapes(0.75f, 0.5f);
    view.ChangeMouth(0.25f, 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"thirst1 0.75 0.50 View", "thirst2 0.75 0.50 View",
                                                 "mouth 0.75 0.50 View", "mouth 0.25 0.00 View"}));
}

TEST_F(HeadViewParts, AFlashFadesFromOneToZeroOnEveryRendererBelowTheView) {
    HeadView& view = MakeView("View");
    view.Blink(0.5f);
    const std::vector<Engine::MeshRenderer*> renderers = view.GetRenderers();
    ASSERT_EQ(renderers.size(), 2u) << "the hidden part flashes too";
    // One frame has to run before the loop, because pass n checks the state after n frames: 1 -
    // 1/30 in the first pass, 0.5 in the 15th and 0 in the 30th.
    Frames(1);
    // Starts above any factor a flash can have, so the first comparison in the loop holds.
    float last = 2.0f;
    for (int frame = 1; frame <= 30; ++frame) {
        for (Engine::MeshRenderer* r : renderers) {
            EXPECT_EQ(Color(*r), config._damageBlink.Color);
            EXPECT_NEAR(Factor(*r), 1.0f - frame / 30.0f, 1e-3f) << "frame " << frame;
        }
        EXPECT_LT(Factor(*renderers[0]), last);
        last = Factor(*renderers[0]);
        Frames(1);
    }
    // The loop's last pass has run a 31st frame, one past the end of the flash, so this checks
    // that the factor stays at 0 afterwards.
    EXPECT_FLOAT_EQ(Factor(*renderers[0]), 0.0f);
}

TEST_F(HeadViewParts, TheLaterStartedOfTwoFlashesDecidesWhileBothRun) {
    HeadView& view = MakeView("View");
    Engine::MeshRenderer& body = *view.GetRenderers()[0];
    view.Blink(1.0f);  // 60 frames, red
    Frames(10);
    view.BlinkEvolve(0.25f);  // 15 frames, green, started later
    for (int frame = 1; frame <= 15; ++frame) {
        Frames(1);
        // Both flashes write the same two properties, so the colour shows which one had the last
        // word. The evolve flash still decides in its 15th frame, where its factor is already 0.
        EXPECT_EQ(Color(body), config._evolveBlink.Color) << "frame " << frame;
        EXPECT_NEAR(Factor(body), 1.0f - frame / 15.0f, 1e-3f) << "frame " << frame;
    }
    // The evolve flash is over; the damage flash goes on where its own time stands.
    Frames(1);
    EXPECT_EQ(Color(body), config._damageBlink.Color);
    // The damage flash has run 10 + 15 + 1 = 26 of its 60 frames, which gives about 0.57. A flash
    // that paused while covered would stand at 11 frames, about 0.82.
    EXPECT_NEAR(Factor(body), 1.0f - 26.0f / 60.0f, 1e-3f);
}

TEST_F(HeadViewParts, AFlashStaysOnItsOwnHeadWhenHeadsShareAMaterial) {
    auto shared = std::make_shared<Engine::Material>("lit");
    HeadView& flashed = MakeView("A", shared);
    HeadView& other = MakeView("B", shared);
    // The result is dropped: the call makes the other view gather its renderers before the first
    // one flashes.
    other.GetRenderers();
    flashed.Blink(0.5f);
    Frames(5);
    // Five of 30 frames have passed, so the factor is about 0.83. The shared asset must lack the
    // property and the other head must still return the fallback of -1.
    EXPECT_GT(Factor(*flashed.GetRenderers()[0]), 0.5f);
    EXPECT_FALSE(shared->HasProperty("_BlinkFactor"));
    EXPECT_FLOAT_EQ(Factor(*other.GetRenderers()[0]), -1.0f);
}

TEST_F(HeadViewParts, TheSkinSwapKeepsTheFaceOnItsOwnInstanceWithTheThirstTint) {
    Engine::GameObject& object = Make("View");
    auto& view = object.AddComponent<HeadView>();
    auto skin = std::make_shared<Engine::Material>("lit");
    auto poop = std::make_shared<Engine::Material>("lit");
    auto& face = Make("Body", &object).AddComponent<Engine::SkinnedMeshRenderer>(box, skin);
    view.SetSkins(&face, skin, poop);
    view.GetRenderers();
    // Set before the swap, to show that the value is carried over to the material the face gets
    // next.
    face.GetMaterial()->SetVector("_Offset", {0.5f, 0.0f, 0.0f, 0.0f});
    view.SetRenderMaterial(true);
    // The shared material names the asset that was swapped in, while the current one is what the
    // face draws with. The two must differ, or a value written for this head would land in the
    // asset.
    EXPECT_EQ(face.GetSharedMaterial(), poop);
    ASSERT_NE(face.CurrentMaterial(), poop.get())
        << "a flash must not reach every poop-soaked head";
    EXPECT_EQ(face.CurrentMaterial()->GetColor("_Offset"), glm::vec4(0.5f, 0.0f, 0.0f, 0.0f));
    view.SetRenderMaterial(false);
    EXPECT_EQ(face.GetSharedMaterial(), skin);
}

TEST_F(HeadViewParts, TremblingRunsUntilSwitchedOffAndLeavesTheViewAtRest) {
    HeadView& view = MakeView("View");
    Engine::Transform& t = view.GetTransform();
    // The rest pose is turned by 30 degrees, so going back to rest cannot be confused with a reset
    // to the identity rotation.
    const glm::quat rest = Engine::Quaternion::Euler({0.0f, 30.0f, 0.0f});
    t.SetLocalRotation(rest);
    view.SetShake(true);
    EXPECT_TRUE(view.IsShaking());
    float largest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {  // several passes of the endless shake
        Frames(1);
        largest = std::max(largest, Engine::Quaternion::Angle(rest, t.LocalRotation()));
    }
    EXPECT_GT(largest, 5.0f);
    EXPECT_TRUE(view.IsShaking()) << "it repeats without end";
    // Switching on again restarts from rest rather than from the shaken pose.
    view.SetShake(true);
    // Checked before another frame runs, so the return to rest must happen inside SetShake itself.
    EXPECT_LT(Engine::Quaternion::Angle(rest, t.LocalRotation()), 1e-2f);
    // Seven frames stop the shake in the middle of a 30-frame pass, where the view is not at rest
    // by chance.
    Frames(7);
    view.SetShake(false);
    EXPECT_FALSE(view.IsShaking());
    EXPECT_LT(Engine::Quaternion::Angle(rest, t.LocalRotation()), 1e-2f);
    // A whole pass more shows that nothing left over from the shake writes to the rotation after
    // it was switched off.
    Frames(30);
    EXPECT_LT(Engine::Quaternion::Angle(rest, t.LocalRotation()), 1e-2f);
}

}  // namespace
