// Gates in the content files: the boost view's dictionary, the "Gate" and "GatePair" level
// objects, every problem of their fields as one line with file and JSON path, and a level with
// gates loading and building as placed. The checks run the way the loader runs them: the
// dictionary first, then the levels with the gate objects registered.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/TextMesh.h"
#include "game/content/ContentProblem.h"
#include "game/content/ContentValidator.h"
#include "game/content/GameContent.h"
#include "game/content/GateFiles.h"
#include "game/content/PlacedObjectRegistry.h"
#include "game/level/LevelGates.h"
#include "game/level/LevelsStorage.h"
#include "game/level/LevelsStoragesStorage.h"
#include "game/track/ComposeGates.h"
#include "game/track/EvolveGateView.h"
#include "game/track/Gate.h"
#include "game/track/MoneyGateView.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using ContentTesting::OverlayFiles;
using nlohmann::json;
using Zorbit::ContentProblem;
using Currency = Zorbit::Gate::Currency;

// The gates are added to this level, and the building test reads it back as level 0 of list 0, so
// it has to stay first in the shipped list.
const std::string kLevel = "levels/level01.json";
const std::string kDictionary = Zorbit::kBoostGateViewFile;

// Text for failure messages, one problem to a line.
std::string Lines(const std::vector<ContentProblem>& problems) {
    std::string text;
    for (const ContentProblem& problem : problems) text += problem.ToString() + "\n";
    return text;
}

// The content's problems; the loader registers the gates itself from the dictionary.
struct Checked {
    std::vector<ContentProblem> problems;
    // Kept together with the problems so that a later load can use the same registry the
    // validation ran with.
    Zorbit::ContentRegistry registry = Zorbit::DefaultContentRegistry();
};

Checked Check(const OverlayFiles& files) {
    Checked checked;
    // The registry is handed over as a member of the result, so whatever validation registers in
    // it is still there for the caller.
    checked.problems = Zorbit::ValidateContent(files, checked.registry);
    return checked;
}

// A fault's path names the added object as "/objects/new": the index it gets after the level's
// own objects.
std::string AddedObjectPath(const std::string& path) {
    // Paths that do not start with the token, such as those into the dictionary, come back
    // unchanged.
    const std::string token = "/objects/new";
    if (path.rfind(token, 0) != 0) return path;
    const OverlayFiles shipped;
    // Counts the shipped objects, so the result fits a single object appended to them. With 40
    // shipped objects, "/objects/new/data/value" becomes "/objects/40/data/value".
    const std::size_t count = shipped.Shipped(kLevel)["objects"].size();
    return "/objects/" + std::to_string(count) + path.substr(token.size());
}

// The fields that a lone gate and one side of a pair have in common. Type and position are left
// out, because a side must not carry a position of its own; Placed adds them for a whole object.
json Gate(const char* view, const char* currency, float value, bool isBest = false) {
    return {{"view", view},
            {"data", {{"value", value}, {"currency", currency}, {"isBest", isBest}}}};
}

// Takes the fields by value, so the caller's object is not changed. Empty braces arrive as a JSON
// null, which turns into an object at the first assignment.
json Placed(const char* type, float at, json fields) {
    fields["type"] = type;
    fields["at"] = at;
    return fields;
}

// Adds to the level as it stands in `files` (earlier additions included).
void AddObject(OverlayFiles& files, const json& object) {
    // Reads through the overlay and not with Shipped, which would throw away the objects added by
    // earlier calls.
    json level = json::parse(files.Read(kLevel).text);
    level["objects"].push_back(object);
    files.Replace(kLevel, level.dump(2));
}

// Starts from the shipped dictionary each time, so all changes a test needs must go into one call.
void EditDictionary(OverlayFiles& files, const std::function<void(json&)>& change) {
    json dictionary = files.Shipped(kDictionary);
    change(dictionary);
    files.Replace(kDictionary, dictionary.dump(2));
}

TEST(GateFilesTest, TheShippedDictionaryNamesAndPicturesEveryBoost) {
    const OverlayFiles files;
    // Collects the problems of the read, which the assertion below prints if no assets come back.
    Zorbit::ContentValidator validator(files);
    const auto assets = Zorbit::LoadGateViewAssets(validator, nullptr);
    ASSERT_TRUE(assets.has_value()) << Lines(validator.Problems());
    // These are the currencies a boost view can show. Evolve is not among them, and the fault
    // table checks that a boost gate refuses it.
    for (Currency currency : {Currency::BoostDistance, Currency::BoostAngle, Currency::BoostRate,
                              Currency::ChangeWaterJet}) {
        // Stops before the lookups below, which need the entry to exist.
        ASSERT_TRUE(assets->Boost.contains(currency)) << Zorbit::ToString(currency);
        EXPECT_FALSE(assets->Boost.at(currency).Name.empty());
        EXPECT_NE(assets->Boost.at(currency).Icon, nullptr);
    }
}

