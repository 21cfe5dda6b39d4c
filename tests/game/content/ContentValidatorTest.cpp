/*
 * Runs the content validator and loader over the shipped files and over copies changed in memory,
 * and compares the outcome with what each change should cause. A test sets up an OverlayFiles,
 * alters one or more files, then calls ValidateContent for the problems alone or LoadGameContent
 * for the built assets as well. The fault table drives one parameterized test, where a row
 * supplies the change and the single problem line expected from it. The remaining tests cover
 * several faults at once, what survives a fault, values read from replaced files, types registered
 * by a caller, and the printed form of a problem. Changes live in the overlay of one test, so no
 * test sees another's.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/character/SlowDownCharacterConfig.h"
#include "game/content/ContentProblem.h"
#include "game/content/ContentValidator.h"
#include "game/content/GameContent.h"
#include "game/content/PlacedObjectRegistry.h"
#include "game/heads/PursueServiceConfig.h"
#include "game/level/Level.h"
#include "game/level/LevelHeadsContainer.h"
#include "game/level/LevelsRewardStorage.h"
#include "game/level/LevelsStoragesStorage.h"
#include "game/level/PlaceholderHead.h"
#include "game/meta/UpgradePlayerServiceConfig.h"
#include "game/meta/UpgradesStorageConfig.h"
#include "game/presentation/GameSounds.h"
#include "game/shooting/GameLayers.h"
#include "game/shooting/ShootLine.h"
#include "game/shooting/ShootLineSettings.h"
#include "game/track/CoinsCollectorConfig.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using ContentTesting::OverlayFiles;
using nlohmann::json;
using Zorbit::ContentProblem;

// Joins the problems one to a line for failure messages, so a wrong count also shows which
// problems were found. An empty list gives an empty string.
std::string Lines(const std::vector<ContentProblem>& problems) {
    std::string text;
    for (const ContentProblem& problem : problems) text += problem.ToString() + "\n";
    return text;
}

TEST(ShippedContentTest, LoadsAndBuildsWithoutAProblem) {
    // Nothing is replaced here, so each read falls through to the shipped file.
    const OverlayFiles files;
    // Without a content folder the checks below would only fail in confusing ways, so the test
    // stops here.
    ASSERT_FALSE(files.Root().empty()) << "no content folder found";
    const std::vector<ContentProblem> problems = Zorbit::ValidateContent(files);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
    EXPECT_EQ(Zorbit::ContentSummary(problems), "content: no problems");

    Zorbit::GameContent content = Zorbit::LoadGameContent(files);
    // An assertion that stops the test, because GetStorage(0) on the next line needs a list to be
    // there.
    ASSERT_EQ(content.Levels->Count(), 1);
    const Zorbit::LevelsStorage& list = content.Levels->GetStorage(0);
    // The fixed floor of 20 catches a list that was cut short by mistake. The next check takes its
    // number from lists.json, so adding levels needs no change here.
    ASSERT_GE(list.Count(), 20);
    EXPECT_EQ(list.Count(), files.ShippedLevelCount());
    // Rewards are matched against the levels that loaded, so a level added without a reward entry
    // fails here.
    EXPECT_EQ(content.Rewards->Count(), list.Count());
    // The placed heads stand under the level's heads, on its start track's ground.
    Engine::Scene scene;
    // The levels are all instantiated into one scene and stay there while the loop runs. The
    // search for placeholders therefore starts from this level's own heads object and not from the
    // scene, which would also hold the heads of earlier levels.
    for (int i = 0; i < list.Count(); ++i) {
        Engine::GameObject& root = scene.Instantiate(list.GetLevel(i));
        auto& heads = root.GetComponent<Zorbit::Level>()->LevelHeads();
        const auto placeholders =
            heads.GetGameObject().GetComponentsInChildren<Zorbit::PlaceholderHead>(true);
        // A check that does not stop the test, so one run reports each level that falls short, by
        // its index.
        EXPECT_GE(placeholders.size(), 2u) << "level " << i;
        for (const auto* placeholder : placeholders) {
            EXPECT_NEAR(placeholder->GetTransform().Position().y, 0.0f, 1e-4f);
        }
    }
}

// One row of the fault table: a change to the content and the one problem it must cause. The file
// is where the problem is expected, which is usually but not necessarily the file that gets
// changed. An empty path stands for the file as a whole, as when it is missing or is not JSON.
struct FaultCase {
    const char* name;
    std::string file;
    // Receives the row's own file name, so a row does not have to repeat it inside its change.
    std::function<void(OverlayFiles&, const std::string& file)> breakIt;
    std::string path;
    std::string what;  // a part of the problem's text
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name for a
// failing parameter. Without it the output would be a dump of the struct's bytes.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

// Turns a change to parsed JSON into a row's breakIt. The change starts from the shipped text and
// not from the overlay, so using it twice on one file would keep only the second change.
std::function<void(OverlayFiles&, const std::string&)> Edit(std::function<void(json&)> change) {
    return [change](OverlayFiles& files, const std::string& file) {
        json value = files.Shipped(file);
        change(value);
        files.Replace(file, value.dump(2));
    };
}

// The shipped levels mix placeholders with gates, coins and walls; a case that edits a
// placeholder first moves the first one (or the reward one) to the index its path names, so the
// expected path stays put whatever the designers place before it.
json& PlaceholderAt(json& level, std::size_t index, bool reward = false) {
    // The index must lie within the level's objects. The swap keeps the array's length and sends
    // the displaced object to the placeholder's old place: with index 4 and the first reward
    // placeholder at 9, object 4 becomes the reward one and object 9 the former fourth. A match
    // already at the index is swapped with itself and stays.
    json& objects = level["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const json& o = objects[i];
        // The type is tested first so that the strategy is looked up on placeholders only; a const
        // json must not be indexed with a key it lacks. Comparing the result with the flag lets
        // one condition serve both searches: with reward false, a placeholder whose strategy is
        // "Reward" is passed over.
        if (o["type"] == "PlaceholderHead" && (o["strategy"] == "Reward") == reward) {
            std::swap(objects[i], objects[index]);
            return objects[index];
        }
    }
    // Throwing fails the case with a clear reason. Returning some other object would let the case
    // edit the wrong type and fail with a misleading path.
    throw std::runtime_error("the level has no such placeholder");
}

class ContentFaultTest : public ::testing::TestWithParam<FaultCase> {};

// One fault gives exactly one line, naming the file and the JSON path of the fault.
TEST_P(ContentFaultTest, GivesExactlyOneLineNamingFileAndPath) {
    const FaultCase& c = GetParam();
    OverlayFiles files;
    // The overlay must be changed before validation, since the validator reads the files through
    // it.
    c.breakIt(files, c.file);
    const std::vector<ContentProblem> problems = Zorbit::ValidateContent(files);
    // Exactly one line also proves that a fault does not set off follow-on problems elsewhere. The
    // test stops on any other count, as the checks below read the first element.
    ASSERT_EQ(problems.size(), 1u) << Lines(problems);
    EXPECT_EQ(problems[0].File, c.file);
    EXPECT_EQ(problems[0].Path, c.path);
    // Only a part of the text is compared, so the wording around it may change without touching
    // the table.
    EXPECT_NE(problems[0].What.find(c.what), std::string::npos) << problems[0].ToString();
    // Every fault in the table must also tell the designer what would have been accepted.
    EXPECT_FALSE(problems[0].Expected.empty()) << problems[0].ToString();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: the line must begin with, for example, "content/levels/level01.json: ".
    EXPECT_EQ(problems[0].ToString().rfind("content/" + c.file + ": ", 0), 0u);
}

// The rows hold functions and expected texts only. No content file is read while the table is
// built; that happens when a test calls its row's breakIt. Each row must cause one problem and no
// more, so its change has to leave the rest of the content valid.
const FaultCase kFaults[] = {
    {"MalformedFile", "levels/level03.json",
     [](OverlayFiles& f, const std::string& file) { f.Replace(file, "{\"name\": \"Level 3\","); },
     "", "not JSON"},
    {"MissingFile", "config/FightServiceConfig.json",
     [](OverlayFiles& f, const std::string& file) { f.Remove(file); }, "", "cannot be opened"},
    {"MissingField", "levels/level02.json", Edit([](json& j) { j.erase("background"); }),
     "/background", "missing"},
    {"WrongType", "levels/level01.json", Edit([](json& j) { j["track"]["width"] = "wide"; }),
     "/track/width", "is not a number"},
    {"BadPoint", "levels/level03.json", Edit([](json& j) {
         // Only the middle number is wrong, yet the expected path stops at the point: a point is
         // checked as a whole, so the path is /track/points/2 and not /track/points/2/1.
         j["track"]["points"][2] = json::array({1, "x", 3});
     }),
     "/track/points/2", "is not three numbers"},
    {"NoFinalTrack", "levels/level05.json", Edit([](json& j) { j["finalTracks"]["count"] = 0; }),
     "/finalTracks/count", "no final track"},
    {"UnknownObjectType", "levels/level01.json",
     Edit([](json& j) { PlaceholderAt(j, 1)["type"] = "Windmill"; }), "/objects/1/type",
     "unknown object type \"Windmill\""},
    {"BadColourText", "levels/level06.json", Edit([](json& j) { j["background"] = "#12345"; }),
     "/background", "is not a colour"},
    {"BadJetColour", "levels/level02.json",
     Edit([](json& j) { j["gun"]["colors"][1] = "#GG0000"; }), "/gun/colors/1", "is not a colour"},
    {"FactorOutOfRange", "levels/level04.json", Edit([](json& j) { j["gun"]["rate"] = 1.5; }),
     "/gun/rate", "out of range"},
    {"UnknownGunTable", "levels/level02.json", Edit([](json& j) { j["gun"]["table"] = "golden"; }),
     "/gun/table", "unknown gun table \"golden\""},
    {"UnknownGun", "levels/guns.json", Edit([](json& j) {
         // Replaces the whole table with a single entry, which fixes the faulty gun at index 0
         // whatever the shipped table holds.
         j["tables"]["starter"] = json::parse(R"([{"gun": "Pistol", "cost": 0}])");
     }),
     "/tables/starter/0/gun", "unknown gun \"Pistol\""},
    {"UnknownField", "levels/level01.json", Edit([](json& j) { j["backgorund"] = "#FFFFFF"; }),
     "/backgorund", "unknown field"},
    {"PointsInOnePlace", "levels/level01.json",
     Edit([](json& j) { j["track"]["points"] = json::parse("[[1, 0, 1], [1, 0, 1]]"); }),
     "/track/points", "no length"},
    {"TrackTooLongToBuild", "levels/level02.json",
     Edit([](json& j) { j["track"]["points"] = json::parse("[[0, 0, 0], [0, 0, 1e7]]"); }),
     "/track/points", "units long"},
    {"ListNamesAMissingLevel", "levels/level99.json",
     [](OverlayFiles& f, const std::string&) {
         // Here the changed file and the reported one differ. The list gains a name with no file
         // behind it, and the problem belongs to levels/level99.json, the file that could not be
         // opened, with an empty path. That is why the file parameter goes unused.
         json lists = f.Shipped("levels/lists.json");
         lists["lists"][0]["levels"].push_back("level99");
         f.Replace("levels/lists.json", lists.dump());
     },
     "", "cannot be opened"},
    {"NegativeReward", "levels/rewards.json", Edit([](json& j) { j["rewards"][2] = -5; }),
     "/rewards/2", "out of range"},
    {"ConfigMissingField", "config/PursueServiceConfig.json",
     Edit([](json& j) { j.erase("HeadInRow"); }), "/HeadInRow", "missing"},
    {"ConfigUnknownAlignment", "config/PursueServiceConfig.json",
     Edit([](json& j) { j["Align"] = "Middle"; }), "/Align", "unknown name \"Middle\""},
    {"ConfigBadCurve", "config/SlowDownCharacterConfig.json",
     Edit([](json& j) { j["SlowDownFactorCurve"]["keys"][0]["value"] = "high"; }),
     "/SlowDownFactorCurve", "is not a curve"},
    {"SoundUnknownSynthesizedSound", "config/GameSounds.json", Edit([](json& j) {
         // The first name is a known sound, so the index 1 in the path shows that the entries are
         // checked one by one.
         j["Coin"] = json::array({"coin", "kazoo"});
     }),
     "/Coin/1", "unknown synthesized sound \"kazoo\""},
    {"SoundUnknownRecord", "config/GameSounds.json",
     Edit([](json& j) { j["Trumpet"] = json::array({"coin"}); }), "/Trumpet",
     "unknown sound record"},
    {"SoundMissingRecord", "config/GameSounds.json", Edit([](json& j) { j.erase("Victory"); }),
     "/Victory", "missing"},
    {"UpgradeBonusOutOfRange", "config/UpgradesStorageConfig.json",
     Edit([](json& j) { j["Rate"][3]["Value"] = 1.5; }), "/Rate/3/Value", "1.5"},
    {"UpgradeEmptyTable", "config/UpgradesStorageConfig.json",
     Edit([](json& j) { j["Distance"] = json::array(); }), "/Distance", "has no records"},
    {"ConfigWrongRoot", "config/CoinsCollectorConfig.json",
     Edit([](json& j) { j = json::array({0.6}); }), "", "is not an object"},
    {"ShootLineUnknownLayer", "config/ShootLine.json", Edit([](json& j) {
         // "Shootable" is a known layer, so only the second entry is reported.
         j["Layers"] = json::array({"Shootable", "Water"});
     }),
     "/Layers/1", "unknown layer \"Water\""},
    {"ShootLineInvertedRange", "config/ShootLine.json", Edit([](json& j) {
         // The lower end 0.4 lies above the upper end 0.1. The pair is reported as a whole,
         // without an index.
         j["MinMaxCooldown"] = json::array({0.4, 0.1});
     }),
     "/MinMaxCooldown", "is not a range"},
    {"ShootLineTooFewRays", "config/ShootLine.json",
     Edit([](json& j) { j["RaycastLinesCount"] = 1; }), "/RaycastLinesCount", "out of range"},
    {"HeadViewUnknownEase", "config/HeadViewConfig.json",
     Edit([](json& j) { j["DamageBlink"]["Ease"] = "Wobbly"; }), "/DamageBlink/Ease",
     "unknown name \"Wobbly\""},
    {"GroupNamesAnUnknownHead", "headgroups.json",
     Edit([](json& j) { j["groups"][0]["heads"][1]["id"] = 42; }), "/groups/0/heads/1/id",
     "unknown head id 42"},
    {"PlaceholderGroupWithNoHeadOpenAtStart", "levels/level01.json",
     Edit([](json& j) { PlaceholderAt(j, 0)["group"] = 2; }), "/objects/0/group",
     "head group 2 has no head open at level 0"},
    {"PlaceholderUnknownGroup", "levels/level02.json",
     Edit([](json& j) { PlaceholderAt(j, 0)["group"] = 7; }), "/objects/0/group",
     "there is no head group 7"},
    {"RewardPlaceholderUnknownHead", "levels/level04.json",
     Edit([](json& j) { PlaceholderAt(j, 4, true)["defaultHeadId"] = 99; }),
     "/objects/4/defaultHeadId", "unknown head id 99"},
    {"ArenaEnemyUnknownHead", "levels/level03.json",
     Edit([](json& j) { j["arena"]["enemies"][0]["id"] = 99; }), "/arena/enemies/0/id",
     "unknown head id 99"},
    {"BossUnknownHead", "levels/level02.json",
     Edit([](json& j) { j["finalTracks"]["tracks"][0]["boss"] = 77; }),
     "/finalTracks/tracks/0/boss", "unknown head id 77"},
    {"PlaceholderUnknownStrategy", "levels/level03.json",
     Edit([](json& j) { PlaceholderAt(j, 2)["strategy"] = "Nearest"; }), "/objects/2/strategy",
     "unknown name \"Nearest\""},
    {"HeadIdUsedTwice", "heads.json", Edit([](json& j) {
         // The copy goes to the end of the array, so its index equals the number of shipped heads.
         // The expected path has 16, which means 16 heads at indices 0 to 15; adding a head to
         // heads.json moves this path and those of the two cases below.
         json copy = j["heads"][0];
         j["heads"].push_back(copy);
     }),
     "/heads/16/id", "the id 1 is used twice"},
    {"HeadWeaponsDoNotFitItsStages", "heads.json", Edit([](json& j) {
         json copy = j["heads"][0];
         // A fresh id keeps the copy from also being reported as a duplicate, which would make two
         // problems.
         copy["id"] = 77;
         // The copied head has three stages, so a list of one weapon cannot cover them. The
         // problem is expected at the list and names both numbers.
         copy["look"]["weapons"] = json::array({"Club"});
         j["heads"].push_back(copy);
     }),
     "/heads/16/look/weapons", "1 weapons for 3 stages"},
    {"HeadUnknownShape", "heads.json", Edit([](json& j) {
         json copy = j["heads"][0];
         // As above, a new id leaves the unknown shape as the only fault of the copy.
         copy["id"] = 78;
         copy["look"]["shape"] = "Blob";
         j["heads"].push_back(copy);
     }),
     "/heads/16/look/shape", "unknown name \"Blob\""},
    {"HeadConfigMissingField", "config/HeadConfig.json",
     Edit([](json& j) { j.erase("JumpToPursueDuration"); }), "/JumpToPursueDuration", "missing"},
};

// The row's name becomes the last part of the test's name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Faults, ContentFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& row) { return std::string(row.param.name); });

// A fault must not end the checking of a file: independent faults in one level are all reported in
// a single run, next to a fault in another file.
TEST(ContentValidatorTest, ReportsEveryProblemOfOneFile) {
    OverlayFiles files;
    json level = files.Shipped("levels/level04.json");
    level["track"]["width"] = -1;
    level["background"] = "blue";
    level["finalTracks"]["count"] = 0;
    level["objects"][0]["type"] = "Windmill";
    // This object keeps its shipped type, so only its position is at fault, unlike the object
    // before it.
    level["objects"][1]["at"] = "middle";
    level.erase("arena");
    files.Replace("levels/level04.json", level.dump());
    json pursue = files.Shipped("config/PursueServiceConfig.json");
    // A number of the right kind for JSON but with a fraction, which an integer field must refuse
    // and not round.
    pursue["HeadInRow"] = 2.5;
    files.Replace("config/PursueServiceConfig.json", pursue.dump());

    const std::vector<ContentProblem> problems = Zorbit::ValidateContent(files);
    // A set makes the comparison independent of the order in which the validator visits the
    // fields.
    std::set<std::string> levelPaths;
    for (const ContentProblem& problem : problems) {
        if (problem.File == "levels/level04.json") levelPaths.insert(problem.Path);
    }
    EXPECT_EQ(levelPaths,
              (std::set<std::string>{"/track/width", "/background", "/finalTracks/count",
                                     "/objects/0/type", "/objects/1/at", "/arena"}))
        << Lines(problems);
    // Six faults in the level and one in the config. The set above would hide a path reported
    // twice, and this count would not.
    EXPECT_EQ(problems.size(), 7u) << Lines(problems);
    EXPECT_EQ(Zorbit::ContentSummary(problems), "content: 7 problems in 2 files");
}

// Loading goes on after a fault, but the two kinds of file differ in what remains: a level
// disappears from its list, while a config asset stays and holds its default values.
TEST(ContentValidatorTest, ABrokenLevelIsLeftOutAndABrokenAssetKeepsItsValues) {
    OverlayFiles files;
    files.Replace("levels/level02.json", "not json");
    json pursue = files.Shipped("config/PursueServiceConfig.json");
    pursue["OffsetFromCharacter"] = 9.0;  // fine, but the asset is read whole or not at all
    // The one bad field of the asset, which must also keep the valid offset above from being taken
    // over.
    pursue["HeadInRow"] = "three";
    files.Replace("config/PursueServiceConfig.json", pursue.dump());
    json coins = files.Shipped("config/CoinsCollectorConfig.json");
    // A valid change in a different asset, to show that a broken neighbour does not stop it from
    // being read.
    coins["CoinCollectDuration"] = 1.25;
    files.Replace("config/CoinsCollectorConfig.json", coins.dump());

    Zorbit::GameContent content = Zorbit::LoadGameContent(files);
    EXPECT_EQ(content.Problems.size(), 2u) << Lines(content.Problems);
    const Zorbit::LevelsStorage& list = content.Levels->GetStorage(0);
    // One level fewer than the list names, with no empty slot left in its place.
    EXPECT_EQ(list.Count(), files.ShippedLevelCount() - 1);
    // The levels after the broken one move up, so index 1, where Level 2 would stand, now gives
    // Level 3.
    EXPECT_EQ(list.GetLevel(1).GetName(), "Level 3");
    // Compared with a freshly constructed config: neither the 9.0 from the broken file nor a
    // half-read mixture may show up.
    EXPECT_EQ(content.Config.Pursue->OffsetFromCharacter,
              Zorbit::PursueServiceConfig{}.OffsetFromCharacter);
    EXPECT_FLOAT_EQ(content.Config.CoinsCollector->CoinCollectDuration, 1.25f);
}

// Replaces whole files with values chosen for the test, so that a field left at its default or
// taken from the shipped file would show.
TEST(ContentValidatorTest, ConfigurationValuesComeFromTheirFiles) {
    OverlayFiles files;
    files.Replace("config/SlowDownCharacterConfig.json", R"({
        "SlowDownUpdateInterval": 0.25, "MinMaxSlowDownDistance": [2, 9],
        "SlowDownFactorCurve": {"keys": [{"time": 0, "value": 0.2}, {"time": 1, "value": 0.8}]}})");
    files.Replace("config/PursueServiceConfig.json", R"({"DistanceBetweenHeads": [2, 1],
        "OffsetFromCharacter": 4, "HeadInRow": 5, "FollowToCharacter": true, "Align": "Right"})");
    // The two tables have different lengths, two records and one, so reading from the wrong table
    // gives a different price.
    files.Replace("config/UpgradesStorageConfig.json", R"({
        "Distance": [{"Price": 7, "Value": 0}, {"Price": 9, "Value": 0.25}],
        "Rate": [{"Price": 11, "Value": 0.5}]})");
    files.Replace("config/UpgradePlayerServiceConfig.json", R"({"AvailableFromLevel": 4})");
    // Builds the new text in a lambda called on the spot. It starts from the current records and
    // changes only one, because leaving out a record such as "Victory" is itself a problem.
    files.Replace("config/GameSounds.json", [&] {
        auto sounds = nlohmann::json::parse(files.Read("config/GameSounds.json").text);
        // Two plain strings in braces become a JSON array, not a key and its value.
        sounds["Coin"] = {"chest_open", "coin"};
        return sounds.dump();
    }());
    Zorbit::GameContent content = Zorbit::LoadGameContent(files);
    // Stops here on any problem, since a refused asset would hold defaults and each check below
    // would fail for that one reason.
    ASSERT_TRUE(content.Problems.empty()) << Lines(content.Problems);
    const Zorbit::UpgradesStorageConfig& upgrades = *content.Config.Upgrades;
    EXPECT_EQ(upgrades.GetData(Zorbit::PlayerUpgrade::Distance, 1).Price, 9);
    // Level 5 lies past the two records of the table, so the last one answers: 0.25 and not an
    // error.
    EXPECT_FLOAT_EQ(upgrades.GetData(Zorbit::PlayerUpgrade::Distance, 5).Value, 0.25f);
    EXPECT_EQ(upgrades.GetData(Zorbit::PlayerUpgrade::Rate, 0).Price, 11);
    EXPECT_EQ(content.Config.UpgradeOffer->AvailableFromLevel, 4);
    EXPECT_EQ(content.Config.Sounds->Records.at("Coin"),
              (std::vector<std::string>{"chest_open", "coin"}));
    const Zorbit::SlowDownCharacterConfig& slow = *content.Config.SlowDown;
    EXPECT_FLOAT_EQ(slow.SlowDownUpdateInterval, 0.25f);
    EXPECT_EQ(slow.MinMaxSlowDownDistance, glm::vec2(2, 9));
    // Read at time 1, exactly on the second key, so the result is that key's 0.8 whatever the
    // interpolation between keys.
    EXPECT_FLOAT_EQ(slow.SlowDownFactorCurve.Evaluate(1.0f), 0.8f);
    const Zorbit::PursueServiceConfig& pursue = *content.Config.Pursue;
    EXPECT_EQ(pursue.HeadInRow, 5);
    EXPECT_TRUE(pursue.FollowToCharacter);
    EXPECT_EQ(pursue.Align, Zorbit::PursueServiceConfig::HeadsAlign::Right);
}

// A type registered by its owner gets its designer fields; its problems name their path.
TEST(PlacedObjectRegistryTest, BuildersReadTheirOwnFieldsAndRegisterOnce) {
    Zorbit::ContentRegistry registry = Zorbit::DefaultContentRegistry();
    // Declared outside the builder and captured by reference, so it has to outlive each use of the
    // registry below.
    std::vector<float> strengths;
    // A builder works in two steps. It first reads and checks the object's fields, then returns a
    // function that places the object later. An empty optional means that the fields were refused.
    registry.Objects.Register("Booster", [&](const Zorbit::ContentNode& object) {
        float strength = 0.0f;
        // The failed read has already recorded the problem with its path, so the builder only has
        // to give up. The accepted range is 0 to 1.
        if (!object.Read("strength", strength, 0.0f, 1.0f)) {
            return std::optional<Zorbit::PlacedObjectRegistry::Spawn>();
        }
        // The strength is captured by value because this local variable is gone by the time the
        // object is placed.
        return std::optional<Zorbit::PlacedObjectRegistry::Spawn>(
            [&strengths, strength](const Zorbit::LevelSite&, const Zorbit::PlacedObjectPose&) {
                strengths.push_back(strength);
            });
    });
    // The name alone decides: a second registration is refused even though the builder given here
    // is empty.
    EXPECT_THROW(registry.Objects.Register("Booster", {}), std::logic_error);

    OverlayFiles files;
    json level = files.Shipped("levels/level01.json");
    // Appending leaves the indices of the level's own objects as they were.
    level["objects"].push_back(
        json::parse(R"({"type": "Booster", "at": [0, 0, 5], "strength": 0.5})"));
    files.Replace("levels/level01.json", level.dump());
    // Validation does more than read fields: it also builds the level, which is what fills the
    // vector checked next.
    EXPECT_TRUE(Zorbit::ValidateContent(files, registry).empty());
    EXPECT_EQ(strengths, std::vector<float>{0.5f}) << "the scratch build places it once";

    // Outside the builder's range of 0 to 1, so its read fails.
    level["objects"].back()["strength"] = 3;
    files.Replace("levels/level01.json", level.dump());
    const auto problems = Zorbit::ValidateContent(files, registry);
    ASSERT_EQ(problems.size(), 1u) << Lines(problems);
    // The builder named only "strength"; the node it was given supplies the path in front of it.
    // The object is the last one, hence the size minus one.
    EXPECT_EQ(problems[0].Path,
              "/objects/" + std::to_string(level["objects"].size() - 1) + "/strength");
}

TEST(ContentProblemTest, PrintsOneLine) {
    // With an expected form given, the line ends with it in brackets.
    const ContentProblem withExpected{"levels/level03.json", "/track/points/2",
                                      "\"x\" is not three numbers", "[x, y, z]"};
    EXPECT_EQ(withExpected.ToString(),
              "content/levels/level03.json: /track/points/2: \"x\" is not three numbers "
              "(expected [x, y, z])");
    // An empty path is printed as "(root)", and an empty expected form drops the brackets
    // altogether.
    const ContentProblem atRoot{"levels/lists.json", "", "not JSON: cut short", ""};
    EXPECT_EQ(atRoot.ToString(), "content/levels/lists.json: (root): not JSON: cut short");
    // One problem in one file takes the singular of both words; the plural is covered by the test
    // with seven problems.
    EXPECT_EQ(Zorbit::ContentSummary({atRoot}), "content: 1 problem in 1 file");
}

}  // namespace

namespace {

// Follows the values one step further than the config asset, into the component that uses them.
TEST(ShootLineContentTest, TheDesignerValuesReachTheRunnersShootLine) {
    OverlayFiles files;
    files.Replace("config/ShootLine.json", R"({"RaycastLinesCount": 9,
        "MinMaxDistance": [3, 12], "MinMaxAngle": [5, 30], "MinMaxCooldown": [0.1, 0.3],
        "Layers": ["Shootable"]})");
    Zorbit::GameContent content = Zorbit::LoadGameContent(files);
    ASSERT_TRUE(content.Problems.empty()) << Lines(content.Problems);
    Engine::Scene scene;
    auto& line = scene.CreateGameObject("Hands").AddComponent<Zorbit::ShootLine>();
    // The loaded config touches no component by itself; this call copies its values into the line.
    content.Config.ShootLine->ApplyTo(line);
    EXPECT_EQ(line._raycastLinesCount, 9);
    EXPECT_EQ(line._minMaxDistance, glm::vec2(3.0f, 12.0f));
    EXPECT_EQ(line._minMaxAngle, glm::vec2(5.0f, 30.0f));
    EXPECT_EQ(line._minMaxCooldown, glm::vec2(0.1f, 0.3f));
    // The rays see the sprayable layer only, never the trigger volumes on the default layer.
    EXPECT_EQ(line._layerMask, 1u << Zorbit::GameLayers::Shootable);
}

}  // namespace
