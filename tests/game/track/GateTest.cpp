// Track gates: the runner's trigger meeting real gate volumes of the templates, pair voiding,
// what each look shows for its data, the evolve arrows' jump, and the gate's derived values.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/character/CharacterTrigger.h"
#include "game/track/BoostGateView.h"
#include "game/track/ComposeGates.h"
#include "game/track/EvolveGateView.h"
#include "game/track/Gate.h"
#include "game/track/GateIcons.h"
#include "game/track/GateLooks.h"
#include "game/track/GateTemplates.h"
#include "game/track/GateViewAssets.h"
#include "game/track/MoneyGateView.h"
#include "tests/engine/core/Journal.h"

namespace {

using Zorbit::Gate;
using Zorbit::GateDescription;
using Zorbit::GateViewKind;
using Currency = Zorbit::Gate::Currency;

// Builds gates from their templates in a headless scene, moves a trigger sphere into them, and
// checks which gates are reported, which stay active and what their looks show. A contact passes
// through CharacterTrigger to the fixture's subscription, which records the gate and calls
// Activate on it; that call uses the gate up and voids its linked partner. Positions are set
// before a step of the headless loop and results are read after it. The data tests at the end need
// no scene and work on plain values.
constexpr float kTrackWidth = 3.0f;

// The child object `name` of a gate's tree.
Engine::GameObject& Part(Engine::GameObject& gate, const char* name) {
    // Throws with the part's name when the lookup fails, so a part renamed in a template gives a
    // readable test failure and not a null dereference.
    Engine::Transform* part = gate.GetTransform().Find(name);
    if (!part) throw std::logic_error(std::string("no part ") + name);
    return part->GetGameObject();
}

// BoostAngle and Evolve have no entry here, and ABoostViewLackingTheCurrencyIsNeverBuilt relies on
// that: adding either one would make one of its throw checks fail.
std::shared_ptr<const Zorbit::GateViewAssets> TestAssets() {
    std::map<Currency, Zorbit::BoostGateView::BoostData> boost;
    boost[Currency::BoostDistance] = {"Range", Zorbit::GateIcons::Make("range")};
    boost[Currency::BoostRate] = {"Rate", Zorbit::GateIcons::Make("rate")};
    boost[Currency::ChangeWaterJet] = {"Water", Zorbit::GateIcons::Make("water")};
    return std::make_shared<const Zorbit::GateViewAssets>(
        Zorbit::MakeGateViewAssets(std::move(boost), nullptr));
}

GateDescription Describe(GateViewKind view, Currency currency, float value, bool isBest = false) {
    return GateDescription::Of(view, currency, value, isBest);
}

// A runner's body (trigger sphere with CharacterTrigger) and a journal of the gates it reports.
// Like the services, the journal's handler uses up every gate it hears of.
class GateFixture : public testing::Test {
protected:
    // The body is placed at kAway and subscribed before the closing step, so it has already lived
    // through one frame without contact when a test places its gates.
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        scene = std::make_unique<Engine::Scene>();
        body = &scene->CreateGameObject("Body");
        body->GetTransform().SetPosition(kAway);
        trigger = &body->AddComponent<Zorbit::CharacterTrigger>();
        body->AddComponent<Engine::TriggerBody>();
        body->AddComponent<Engine::SphereCollider>(0.4f).SetIsTrigger(true);
        subscriptions.Add(trigger->Gate().OnTriggered().Subscribe([this](Gate* gate) {
            reported.push_back(gate);
            // Activating inside the handler is what lets one contact void the partner before
            // another contact of the same frame is handled. Collecting the gates and activating
            // them after the step would let a pass through the seam report both.
            gate->Activate();
        }));
        Engine::HeadlessLoop::Step(*scene);
    }
    void TearDown() override {
        // The subscription goes first, while the trigger it listens to still exists; the scene
        // that owns the trigger is destroyed next, and the globals are reset once nothing of the
        // scene is left to use them.
        subscriptions.Dispose();
        scene.reset();
        EngineTest::ResetEngineGlobals();
    }