// Places one object of each kind, a pair and three single gates, and follows them from the JSON to
// components in a scene.
TEST(GateFilesTest, ALevelWithGatesBuildsThemUnderItsGatesAsPlaced) {
    OverlayFiles files;
    json pair = Placed("GatePair", 0.6f, {});
    pair["left"] = Gate("boost", "BoostDistance", 0.3f, true);
    // The sides get values of opposite sign, so the texts checked further down show the sign as
    // well as the name.
    pair["right"] = Gate("boost", "BoostRate", -0.2f);
    AddObject(files, pair);
    json money = Placed("Gate", 0.4f, Gate("money", "BoostAngle", 50.0f));
    money["offset"] = json::array({-1.5, 0, 0});
    AddObject(files, money);
    json water = Placed("Gate", 0.8f, Gate("boost", "ChangeWaterJet", -1.0f));
    // Two colours are accepted; a row of the fault table shows that three are not.
    water["data"]["jetColors"] = json::array({"#806020", "#A08040"});
    AddObject(files, water);
    AddObject(files, Placed("Gate", 0.9f, Gate("evolve", "Evolve", 1.0f)));

    Checked checked = Check(files);
    // A problem in the level would remove it from the list, and level 0 below would then be a
    // different one.
    ASSERT_TRUE(checked.problems.empty()) << Lines(checked.problems);
    Zorbit::GameContent content = Zorbit::LoadGameContent(files, checked.registry);
    Engine::Scene scene;
    Engine::GameObject& level = scene.Instantiate(content.Levels->GetStorage(0).GetLevel(0));
    auto* gates = level.GetComponentInChildren<Zorbit::LevelGates>();
    ASSERT_NE(gates, nullptr);
    const auto all = gates->GetGameObject().GetComponentsInChildren<Zorbit::Gate>();
    // The pair counts as two gates, and the money, water and evolve gates make five. The number
    // leaves no room for gates in the shipped level itself.
    ASSERT_EQ(all.size(), 5u);

    auto* compose = gates->GetGameObject().GetComponentInChildren<Zorbit::ComposeGates>();
    ASSERT_NE(compose, nullptr);
    Zorbit::Gate& left = *compose->_left;
    Zorbit::Gate& right = *compose->_right;
    // The link has to run both ways, so that either gate can reach the other.
    EXPECT_EQ(left.Linked(), &right);
    EXPECT_EQ(right.Linked(), &left);
    EXPECT_EQ(left.CurrentData().Currency, Currency::BoostDistance);
    EXPECT_TRUE(left.CurrentData().IsBest);
    // The sign comes from the value and the rest names the boost: 0.3 gives "+Range", and the -0.2
    // on the other side gives "-Rate". The amount itself is not part of the text.
    EXPECT_EQ(left.GetGameObject().GetComponentInChildren<Engine::TextMesh>()->Text(), "+Range");
    EXPECT_EQ(right.GetGameObject().GetComponentInChildren<Engine::TextMesh>()->Text(), "-Rate");
    // Side by side across the lane (width 3 each side of the middle): 3 apart, level with it.
    const glm::vec3 between = right.GetTransform().Position() - left.GetTransform().Position();
    EXPECT_NEAR(glm::length(between), 3.0f, 1e-4f);
    EXPECT_NEAR(between.y, 0.0f, 1e-4f);

    // Money and evolve gates are told apart by their view component. The water gate uses the boost
    // view, as the pair does, so it is recognised by its currency instead.
    int moneyGates = 0, evolveGates = 0, waterGates = 0;
    for (Zorbit::Gate* gate : all) {
        if (gate->GetGameObject().GetComponent<Zorbit::MoneyGateView>()) ++moneyGates;
        if (gate->GetGameObject().GetComponent<Zorbit::EvolveGateView>()) ++evolveGates;
        if (gate->CurrentData().Currency == Currency::ChangeWaterJet) {
            ++waterGates;
            EXPECT_FALSE(gate->CurrentData().IsBest) << "left out: dirty water";
            EXPECT_EQ(gate->CurrentData().JetColors.size(), 2u);
        }
        EXPECT_TRUE(gate->IsActive());
    }
    EXPECT_EQ(moneyGates, 1);
    EXPECT_EQ(evolveGates, 1);
    EXPECT_EQ(waterGates, 1);
}

