// The head files: heads.json and headgroups.json, and the level placeholders that name them.

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/content/ContentValidator.h"
#include "game/content/HeadsContent.h"
#include "game/content/PlacedObjectRegistry.h"
#include "game/level/PlaceholderHead.h"

namespace Zorbit {

// Searches linearly and gives null for an unknown id. The result points into Templates and must
// not outlive it; ReadGroups stores such pointers, which is why it runs after ReadHeadList has
// added its last template.
const HeadTemplate* HeadsContent::FindTemplate(int id) const {
    for (const HeadTemplate& made : Templates) {
        if (made.ID == id) return &made;
    }
    return nullptr;
}

// Tells whether a group offers at least one head to choose from at level 0. An index out of range
// counts as no. A group holding one TrackReward head with OpenFromLevel 0 and one Progression head
// with OpenFromLevel 3 also gives false, since neither record meets both conditions.
bool HeadsContent::HasHeadOpenAtStart(int index) const {
    if (index < 0 || index >= Groups->Count()) return false;
    const auto& records = Groups->GetGroup(index).HeadsData();
    return std::any_of(records.begin(), records.end(), [](const HeadGroup::Data& record) {
        return record.HeadTemplate && record.Category == HeadCategory::Progression &&
               record.OpenFromLevel <= 0;
    });
}

// Looks at the group records and not at Templates, so a head that heads.json defines but no group
// lists is not found.
bool HeadsContent::InSomeGroup(int id) const {
    for (const HeadGroup& group : Groups->Groups()) {
        for (const HeadGroup::Data& record : group.HeadsData()) {
            if (record.HeadTemplate && record.HeadTemplate->ID == id) return true;
        }
    }
    return false;
}

namespace {

// These tables pair the spellings used in the files with the enum values, and ReadNamed reads
// through them. Renaming a text here breaks the files that use it.
constexpr std::pair<const char*, HeadShape> kShapes[] = {
    {"Round", HeadShape::Round},   {"Tall", HeadShape::Tall}, {"Wide", HeadShape::Wide},
    {"Square", HeadShape::Square}, {"Pear", HeadShape::Pear}, {"Horned", HeadShape::Horned}};
constexpr std::pair<const char*, HeadWeapon> kWeapons[] = {{"Club", HeadWeapon::Club},
                                                           {"Sword", HeadWeapon::Sword},
                                                           {"Hammer", HeadWeapon::Hammer},
                                                           {"Blaster", HeadWeapon::Blaster},
                                                           {"Staff", HeadWeapon::Staff}};
constexpr std::pair<const char*, HeadCategory> kCategories[] = {
    {"Progression", HeadCategory::Progression}, {"TrackReward", HeadCategory::TrackReward}};
constexpr std::pair<const char*, HeadSubstituteStrategy> kStrategies[] = {
    {"RandomFromOpened", HeadSubstituteStrategy::RandomFromOpened},
    {"Reward", HeadSubstituteStrategy::Reward}};

// Needs the number of stages already read, because the length of the weapon list depends on it.
// Fields are read one after another without stopping at a failure, so one pass can report several
// problems of the same look.
void ReadLook(const ContentNode& head, HeadLook& look, std::size_t stageCount) {
    const std::string shape =
        "{\"shape\": name, \"skin\": colour, \"accent\": colour, \"size\": s, \"weapons\": [...]}";
    auto field = head.Field("look", shape);
    if (!field || !field->ExpectObject(shape)) return;
    field->OnlyFields({"shape", "skin", "accent", "size", "weapons"});
    if (auto name = field->Field("shape", "a head shape")) ReadNamed(*name, kShapes, look.Shape);
    field->Read("skin", look.SkinColor);
    field->Read("accent", look.AccentColor);
    field->Read("size", look.Size, 0.2f, 5.0f);
    auto weapons = field->Field("weapons", "a list of weapon names, one per stage above 0");
    if (!weapons || !weapons->ExpectArray("a list of weapon names")) return;
    const std::vector<ContentNode> elements = weapons->Elements();
    for (const ContentNode& element : elements) {
        HeadWeapon weapon = HeadWeapon::Club;
        if (ReadNamed(element, kWeapons, weapon)) look.Weapons.push_back(weapon);
    }
    // Stage 0 has no weapon, so 3 stages need exactly 2 weapons. The test for a count above 0
    // skips heads without stages and keeps the unsigned subtraction from wrapping. The length of
    // the file's list is compared and not that of look.Weapons, so a misspelt weapon is not
    // reported a second time as a missing one.
    if (stageCount > 0 && elements.size() != stageCount - 1) {
        weapons->Problem(std::to_string(elements.size()) + " weapons for " +
                             std::to_string(stageCount) + " stages",
                         "one weapon per stage above 0 (" + std::to_string(stageCount - 1) + ")");
    }
}

// Fills Stages in file order; the position in the list is the stage index that "startStage" refers
// to.
void ReadStages(const ContentNode& head, HeadDescription& description) {
    const std::string record = "{\"health\": n, \"damage\": n, \"radius\": r}";
    auto stages = head.Field("stages", "a list of " + record);
    if (!stages || !stages->ExpectArray("a list of " + record)) return;
    for (const ContentNode& element : stages->Elements()) {
        if (!element.ExpectObject(record)) continue;
        element.OnlyFields({"health", "damage", "radius"});
        HeadEvolveStage stage;
        element.Read("health", stage.Health, 1, 1'000'000);
        element.Read("damage", stage.Damage, 0, 1'000'000);
        element.Read("radius", stage.Radius, 0.05f, 10.0f);
        // The stage is added even if one of its numbers was refused. This keeps the stage count
        // right for the later checks of the start stage and the weapons, and ReadHeadList drops
        // the head anyway because the problem count rose.
        description.Stages.push_back(stage);
    }
    if (description.Stages.empty()) stages->Problem("has no stage", "at least one stage");
}

void ReadHeadList(ContentValidator& validator, HeadsContent& content,
                  const HeadTemplateMaker& makeTemplate) {
    auto root = validator.Open("heads.json");
    const std::string shape = "{\"heads\": [...]}";
    if (!root || !root->ExpectObject(shape)) return;
    root->OnlyFields({"heads"});
    auto heads = root->Field("heads", "a list of heads");
    if (!heads || !heads->ExpectArray("a list of heads")) return;
    // Holds the ids seen so far, including those of heads that are later left out, so a repeated
    // id is reported even when its first owner was broken.
    std::set<int> ids;
    for (const ContentNode& head : heads->Elements()) {
        if (!head.ExpectObject("a head {\"id\": n, ...}")) continue;
        // Problems are counted per head: whatever is reported from here to the check at the end of
        // the loop belongs to this head and leaves out this one only.
        const std::size_t before = validator.Count();
        head.OnlyFields({"id", "name", "canRanged", "thirst", "startStage", "stages", "look"});
        HeadDescription description;
        if (auto id = head.Field("id", "an integer head id"); id && id->Get(description.ID)) {
            // insert gives false in second when the id is already present. If two heads use id 7,
            // the second one is reported and left out, and the first can stay.
            if (!ids.insert(description.ID).second) {
                id->Problem("the id " + std::to_string(description.ID) + " is used twice",
                            "an id of its own");
            }
        }
        head.Read("name", description.Name);
        head.Read("canRanged", description.CanRanged);
        head.Read("thirst", description.ThirstMax, 1, 10'000);
        // Stages come before "startStage" and "look", since both are checked against the number of
        // stages.
        ReadStages(head, description);
        // The upper limit depends on the stages: with 3 of them, a start stage of 3 is reported
        // with the range "0 .. 2". Without stages the check is skipped, because there is no valid
        // range to name.
        if (auto start = head.Field("startStage", "a stage index");
            start && start->Get(description.StartStage, 0) && !description.Stages.empty() &&
            description.StartStage >= static_cast<int>(description.Stages.size())) {
            start->Problem("stage " + std::to_string(description.StartStage) + " does not exist",
                           "0 .. " + std::to_string(description.Stages.size() - 1));
        }
        ReadLook(head, description.Look, description.Stages.size());
        if (validator.Count() != before) continue;
        // Templates and Heads grow together, so the same index means the same head in both. The
        // template has to be made first, because the next line moves the description away.
        content.Templates.push_back(makeTemplate(description));
        content.Heads.push_back(std::move(description));
    }
}

// Turns the records into groups whose entries point at the templates read before. Problems are
// handled at two levels: a bad record is dropped from its group, while the group itself is added
// in any case.
void ReadGroups(ContentValidator& validator, HeadsContent& content) {
    auto root = validator.Open("headgroups.json");
    const std::string shape = "{\"groups\": [...]}";
    if (!root || !root->ExpectObject(shape)) return;
    root->OnlyFields({"groups"});
    auto groups = root->Field("groups", "a list of head groups");
    if (!groups || !groups->ExpectArray("a list of head groups")) return;
    for (const ContentNode& groupNode : groups->Elements()) {
        // Created before any check, so that a group that cannot be read still has an empty object
        // to add at the end of the loop.
        HeadGroup group;
        const std::string groupShape = "{\"name\": text, \"heads\": [...]}";
        if (groupNode.ExpectObject(groupShape)) {
            groupNode.OnlyFields({"name", "heads"});
            std::string name;
            groupNode.Read("name", name);
            auto records = groupNode.Field("heads", "a list of head records");
            if (records && records->ExpectArray("a list of head records")) {
                for (const ContentNode& record : records->Elements()) {
                    if (!record.ExpectObject("a head record {\"id\": n, ...}")) continue;
                    record.OnlyFields(
                        {"id", "category", "weight", "openFromLevel", "icon", "iconBackground"});
                    const std::size_t before = validator.Count();
                    HeadGroup::Data data;
                    int id = 0;
                    if (auto idNode = record.Field("id", "a head id of heads.json");
                        idNode && idNode->Get(id)) {
                        // A head that was left out of Templates for its own problems is unknown
                        // here too, so a mistake in heads.json can also bring up lines for the
                        // records that name it.
                        data.HeadTemplate = content.FindTemplate(id);
                        if (!data.HeadTemplate) {
                            idNode->Problem("unknown head id " + std::to_string(id),
                                            "an id of content/heads.json");
                        }
                    }
                    if (auto category = record.Field("category", "a head category")) {
                        ReadNamed(*category, kCategories, data.Category);
                    }
                    record.Read("weight", data.Weight, 0, 1'000'000);
                    record.Read("openFromLevel", data.OpenFromLevel, 0, 1'000'000);
                    record.ReadOptional("icon", data.Icon);
                    record.ReadOptional("iconBackground", data.IconBackground);
                    // A record is kept only if it raised no problem of its own, so the records
                    // stored here have a template that is not null.
                    if (validator.Count() == before) group._headsData.push_back(std::move(data));
                }
            }
        }
        // A broken group keeps its place, so the group indexes of the levels stay right.
        content.Groups->_groups.push_back(std::move(group));
    }
}

}  // namespace

std::unique_ptr<HeadsContent> ReadHeads(ContentValidator& validator,
                                        const HeadTemplateMaker& makeTemplate) {
    // The content lives on the heap, so handing on the unique_ptr does not move the HeadsContent
    // object that the groups' template pointers and the placeholder builder rely on.
    auto content = std::make_unique<HeadsContent>();
    ReadHeadList(validator, *content, makeTemplate);
    ReadGroups(validator, *content);
    return content;
}

// The builder keeps a reference to heads, so heads must outlive every use of the registry to read
// levels. The spawn function it returns copies plain values and does not need heads any more.
void RegisterPlaceholderHeads(PlacedObjectRegistry& registry, const HeadsContent& heads) {
    registry.Register("PlaceholderHead", [&heads](const ContentNode& object) {
        std::optional<PlacedObjectRegistry::Spawn> nothing;
        HeadSubstituteStrategy strategy = HeadSubstituteStrategy::RandomFromOpened;
        auto strategyNode = object.Field("strategy", "\"RandomFromOpened\" or \"Reward\"");
        // The strategy is read first because it decides which other fields are allowed: "group"
        // belongs to RandomFromOpened and "defaultHeadId" to Reward, and OnlyFields is given a
        // different list for each.
        if (!strategyNode || !ReadNamed(*strategyNode, kStrategies, strategy)) return nothing;
        int group = 0;
        int defaultId = 0;
        if (strategy == HeadSubstituteStrategy::RandomFromOpened) {
            object.OnlyFields({"type", "at", "offset", "strategy", "group"});
            auto groupNode = object.Field("group", "a head group index");
            if (!groupNode || !groupNode->Get(group)) return nothing;
            // Tested before HasHeadOpenAtStart, which also gives false for a bad index and would
            // lead to the wrong message. With 4 groups, index 4 is reported with the range "0 ..
            // 3".
            if (group < 0 || group >= heads.Groups->Count()) {
                groupNode->Problem("there is no head group " + std::to_string(group),
                                   "a group of content/headgroups.json (0 .. " +
                                       std::to_string(heads.Groups->Count() - 1) + ")");
                return nothing;
            }
            // A random choice among opened heads needs a candidate from the very first level, so a
            // group whose heads all open later is refused while the level is read and not when it
            // is played.
            if (!heads.HasHeadOpenAtStart(group)) {
                groupNode->Problem(
                    "head group " + std::to_string(group) + " has no head open at level 0",
                    "a group with a Progression head whose openFromLevel is 0");
                return nothing;
            }
        } else {
            object.OnlyFields({"type", "at", "offset", "strategy", "defaultHeadId"});
            auto idNode = object.Field("defaultHeadId", "a head id");
            if (!idNode || !idNode->Get(defaultId)) return nothing;
            // Being defined in heads.json is not enough: the default head must also be listed in a
            // group.
            if (!heads.InSomeGroup(defaultId)) {
                idNode->Problem("unknown head id " + std::to_string(defaultId),
                                "a head of content/headgroups.json");
                return nothing;
            }
        }
        // Nothing is created yet. The checked values are captured by copy, and the object is made
        // when the spawn function runs with a site and a pose.
        return std::optional<PlacedObjectRegistry::Spawn>(
            [strategy, group, defaultId](const LevelSite& site, const PlacedObjectPose& pose) {
                // Parented to the site's Heads transform and created in the scene that owns it, so
                // the placeholder belongs to that level's heads.
                Engine::GameObject& head = site.Heads.GetScene().CreateGameObject(
                    "PlaceholderHead", &site.Heads.GetTransform());
                head.GetTransform().SetPosition(pose.Position);
                // Heads wait for the runner: they face back along the track, towards him.
                head.GetTransform().SetRotation(pose.Rotation *
                                                Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
                auto& placeholder = head.AddComponent<PlaceholderHead>();
                // The strategy tells which of the two numbers counts; the other keeps its initial
                // 0, which is a valid group index and therefore cannot serve as a sign that it is
                // unset.
                placeholder._substituteStrategy = strategy;
                placeholder._groupIndex = group;
                placeholder._defaultHeadID = defaultId;
            });
    });
}

}  // namespace Zorbit
