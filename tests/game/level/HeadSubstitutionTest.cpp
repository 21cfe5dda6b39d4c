// Head placeholders of a new level become heads: a random opened head of a group by weight, or
// the level's reward head.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IInjectable.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/math/Quaternion.h"
#include "game/level/LevelHeadPlaceholdersSubstitutor.h"
#include "game/level/PersistentRandom.h"
#include "game/level/PlaceholderHead.h"
#include "game/level/RandomSubstitutionStrategy.h"
#include "tests/engine/core/Journal.h"
#include "tests/game/meta/CollectionRig.h"

namespace {

using Zorbit::HeadCategory;
using Zorbit::HeadSubstituteStrategy;
using Zorbit::PlaceholderHead;

// Hands out the given values in order; Reset starts them again.
class ScriptedRandom final : public Zorbit::PersistentRandom {
public:
    // The base class needs a seed, but Value and Reset are both replaced, so the 0 has no
    // influence on what is handed out.
    explicit ScriptedRandom(std::vector<float> values)
        : PersistentRandom(0), _values(std::move(values)) {}
    // at() throws once the values are used up, so a test fails if the strategy draws more often
    // than it was scripted for.
    float Value() override { return _values.at(_next++); }
    void Reset() override { _next = 0; }

private:
    std::vector<float> _values;
    std::size_t _next = 0;
};

// Each weight is divided by the sum and taken off the drawn value in turn; the first head at which
// the rest is no longer above 0 is chosen. For weights 1, 1, 2 the shares are 0.25, 0.25 and 0.5,
// so 0.25 leaves exactly 0 and still picks the first head. A drawn 0 picks the first head even
// when its weight is 0.
TEST(RandomSubstitutionStrategyTest, TheDrawnValueWalksTheWeightsInGroupOrder) {
    struct Row {
        std::vector<int> weights;
        float r;
        int chosen;  // index in the group
    };
    const std::vector<Row> rows = {
        {{1, 1, 2}, 0.0f, 0},        {{1, 1, 2}, 0.2f, 0},
        {{1, 1, 2}, 0.25f, 0},       {{1, 1, 2}, 0.3f, 1},  // 0.3 - 0.25 = 0.05 is still above 0
        {{1, 1, 2}, 0.5f, 1},        {{1, 1, 2}, 0.6f, 2},  // 0.6 - 0.25 - 0.25 = 0.1
        {{1, 1, 2}, 0.99999994f, 2}, {{5}, 0.7f, 0},
        {{0, 0}, 0.1f, 1},  // weights summing to nothing: the last head
        {{0, 3, 0}, 0.0f, 0},        {{0, 3, 0}, 0.5f, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("r " + std::to_string(row.r) + " over " + std::to_string(row.weights.size()));
        MetaTest::CollectionRig rig;
        for (std::size_t i = 0; i < row.weights.size(); ++i) {
            // IDs count from 1 in group order, which is why the check below adds 1 to the expected
            // index.
            rig.Add(0, static_cast<int>(i) + 1, HeadCategory::Progression, 0, row.weights[i]);
        }
        rig.Load();
        Zorbit::RandomSubstitutionStrategy strategy(
            rig.repository, std::make_unique<ScriptedRandom>(std::vector<float>{row.r}));
        PlaceholderHead& placeholder =
            rig.scene.CreateGameObject("P").AddComponent<PlaceholderHead>();
        const Zorbit::HeadTemplate* chosen = strategy.GetTemplate(placeholder);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->ID, row.chosen + 1);
    }
}

TEST(RandomSubstitutionStrategyTest, RestartReplaysTheRandomFromItsSeed) {
    MetaTest::CollectionRig rig;
    for (int id : {1, 2, 3}) rig.Add(0, id, HeadCategory::Progression, 0, 1);
    rig.Load();
    Zorbit::RandomSubstitutionStrategy strategy(
        rig.repository, std::make_unique<ScriptedRandom>(std::vector<float>{0.9f, 0.1f}));
    PlaceholderHead& placeholder = rig.scene.CreateGameObject("P").AddComponent<PlaceholderHead>();
    // Three equal weights give shares of a third. 0.9 less two thirds leaves about 0.23, so the
    // third head is chosen, while 0.1 is used up by the first.
    EXPECT_EQ(strategy.GetTemplate(placeholder)->ID, 3);
    EXPECT_EQ(strategy.GetTemplate(placeholder)->ID, 1);
    // Both scripted values are spent here, so without the reset the next draw would throw.
    strategy.Restart();
    EXPECT_EQ(strategy.GetTemplate(placeholder)->ID, 3);
}

TEST(PersistentRandomTest, ValuesStayBelowOneAndResetReplaysThem) {
    Zorbit::PersistentRandom random(2024);
    Zorbit::PersistentRandom twin(2024);
    Zorbit::PersistentRandom other(2025);
    std::vector<float> first;
    int differ = 0;
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        // All three generators are drawn once per pass and so stay in step. The same seed must
        // give exactly the same floats, hence no tolerance.
        EXPECT_EQ(twin.Value(), value);
        if (other.Value() != value) ++differ;
        first.push_back(value);
    }
    // Allows for the odd chance match among the 2000 pairs.
    EXPECT_GT(differ, 1900) << "another seed is another sequence";
    random.Reset();
    for (float value : first) ASSERT_EQ(random.Value(), value);
}