// One row of the gate fault table. Unlike a file-bound edit, breakIt gets just the overlay, since
// a row may change the level, the dictionary or both.
struct GateFault {
    const char* name;
    std::function<void(OverlayFiles&)> breakIt;
    std::string file;
    // May begin with "/objects/new" for the object the row adds; the test puts in the real index
    // before comparing.
    std::string path;
    std::string what;  // a part of the problem's text
};

void PrintTo(const GateFault& fault, std::ostream* out) {
    *out << fault.name;
}

class GateFaultTest : public testing::TestWithParam<GateFault> {};

// One fault gives exactly one line naming the file and path, and the level is not built.
TEST_P(GateFaultTest, GivesExactlyOneLineNamingFileAndPath) {
    const GateFault& fault = GetParam();
    OverlayFiles files;
    fault.breakIt(files);
    // Validates once and keeps the registry, which the load further down uses again.
    const Checked checked = Check(files);
    ASSERT_EQ(checked.problems.size(), 1u) << Lines(checked.problems);
    const ContentProblem& problem = checked.problems[0];
    EXPECT_EQ(problem.File, fault.file);
    EXPECT_EQ(problem.Path, AddedObjectPath(fault.path));
    EXPECT_NE(problem.What.find(fault.what), std::string::npos) << problem.ToString();
    EXPECT_FALSE(problem.Expected.empty()) << problem.ToString();
    // A faulty dictionary belongs to no single level, so the count below is checked only for
    // faults found in the level file.
    if (fault.file == kLevel) {
        const Zorbit::GameContent content = Zorbit::LoadGameContent(files, checked.registry);
        // Exactly one level is missing, so a fault in this level does not take others with it.
        EXPECT_EQ(content.Levels->GetStorage(0).Count(), files.ShippedLevelCount() - 1)
            << "the faulty level is left out";
    }
}

// Every shipped level without its gates.
void WithoutShippedGates(OverlayFiles& files) {
    // Goes through the levels by way of the lists, so a level added to the content later is
    // covered too.
    const json lists = files.Shipped("levels/lists.json");
    for (const json& list : lists["lists"]) {
        for (const json& name : list["levels"]) {
            const std::string file = "levels/" + name.get<std::string>() + ".json";
            json level = files.Shipped(file);
            json& objects = level["objects"];
            // Runs backwards because erasing an element shifts the later ones down. Going
            // forwards, the gate after an erased one would be skipped. The index is decreased
            // inside the test, so three objects give 2, 1, 0 and an empty array gives no step,
            // without the unsigned index wrapping inside the body.
            for (std::size_t i = objects.size(); i-- > 0;) {
                const std::string type = objects[i]["type"];
                if (type == "Gate" || type == "GatePair") objects.erase(i);
            }
            // Written from the shipped text, so this has to run before a gate is added; afterwards
            // it would wipe the addition.
            files.Replace(file, level.dump(2));
        }
    }
}

std::function<void(OverlayFiles&)> Adds(json object) {
    // The object is captured by value, because the table's rows outlive the temporaries they are
    // built from.
    return [object](OverlayFiles& files) { AddObject(files, object); };
}

// A null side is left out of the pair entirely, so passing nullptr makes a missing field and not a
// field that holds null. Any other value is stored as given, which lets a row use the number 5 as
// a side.
json PairOf(json left, json right) {
    json pair = Placed("GatePair", 0.5f, {});
    if (!left.is_null()) pair["left"] = std::move(left);
    if (!right.is_null()) pair["right"] = std::move(right);
    return pair;
}

// Works on its own copy of the gate and returns it, so calls can be nested inside a table row. The
// key is added, or overwritten if it is there.
json WithData(json gate, const char* key, json value) {
    gate["data"][key] = std::move(value);
    return gate;
}