    Engine::GameObject& Pair(const GateDescription& left, const GateDescription& right) {
        // Returns the root of the pair. The gates themselves are its children "Left" and "Right",
        // which GateOf looks up.
        return scene->Instantiate(Zorbit::GatePairTemplate(left, right, kTrackWidth, assets));
    }
    Engine::GameObject& Single(const GateDescription& gate) {
        return scene->Instantiate(Zorbit::GateTemplate(gate, kTrackWidth, assets));
    }
    // The runner runs through the gate line at sideways position x, then leaves it.
    void PassAt(float x) {
        // The body jumps straight to z = 0 and needs a step there for the contact to be noticed.
        // The second step, back at kAway, ends the contact, so a later pass enters the volume
        // anew. Each call therefore advances the scene by exactly two frames, which the evolve
        // jump test counts on.
        body->GetTransform().SetPosition({x, 1.0f, 0.0f});
        Engine::HeadlessLoop::Step(*scene);
        body->GetTransform().SetPosition(kAway);
        Engine::HeadlessLoop::Step(*scene);
    }
    static Gate& GateOf(Engine::GameObject& pair, const char* side) {
        return *Part(pair, side).GetComponent<Gate>();
    }

    // Ten units before the line z = 0 where PassAt meets the gates, far more than the sphere's
    // radius of 0.4.
    const glm::vec3 kAway{0.0f, 1.0f, -10.0f};
    // Held by the fixture as well as handed to the templates, so tests can compare a gate's
    // materials and textures with these very objects by pointer.
    std::shared_ptr<const Zorbit::GateViewAssets> assets = TestAssets();
    std::unique_ptr<Engine::Scene> scene;
    Engine::GameObject* body = nullptr;
    Zorbit::CharacterTrigger* trigger = nullptr;
    Engine::CompositeDisposable subscriptions;
    // Gates in the order they were reported. The pointers do not own anything and are compared by
    // identity; after a gate is destroyed its entry must not be dereferenced.
    std::vector<Gate*> reported;
};

// --- Passing gates -------------------------------------------------------------------------

TEST_F(GateFixture, TakingOneGateOfAPairVoidsTheOtherWhichStaysInSight) {
    struct Case {
        const char* name;
        // The sphere has radius 0.4, so at x = -1.5 it covers -1.9 to -1.1 and stays clear of the
        // seam at x = 0; the same holds mirrored at 1.5. Each pass can thus meet just one gate of
        // the pair.
        float first, second;  // sideways positions of the two passes
        const char* taken;
        const char* voided;
    };
    const Case cases[] = {
        {"left, then right", -1.5f, 1.5f, "Left", "Right"},
        {"right, then left", 1.5f, -1.5f, "Right", "Left"},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the gate reported in the previous case has to be dropped
        // before the exact comparison below.
        reported.clear();
        Engine::GameObject& pair =
            Pair(Describe(GateViewKind::Boost, Currency::BoostRate, 0.2f),
                 Describe(GateViewKind::Boost, Currency::BoostDistance, -0.1f));
        Gate& taken = GateOf(pair, c.taken);
        Gate& voided = GateOf(pair, c.voided);
        ASSERT_TRUE(taken.IsActive() && voided.IsActive()) << c.name << ": active from awake";
        PassAt(c.first);
        PassAt(c.second);
        // One entry after two passes shows both halves of the rule: the first gate was reported
        // once, and the voided one was met without being reported.
        EXPECT_EQ(reported, std::vector<Gate*>{&taken}) << c.name;
        EXPECT_FALSE(voided.IsActive()) << c.name;
        EXPECT_FALSE(taken.GetGameObject().ActiveSelf()) << c.name << ": the used boost gate hides";
        // Checked through the hierarchy, since hiding the pair's root would take the voided gate
        // out of sight while its own flag stayed set.
        EXPECT_TRUE(voided.GetGameObject().ActiveInHierarchy()) << c.name << ": voided stays";
        // The next case builds its pair in the same place, so this one is destroyed and a frame is
        // run first; otherwise the runner could meet the volumes of both pairs.
        Engine::Destroy(pair);
        Engine::HeadlessLoop::Step(*scene);
    }
}

// Down the middle the runner's body meets both volumes in the same frame: the first contact
// takes its gate and voids the other before the second contact is sorted.
TEST_F(GateFixture, RunningThroughTheSeamOfAPairTakesOnlyOneGate) {
    Engine::GameObject& pair = Pair(Describe(GateViewKind::Boost, Currency::BoostRate, 0.2f),
                                    Describe(GateViewKind::Boost, Currency::BoostDistance, -0.1f));
    PassAt(0.0f);
    ASSERT_EQ(reported.size(), 1u);
    Gate& left = GateOf(pair, "Left");
    Gate& right = GateOf(pair, "Right");
    EXPECT_FALSE(left.IsActive());
    EXPECT_FALSE(right.IsActive());
    // Which contact comes first is left open, so the check does not name a side: the two flags
    // just have to differ, one gate hidden and one still shown.
    EXPECT_NE(left.GetGameObject().ActiveSelf(), right.GetGameObject().ActiveSelf())
        << "only the taken gate hides";
}