// Records its injection and whether it came before its object woke.
class InjectionProbe final : public Engine::Component, public Engine::IInjectable {
public:
    // Notes the state at the time of injection. If the object woke first, or was never injected,
    // the flag is false.
    void Construct(Engine::DiContainer&) override { constructedBeforeAwake = !awoken; }
    bool constructedBeforeAwake = false;
    bool awoken = false;

protected:
    void Awake() override { awoken = true; }
};

// A level with a heads object and a substitutor made after the engine's random was seeded.
// Random group 0: heads 1, 2, 3 (weights 1, 1, 2); group 1: head 4 from level 0 and head 5 from
// level 2; group 2: head 6 from level 9. Reward heads 13 and 11.
class SubstitutorTest : public testing::Test {
protected:
    void SetUp() override {
        // The engine keeps global state, such as its random, between tests. It is reset before and
        // after each one, so the results do not depend on the order of the tests.
        EngineTest::ResetEngineGlobals();
        rig.Add(0, 1, HeadCategory::Progression, 0, 1);
        rig.Add(0, 2, HeadCategory::Progression, 0, 1);
        rig.Add(0, 3, HeadCategory::Progression, 0, 2);
        rig.Add(1, 4, HeadCategory::Progression, 0, 1);
        rig.Add(1, 5, HeadCategory::Progression, 2, 1);
        rig.Add(2, 6, HeadCategory::Progression, 9, 1);
        rig.Add(3, 13, HeadCategory::TrackReward, 0);
        rig.Add(3, 11, HeadCategory::TrackReward, 0);
        // The probe goes into every head's template before Load, so that each head built from it
        // reports its own injection.
        for (Zorbit::HeadTemplate& head : rig.templates) {
            head.Object = head.Object.Extend(head.Object.GetName(), [](Engine::GameObject& root) {
                root.AddComponent<InjectionProbe>();
            });
        }
        rig.Load();
        container.SetScene(&rig.scene);
        heads = &rig.scene.CreateGameObject("LevelHeads");
        // Away from the origin, so that a mix-up of local and world positions shows.
        heads->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
        MakeSubstitutor(777);
    }
    void TearDown() override { EngineTest::ResetEngineGlobals(); }