// Rows with kLevel expect the problem in the level, and those with kDictionary in the dictionary.
// For the latter, one line is still the limit: a broken dictionary must not add a line for each
// gate in the levels that relies on it.
const GateFault kGateFaults[] = {
    {"UnknownCurrency", Adds(Placed("Gate", 0.5f, Gate("boost", "BoostPower", 0.1f))), kLevel,
     "/objects/new/data/currency", "unknown currency \"BoostPower\""},
    {"BoostViewLacksTheCurrency",
     [](OverlayFiles& files) {
         WithoutShippedGates(files);  // they use every currency of the dictionary
         // With the shipped gates gone, the gate added next is the only one asking for the erased
         // entry, so one line is left. The addition comes last because the step above rewrites the
         // level.
         EditDictionary(files, [](json& d) { d.erase("BoostRate"); });
         AddObject(files, Placed("Gate", 0.5f, Gate("boost", "BoostRate", 0.1f)));
     },
     kLevel, "/objects/new/data/currency", "has no entry for \"BoostRate\""},
    {"EvolveOnABoostView", Adds(Placed("Gate", 0.5f, Gate("boost", "Evolve", 1.0f))), kLevel,
     "/objects/new/data/currency", "has no entry for \"Evolve\""},
    {"UnknownView", Adds(Placed("Gate", 0.5f, Gate("fancy", "BoostRate", 0.1f))), kLevel,
     "/objects/new/view", "unknown gate view \"fancy\""},
    {"ValueOutOfRange", Adds(Placed("Gate", 0.5f, Gate("money", "BoostRate", 1000.0f))), kLevel,
     "/objects/new/data/value", "out of range"},
    {"ThreeJetColours",
     Adds(Placed("Gate", 0.5f,
                 WithData(Gate("boost", "ChangeWaterJet", 1.0f, true), "jetColors",
                          json::array({"#FFFFFF", "#FFFFFF", "#FFFFFF"})))),
     kLevel, "/objects/new/data/jetColors", "3 colours"},
    {"GateWithoutData", Adds(Placed("Gate", 0.5f, {{"view", "money"}})), kLevel,
     "/objects/new/data", "missing"},
    {"PairWithoutRight", Adds(PairOf(Gate("boost", "BoostRate", 0.1f), nullptr)), kLevel,
     "/objects/new/right", "missing"},
    {"PairSideNotAGate", Adds(PairOf(5, Gate("boost", "BoostRate", 0.1f))), kLevel,
     "/objects/new/left", "is not an object"},
    {"PairSideWithAnUnknownField",
     Adds(PairOf(Gate("boost", "BoostRate", 0.1f),
                 [] {
                     json side = Gate("boost", "BoostAngle", 0.1f);
                     // The position belongs to the pair. On a side it is an unknown field, even
                     // though a single gate needs it.
                     side["at"] = 0.3;
                     return side;
                 }())),
     kLevel, "/objects/new/right/at", "unknown field"},
    {"PairWithAThirdSide", Adds([] {
         // Both sides are valid, so the extra one is the only fault.
         json pair = PairOf(Gate("boost", "BoostRate", 0.1f), Gate("boost", "BoostAngle", 0.1f));
         pair["middle"] = Gate("money", "BoostRate", 1.0f);
         return pair;
     }()),
     kLevel, "/objects/new/middle", "unknown field"},
    {"DictionaryUnknownCurrency",
     [](OverlayFiles& files) {
         EditDictionary(files, [](json& d) {
             // The entry is complete, with a name and an icon, so nothing but its key can be at
             // fault.
             d["BoostSpeed"] = {{"name", "Speed"}, {"icon", "rate"}};
         });
     },
     kDictionary, "/BoostSpeed", "unknown currency \"BoostSpeed\""},
    {"DictionaryUnknownIcon",
     [](OverlayFiles& files) {
         EditDictionary(files, [](json& d) { d["BoostAngle"]["icon"] = "star"; });
     },
     kDictionary, "/BoostAngle/icon", "unknown icon \"star\""},
    {"DictionaryEmptyName",
     [](OverlayFiles& files) {
         // The field is present and is text, so this tests the check on its content and not the
         // one for a missing field.
         EditDictionary(files, [](json& d) { d["BoostRate"]["name"] = ""; });
     },
     kDictionary, "/BoostRate/name", "an empty name"},
    {"DictionaryEntryWithoutIcon",
     [](OverlayFiles& files) {
         // The key is removed, not emptied, so the problem is a missing field at the path it would
         // have had.
         EditDictionary(files, [](json& d) { d["ChangeWaterJet"].erase("icon"); });
     },
     kDictionary, "/ChangeWaterJet/icon", "missing"},
    {"DictionaryMissing", [](OverlayFiles& files) { files.Remove(kDictionary); }, kDictionary, "",
     "cannot be opened"},
};

// Takes each test's name from its row, so a failing fault can be run alone by that name.
INSTANTIATE_TEST_SUITE_P(Faults, GateFaultTest, testing::ValuesIn(kGateFaults),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