TEST_F(GateFixture, ASingleGateWorksAloneAndOnlyOnce) {
    Engine::GameObject& object = Single(Describe(GateViewKind::Money, Currency::BoostAngle, 0.3f));
    Gate& gate = *object.GetComponent<Gate>();
    PassAt(0.0f);
    // The second pass is a fresh entry into a volume that is still there, because this look does
    // not hide. Only the gate's own inactive state keeps it from being reported twice.
    PassAt(0.0f);
    EXPECT_EQ(reported, std::vector<Gate*>{&gate});
    EXPECT_FALSE(gate.IsActive());
    EXPECT_TRUE(object.ActiveSelf()) << "a money gate's look does not hide";
}

// The gates are built by hand, without a template, and Activate is called directly, so neither
// physics nor the fixture's handler takes part. It must cope with a null view on the activated
// gate and on the partner it voids.
TEST_F(GateFixture, AGateWithoutAViewIsUsedAndVoidsItsPartnerWithoutLooks) {
    Engine::GameObject& root = scene->CreateGameObject("Pair");
    Gate& left = scene->CreateGameObject("L", &root.GetTransform()).AddComponent<Gate>();
    Gate& right = scene->CreateGameObject("R", &root.GetTransform()).AddComponent<Gate>();
    // Linked both ways, as either gate of a pair may be the one taken and has to find the other.
    left.SetLinked(&right);
    right.SetLinked(&left);
    left.Activate();
    EXPECT_FALSE(left.IsActive());
    EXPECT_FALSE(right.IsActive());
    EXPECT_EQ(left.View(), nullptr);
}

TEST_F(GateFixture, APartnerDestroyedFirstIsLeftAlone) {
    Engine::GameObject& pair = Pair(Describe(GateViewKind::Boost, Currency::BoostRate, 0.2f),
                                    Describe(GateViewKind::Boost, Currency::BoostRate, 0.1f));
    Gate& left = GateOf(pair, "Left");
    Engine::Destroy(GateOf(pair, "Right").GetGameObject());
    Engine::HeadlessLoop::Step(*scene);
    // The link must read as null once the partner is gone, so that activating the left gate in the
    // pass below does not reach into a destroyed object.
    EXPECT_EQ(left.Linked(), nullptr);
    PassAt(-1.5f);
    EXPECT_EQ(reported, std::vector<Gate*>{&left});
}

// --- Looks -----------------------------------------------------------------------------------

TEST_F(GateFixture, EachLookShowsItsDataAtAwake) {
    // Materials are compared by pointer with these shared ones, so the planes must use the shared
    // material itself and not a copy of it.
    const Zorbit::GateLooks& looks = *assets->Looks;
    struct Case {
        const char* name;
        GateDescription gate;
        std::string label;
        bool positivePlane;
        bool glow;
    };
    // Sign and glow are varied independently: a best gate can be negative, and a positive one need
    // not glow. The sign picks the plane's material as well as the label, with zero on the
    // positive side.
    const Case cases[] = {
        {"zero counts as positive", Describe(GateViewKind::Boost, Currency::BoostRate, 0.0f),
         "+Rate", true, false},
        {"negative best boost", Describe(GateViewKind::Boost, Currency::BoostDistance, -0.2f, true),
         "-Range", false, true},
        {"money in its shortest form", Describe(GateViewKind::Money, Currency::BoostAngle, 50.0f),
         "50$", true, false},
        {"negative money with a fraction",
         Describe(GateViewKind::Money, Currency::BoostAngle, -2.5f, true), "-2.5$", false, true},
    };
    for (const Case& c : cases) {
        Engine::GameObject& object = Single(c.gate);
        // The label is already filled in although no frame has run since the gate was
        // instantiated; the text is set at awake, not in a later update.
        auto* label = object.GetComponentInChildren<Engine::TextMesh>(true);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->Text(), c.label) << c.name;
        Engine::MeshRenderer* plane = Part(object, "Plane").GetComponent<Engine::MeshRenderer>();
        EXPECT_EQ(plane->GetSharedMaterial(),
                  c.positivePlane ? looks.PositivePlane : looks.NegativePlane)
            << c.name;
        EXPECT_EQ(Part(object, "BestGlow").ActiveSelf(), c.glow) << c.name;
    }
}