    void MakeSubstitutor(std::uint32_t engineSeed) {
        // The substitutor takes its seed from the engine's random when it is made, so seeding has
        // to come first. The same number gives the same heads, another one stands for another run.
        Engine::Random::InitState(engineSeed);
        substitutor = std::make_unique<Zorbit::LevelHeadPlaceholdersSubstitutor>(
            container, rig.repository, rig.levelHeads);
    }
    PlaceholderHead& Place(HeadSubstituteStrategy strategy, int groupOrDefault,
                           const glm::vec3& at = glm::vec3(0.0f)) {
        Engine::GameObject& object = rig.scene.CreateGameObject(
            "P" + std::to_string(placeholders.size()), &heads->GetTransform());
        object.GetTransform().SetLocalPosition(at);
        auto& placeholder = object.AddComponent<PlaceholderHead>();
        placeholder._substituteStrategy = strategy;
        // The number goes into both fields, and the strategy decides which one counts: the group
        // for a random head, the default ID for a reward head.
        placeholder._groupIndex = groupOrDefault;
        placeholder._defaultHeadID = groupOrDefault;
        placeholders.push_back(&placeholder);
        return placeholder;
    }
    void PlaceRandom(const std::vector<int>& groups) {
        for (int group : groups) Place(HeadSubstituteStrategy::RandomFromOpened, group);
    }
    // Builds the heads anew (the previous ones destroyed) and gives them in placement order.
    std::vector<Zorbit::Head*> Build() {
        for (Zorbit::Head* head : placed) Engine::Destroy(head->GetGameObject());
        // Runs a frame so that the destroyed heads are really gone. Otherwise they could still be
        // children of the heads object and be gathered again below.
        Engine::HeadlessLoop::Step(rig.scene);
        substitutor->SubstitutePlaceholders(placeholders);
        placed.clear();
        // Heads become children of the same object as the placeholders, which stay there for the
        // next build. Children without a Head component are therefore passed over.
        for (int i = 0; i < heads->GetTransform().ChildCount(); ++i) {
            Engine::GameObject& child = heads->GetTransform().GetChild(i).GetGameObject();
            if (auto* head = child.GetComponent<Zorbit::Head>()) placed.push_back(head);
        }
        return placed;
    }
    std::vector<int> BuildIds() {
        std::vector<int> ids;
        for (Zorbit::Head* head : Build()) ids.push_back(head->ID());
        return ids;
    }

    // Declared before the container and the substitutor and so destroyed after them, because both
    // work with what it owns.
    MetaTest::CollectionRig rig;
    Engine::DiContainer container;
    Engine::GameObject* heads = nullptr;
    std::vector<PlaceholderHead*> placeholders;
    std::vector<Zorbit::Head*> placed;
    std::unique_ptr<Zorbit::LevelHeadPlaceholdersSubstitutor> substitutor;
};

TEST_F(SubstitutorTest, BuildingTheSameLevelAgainInOneRunPlacesTheSameHeads) {
    // Group 1 has only head 4 open at level 0, so three different IDs in the result mean that
    // group 0 gave at least two.
    PlaceRandom({0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    const std::vector<int> first = BuildIds();
    ASSERT_EQ(first.size(), placeholders.size());
    const std::set<int> kinds(first.begin(), first.end());
    EXPECT_GE(kinds.size(), 3u) << "the draws do vary within a build";
    EXPECT_EQ(BuildIds(), first);
    EXPECT_EQ(BuildIds(), first);

    MakeSubstitutor(778);  // a new run draws a new seed
    EXPECT_NE(BuildIds(), first);
}

TEST_F(SubstitutorTest, HeadsStandWherePlaceholdersStoodAndAreInjectedBeforeTheyWake) {
    PlaceholderHead& a = Place(HeadSubstituteStrategy::RandomFromOpened, 1, {1.0f, 0.0f, 2.0f});
    PlaceholderHead& b = Place(HeadSubstituteStrategy::Reward, 13, {-2.0f, 0.5f, 6.0f});
    // Without a turn of its own the placeholder would have the identity rotation, and a head that
    // ignored it would pass.
    b.GetTransform().SetLocalRotation(Engine::Quaternion::Euler({0.0f, 90.0f, 0.0f}));
    const std::vector<Zorbit::Head*> built = Build();
    ASSERT_EQ(built.size(), 2u);
    const PlaceholderHead* at[] = {&a, &b};
    for (std::size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(i);
        Engine::Transform& head = built[i]->GetTransform();
        EXPECT_EQ(head.GetParent(), &heads->GetTransform());
        const glm::vec3 offset = head.Position() - at[i]->GetTransform().Position();
        EXPECT_LT(glm::length(offset), 1e-5f);
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_GT(std::abs(glm::dot(head.Rotation(), at[i]->GetTransform().Rotation())), 0.99999f);
        InjectionProbe* probe = built[i]->GetGameObject().GetComponent<InjectionProbe>();
        ASSERT_NE(probe, nullptr);
        EXPECT_TRUE(probe->awoken);
        EXPECT_TRUE(probe->constructedBeforeAwake);
    }
    EXPECT_EQ(built[0]->ID(), 4) << "group 1 has one opened head at level 0";
    EXPECT_FALSE(built[0]->_isRewardAdHead);
    EXPECT_TRUE(built[1]->_isRewardAdHead);
}

// The tuned text is a list of level:head pairs. With "3:13,6:11", level 3 gives head 13 and level
// 4, which is not listed, gives the placeholder's default. Naming level 3 twice spoils the whole
// list, and a tuned ID without a head leaves the place empty instead of falling back to the
// default.
TEST_F(SubstitutorTest, ARewardPlaceholderTakesTheTunedHeadOrItsDefaultAndIsAlwaysMarked) {
    struct Row {
        const char* tuned;
        int level;
        int defaultId;
        int placed;  // -1: the place stays empty
    };
    const Row rows[] = {
        {"3:13,6:11", 3, 11, 13},
        {"3:13,6:11", 4, 11, 11},  // no reward head tuned for the level: the default
        {"3:13,6:11", 6, 13, 11},
        {"3:13,3:11", 3, 11, 11},  // an unparsable list tunes nothing
        {"3:13", 2, 77, -1},       // the default names no head
        {"3:77", 3, 13, -1},       // nor does the tuned one
    };
    // One placeholder serves all rows. Its default is set anew in each, and Build clears away the
    // previous row's head.
    Place(HeadSubstituteStrategy::Reward, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.tuned) + " at level " + std::to_string(row.level));
        rig.Tune("S_RV_LEVELS_HEADS", row.tuned);
        rig.storage.CurrentLevel.SetValue(row.level);
        placeholders[0]->_defaultHeadID = row.defaultId;
        const std::vector<Zorbit::Head*> built = Build();
        if (row.placed == -1) {
            EXPECT_TRUE(built.empty());
            continue;
        }
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0]->ID(), row.placed);
        EXPECT_TRUE(built[0]->_isRewardAdHead);
    }
}

TEST_F(SubstitutorTest, OpeningAHeadOfAGroupBetweenBuildsChangesOnlyThatGroupsChoices) {
    PlaceRandom({1, 1, 1, 1, 1, 1, 1, 1});
    // Head 5 opens at level 2, so at level 0 all eight places can only get head 4.
    EXPECT_EQ(BuildIds(), std::vector<int>(8, 4));
    // The substitutor and the placeholders stay the same, so the opened heads must be looked up
    // again at each build, not remembered from the first.
    rig.storage.CurrentLevel.SetValue(2);
    const std::vector<int> opened = BuildIds();
    const std::set<int> kinds(opened.begin(), opened.end());
    EXPECT_EQ(kinds, (std::set<int>{4, 5}));
}

TEST_F(SubstitutorTest, AGroupWithoutAnOpenedHeadLeavesItsPlacesEmptyAndWarnsOnce) {
    PlaceRandom({0, 0, 0, 0});
    const std::vector<int> full = BuildIds();
    placeholders[1]->_groupIndex = 2;  // head 6 opens only at level 9
    placeholders[2]->_groupIndex = 7;  // no such group in the content
    // Capturing starts after the full build and covers the next two, so a count of 1 means that
    // the second of them did not warn again.
    Engine::LogCapture log;
    const std::vector<int> gaps = BuildIds();
    // The last place gets the same head as in the full build, so the two empty places before it
    // must not shift the draws of those that follow.
    EXPECT_EQ(gaps, (std::vector<int>{full[0], full[3]})) << "the others keep their draws";
    BuildIds();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "group 2"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "group 7"), 1);
}

}  // namespace