// Two gates with different icons exist at once, so an icon written to the shared material would
// show up as the wrong texture on one of them.
TEST_F(GateFixture, TheBoostIconIsTheCurrencysOwnOnTheRenderersInstance) {
    Engine::GameObject& rate = Single(Describe(GateViewKind::Boost, Currency::BoostRate, 0.1f));
    Engine::GameObject& range =
        Single(Describe(GateViewKind::Boost, Currency::BoostDistance, 0.1f));
    auto icon = [](Engine::GameObject& gate) {
        return Part(gate, "Icon").GetComponent<Engine::MeshRenderer>();
    };
    EXPECT_EQ(icon(rate)->CurrentMaterial()->GetTexture("_BaseMap"),
              assets->Boost.at(Currency::BoostRate).Icon);
    EXPECT_EQ(icon(range)->CurrentMaterial()->GetTexture("_BaseMap"),
              assets->Boost.at(Currency::BoostDistance).Icon);
    EXPECT_FALSE(assets->Looks->Icon->HasProperty("_BaseMap"))
        << "the shared material is untouched";

    // A water gate's drop wears the colour of the water it gives; other icons stay white.
    GateDescription dirty = Describe(GateViewKind::Boost, Currency::ChangeWaterJet, -1.0f);
    // The drop takes the first colour of the list, but not its alpha: 0.5 goes in and 1.0 is
    // expected, so the icon stays opaque. The second colour has no effect on it.
    dirty.Data.JetColors = {{0.48f, 0.35f, 0.18f, 0.5f}, {0.66f, 0.51f, 0.31f, 1.0f}};
    Engine::GameObject& water = Single(dirty);
    EXPECT_EQ(icon(water)->CurrentMaterial()->GetTexture("_BaseMap"),
              assets->Boost.at(Currency::ChangeWaterJet).Icon);
    EXPECT_EQ(icon(water)->CurrentMaterial()->GetColor("_BaseColor"),
              glm::vec4(0.48f, 0.35f, 0.18f, 1.0f));
    // Read again after the water gate was tinted, to show that the tint reached neither an earlier
    // gate nor the shared material.
    EXPECT_EQ(icon(rate)->CurrentMaterial()->GetColor("_BaseColor"), glm::vec4(1.0f));
    EXPECT_EQ(assets->Looks->Icon->GetColor("_BaseColor"), glm::vec4(1.0f));
}

// The throw comes from making the template, before anything is instantiated. In the pair the left
// gate is valid and the right one is not, and that one is enough to refuse the whole pair.
TEST_F(GateFixture, ABoostViewLackingTheCurrencyIsNeverBuilt) {
    EXPECT_THROW(Zorbit::GateTemplate(Describe(GateViewKind::Boost, Currency::BoostAngle, 1.0f),
                                      kTrackWidth, assets),
                 std::invalid_argument);
    EXPECT_THROW(Zorbit::GatePairTemplate(Describe(GateViewKind::Boost, Currency::BoostRate, 0.1f),
                                          Describe(GateViewKind::Boost, Currency::Evolve, 1.0f),
                                          kTrackWidth, assets),
                 std::invalid_argument);
    // Another look carries any currency.
    EXPECT_NO_THROW(Zorbit::GateTemplate(Describe(GateViewKind::Money, Currency::BoostAngle, 1.0f),
                                         kTrackWidth, assets));
}

TEST_F(GateFixture, UsingAnEvolveGateHidesItsFieldAndJumpsTheArrowsOnce) {
    Engine::GameObject& object = Single(Describe(GateViewKind::Evolve, Currency::Evolve, 1.9f));
    auto& view = *object.GetComponent<Zorbit::EvolveGateView>();
    // Set after the gate is built but before it is used, so the jump, which is created on use, is
    // made with these numbers.
    view._arrowsForce = 0.6f;
    view._arrowsDuration = 0.8f;  // 48 frames: up in 12, down in 36
    Engine::Transform& arrows = *view._arrows;
    // The value 1.9 is shown as its floor, so the label reads 1 and not 2.
    EXPECT_EQ(object.GetComponentInChildren<Engine::TextMesh>()->Text(), "+1 Evolve");
    PassAt(0.0f);  // one frame in, one frame out: the jump has run one step
    EXPECT_FALSE(view._gateField->ActiveSelf());
    EXPECT_TRUE(object.ActiveSelf()) << "the frame and the arrows stay";
    Engine::HeadlessLoop::RunFrames(*scene, 11);  // step 12 of the jump: at the top
    EXPECT_NEAR(arrows.LocalPosition().y, 0.6f, 1e-4f);
    // Starts above the peak of 0.6, so the first sample of the descent replaces it.
    float lowest = 1.0f;
    // Twelve steps up plus these 36 make the full 48. Each one is sampled because a dip below the
    // rest height in mid-bounce would be gone again by the final frame.
    for (int i = 0; i < 36; ++i) {
        Engine::HeadlessLoop::Step(*scene);
        lowest = std::min(lowest, arrows.LocalPosition().y);
    }
    EXPECT_NEAR(arrows.LocalPosition().y, 0.0f, 1e-5f) << "back at rest after the duration";
    EXPECT_GE(lowest, -1e-5f) << "the bounce never sinks below the rest height";
    PassAt(0.0f);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(GateFixture, DestroyingAnEvolveGateMidJumpKillsTheJump) {
    Engine::GameObject& object = Single(Describe(GateViewKind::Evolve, Currency::Evolve, -0.5f));
    EXPECT_EQ(object.GetComponentInChildren<Engine::TextMesh>()->Text(), "-1 Evolve");
    auto& view = *object.GetComponent<Zorbit::EvolveGateView>();
    PassAt(0.0f);
    // The test keeps its own pointer to the sequence, since the view dies with the gate and cannot
    // be asked afterwards.
    const Engine::SequencePtr jump = view.ArrowsJump();
    ASSERT_TRUE(jump && jump->IsActive());
    Engine::Destroy(object);
    Engine::HeadlessLoop::RunFrames(*scene, 5);  // the sanitizers catch a write to the arrows
    EXPECT_FALSE(jump->IsActive());
}

// --- Data --------------------------------------------------------------------------------------

TEST(GateDataTest, IntValueFloorsAndZeroIsPositive) {
    struct Case {
        float value;
        int intValue;
        bool positive;
    };
    // Negative fractions tell floor from truncation: -0.5 gives -1 and -1.01 gives -2, where a
    // plain cast would give 0 and -1. The sign is taken from the value itself, and negative zero
    // compares equal to zero, so it counts as positive.
    const Case cases[] = {{1.9f, 1, true}, {-0.5f, -1, false}, {0.0f, 0, true},    {-0.0f, 0, true},
                          {2.0f, 2, true}, {-1.0f, -1, false}, {-1.01f, -2, false}};
    for (const Case& c : cases) {
        Gate::Data data;
        data.Value = c.value;
        EXPECT_EQ(data.IntValue(), c.intValue) << c.value;
        EXPECT_EQ(data.IsPositive(), c.positive) << c.value;
    }
}

TEST(GateDataTest, BoostNamesAndMoneyTextCarryTheSign) {
    const Zorbit::BoostGateView::BoostData range{"Range", nullptr};
    EXPECT_EQ(range.GetName(true), "+Range");
    EXPECT_EQ(range.GetName(false), "-Range");
    struct Case {
        float value;
        const char* text;
    };
    // Whole numbers lose their decimals and 0.1 prints without float noise. Unlike a boost name, a
    // positive amount gets no plus sign.
    const Case cases[] = {
        {50.0f, "50$"}, {0.0f, "0$"}, {0.25f, "0.25$"}, {-7.0f, "-7$"}, {0.1f, "0.1$"}};
    for (const Case& c : cases) {
        Gate::Data data;
        data.Value = c.value;
        EXPECT_EQ(Zorbit::MoneyGateView::GetText(data), c.text) << c.value;
    }
}

TEST(GateDataTest, CurrencyNamesGoBothWays) {
    // Every number from 0 to 4 must survive the trip to its name and back, so changing a name on
    // one side alone fails here.
    for (int i = 0; i <= 4; ++i) {
        const auto currency = static_cast<Currency>(i);
        EXPECT_EQ(Zorbit::GateCurrencyFromString(Zorbit::ToString(currency)), currency);
    }
    // Names are matched with their exact case; an unknown one gives an empty optional, not a
    // default currency.
    EXPECT_EQ(Zorbit::GateCurrencyFromString("boostRate"), std::nullopt);
}

}  // namespace
