// The level files: levels/lists.json, levels/<name>.json, levels/rewards.json, levels/guns.json.

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/spline/SplinePath.h"
#include "game/content/ContentReaders.h"
#include "game/content/ContentValidator.h"
#include "game/content/HeadsContent.h"
#include "game/content/PlacedObjectRegistry.h"
#include "game/level/LevelGunsStorage.h"
#include "game/level/LevelTemplateBuilder.h"
#include "game/level/LevelsRewardStorage.h"
#include "game/level/LevelsStoragesStorage.h"

namespace Zorbit {

namespace {

constexpr int kMaxFinalTracks = 16;
constexpr int kMaxArenaPointsInRow = 20;
constexpr int kMaxArenaEnemies = 24;
constexpr int kMaxArenaEnemyStage = 9;
// Bounds "chestInterval" as well as "obstacles", so raising it loosens both.
constexpr int kMaxFinalObstacles = 200;
constexpr int kMaxFinalCoins = 500;
// World units. The shipped start tracks are under 250 units; the level's ground is built with
// a cross-section every unit, so a stray digit (1e7 units) would not fit in memory.
constexpr float kMaxTrackLength = 2000.0f;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Makes the list of allowed names for a message: "a" and "b" give "a, b". The separator depends on
// the text so far, so nothing precedes the first name.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none exist yet" : text;
}

// The name becomes part of the path levels/<name>.json, so separators, dots and upper-case letters
// are refused. The test for empty is needed because all_of is true for an empty range.
bool IsLevelName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Fills the width and the control points, then measures the spline through them. The length is
// judged only when every point was read, since one bad point would give a second, misleading
// problem about the whole track.
void ReadTrack(const ContentNode& level, LevelLayout& layout) {
    auto track = level.Field("track", "{\"points\": [...], \"width\": w}");
    if (!track || !track->ExpectObject("{\"points\": [...], \"width\": w}")) return;
    track->OnlyFields({"points", "width"});
    track->Read("width", layout.Width, 0.1f, 100.0f);
    auto points = track->Field("points", "a list of [x, y, z]");
    if (!points || !points->ExpectArray("a list of [x, y, z]")) return;
    const std::vector<ContentNode> elements = points->Elements();
    if (elements.size() < 2) {
        points->Problem(std::to_string(elements.size()) + " points", "at least 2 points");
        return;
    }
    bool read = true;
    for (const ContentNode& element : elements) {
        glm::vec3 point(0.0f);
        // Get stands before `read` on purpose: the other way round, the first bad point would
        // short-circuit the rest and their problems would go unreported.
        read = element.Get(point) && read;
        layout.TrackPoints.push_back(point);
    }
    if (!read) return;
    const float length = Engine::SplinePath(layout.TrackPoints).Length();
    // Written as a negated comparison so that a length that is not a number fails too; `length <=
    // 0` would let it through. The upper limit below is tested the same way.
    if (!(length > 0.0f)) {
        points->Problem("the points make a track of no length", "points apart from each other");
    } else if (!(length <= kMaxTrackLength)) {
        points->Problem(
            "the points make a track " + std::to_string(length) + " units long",
            "a track of at most " + std::to_string(static_cast<int>(kMaxTrackLength)) + " units");
    }
}

// Fills the gun's four factors, each 0 to 1, its colours and its table. `tables` is empty when
// guns.json could not be read at all; the table name is then read but not looked up, so one broken
// file does not bring an unknown-table problem in every level.
void ReadGun(const ContentNode& level, LevelLayout& layout,
             const std::optional<GunTables>& tables) {
    const std::string shape =
        "{\"distance\", \"density\", \"angle\", \"rate\", \"colors\", \"table\"}";
    auto gun = level.Field("gun", shape);
    if (!gun || !gun->ExpectObject(shape)) return;
    gun->OnlyFields({"distance", "density", "angle", "rate", "colors", "table"});
    auto& traits = layout.GunTraits;
    gun->Read("distance", traits.Distance, 0.0f, 1.0f);
    gun->Read("density", traits.Density, 0.0f, 1.0f);
    gun->Read("angle", traits.Angle, 0.0f, 1.0f);
    gun->Read("rate", traits.Rate, 0.0f, 1.0f);
    if (auto colors = gun->Field("colors", "a list of colours");
        colors && colors->ExpectArray("a list of colours")) {
        const std::vector<ContentNode> elements = colors->Elements();
        if (elements.empty()) colors->Problem("no colour", "at least one colour");
        for (const ContentNode& element : elements) {
            glm::vec4 colour(1.0f);
            if (element.Get(colour)) traits.Colors.push_back(colour);
        }
    }
    std::string table;
    if (auto field = gun->Field("table", "the name of a table of levels/guns.json");
        field && field->Get(table) && tables) {
        auto found = tables->find(table);
        if (found == tables->end()) {
            std::vector<std::string> names;
            for (const auto& [name, ignored] : *tables) names.push_back(name);
            field->Problem("unknown gun table " + Quoted(table), "one of: " + Joined(names));
        } else {
            // May be null: ReadGunTables keeps a name whose table had no usable gun, so that the
            // name still counts as known here.
            layout.GunsStorage = found->second;
        }
    }
}

// Whether the head id at `key` names a kind of head (always, when the kinds are not known); a
// problem on that field when it does not.
bool CheckHeadId(const ContentNode& object, std::string_view key, int id,
                 const HeadsContent* heads) {
    // Without the kinds of head no id can be judged, so each one passes.
    if (!heads || heads->FindTemplate(id)) return true;
    if (auto field = object.OptionalField(key)) {
        field->Problem("unknown head id " + std::to_string(id), "the id of a head in heads.json");
    }
    return false;
}

// "arena": {"pointsInRow": n, "enemies": [{"id": head id, "stage": s}, ...]}; "enemies" may be
// left out (an arena without enemies is won at once).
void ReadArena(const ContentNode& level, LevelLayout& layout, const HeadsContent* heads) {
    const std::string arenaShape = "{\"pointsInRow\": n, \"enemies\": [...]}";
    auto arena = level.Field("arena", arenaShape);
    if (!arena || !arena->ExpectObject(arenaShape)) return;
    arena->OnlyFields({"pointsInRow", "enemies"});
    arena->Read("pointsInRow", layout.ArenaPointsInRow, 1, kMaxArenaPointsInRow);
    const std::string enemyShape = "{\"id\": head id, \"stage\": s}";
    auto enemies = arena->OptionalField("enemies");
    if (!enemies || !enemies->ExpectArray("a list of " + enemyShape)) return;
    const std::vector<ContentNode> elements = enemies->Elements();
    // A list over the limit is refused whole, before its entries are looked at, so the arena gets
    // no enemies from it.
    if (elements.size() > static_cast<std::size_t>(kMaxArenaEnemies)) {
        enemies->Problem(std::to_string(elements.size()) + " enemies",
                         "at most " + std::to_string(kMaxArenaEnemies));
        return;
    }
    for (const ContentNode& element : elements) {
        if (!element.ExpectObject(enemyShape)) continue;
        element.OnlyFields({"id", "stage"});
        ArenaEnemy enemy;
        // The lookup runs only when the id was read; otherwise the enemy's initial id would be
        // reported as unknown on top of the real problem.
        const bool read =
            element.Read("id", enemy.Id, 1) && CheckHeadId(element, "id", enemy.Id, heads);
        // The stage is read before `read` is tested, so a bad stage is reported even beside a bad
        // id. The enemy joins the arena only when both are good.
        if (element.ReadOptional("stage", enemy.Stage, 0, kMaxArenaEnemyStage) && read) {
            layout.ArenaEnemies.push_back(enemy);
        }
    }
}

// One entry of "finalTracks"/"tracks": what that track holds. Every field may be left out.
void ReadFinalTrack(const ContentNode& entry, float length, FinalTrackLayout& track,
                    const HeadsContent* heads) {
    entry.OnlyFields({"boss", "bossScale", "bossCoins", "obstacles", "obstacleStart",
                      "obstacleSpacing", "obstacleGrowth", "chestInterval", "multipliers",
                      "multiplierStart", "multiplierStep"});
    // Distances along the track are limited by where the boss stands, not by the track's end. It
    // follows from `length`, so the caller must have read the length first.
    const float bossAt = length - LevelGeometry::kBossFromEnd;
    // 0 is accepted as a value but is not looked up as a head id.
    if (entry.ReadOptional("boss", track.BossHeadId, 0) && track.BossHeadId != 0) {
        CheckHeadId(entry, "boss", track.BossHeadId, heads);
    }
    entry.ReadOptional("bossScale", track.BossScale, 0.1f, 10.0f);
    entry.ReadOptional("bossCoins", track.FinalCoinsNumber, 0, kMaxFinalCoins);
    entry.ReadOptional("obstacles", track.SpawnObstacleNumber, -1, kMaxFinalObstacles);
    entry.ReadOptional("obstacleStart", track.StartOffsetZ, 0.0f, bossAt);
    entry.ReadOptional("obstacleSpacing", track.IntervalOffsetZ, 0.1f, bossAt);
    entry.ReadOptional("obstacleGrowth", track.IntervalScale, 0.0f, 1.0f);
    entry.ReadOptional("chestInterval", track.ChestSpawnInterval, 0, kMaxFinalObstacles);
    entry.ReadOptional("multiplierStart", track.StartMultiplierValue, 0.0f, 100.0f);
    entry.ReadOptional("multiplierStep", track.IntervalMultiplierValue, 0.0f, 100.0f);
    // The row ends at start + spacing * count: a start of 8, a spacing of 4.8 and 10 obstacles end
    // at 56, which passes only if the boss stands beyond 56. Reaching the boss exactly is a
    // problem too. A count of -1 adds nothing to the sum and skips the check.
    const float rowEnd =
        track.StartOffsetZ +
        track.IntervalOffsetZ * static_cast<float>(std::max(0, track.SpawnObstacleNumber));
    if (track.SpawnObstacleNumber >= 0 && rowEnd >= bossAt) {
        entry.Problem("the row of obstacles reaches " + std::to_string(rowEnd) +
                          " units, past the boss at " + std::to_string(bossAt),
                      "a row that ends before the boss");
    }
    if (auto planes = entry.OptionalField("multipliers");
        planes && planes->ExpectArray("a list of distances along the track")) {
        // A list in the file replaces what the track started with, even when the list is empty;
        // without the field those values stay.
        track.Multipliers.clear();
        float previous = 0.0f;
        for (const ContentNode& element : planes->Elements()) {
            float at = 0.0f;
            if (!element.Get(at, 0.0f, bossAt)) continue;
            // The distances must strictly increase. `previous` starts at 0, so the test for an
            // empty list is what lets the first pair stand at 0.
            if (at <= previous && !track.Multipliers.empty()) {
                element.Problem(
                    "a pair at " + std::to_string(at) + " after one at " + std::to_string(previous),
                    "distances in running order");
            }
            // Moves on even after a pair out of order, so each one is compared with its direct
            // predecessor: in 10, 30, 20, 25 only the 20 is reported, as 25 comes after 20.
            previous = at;
            track.Multipliers.push_back(at);
        }
    }
}

// `counted`: the count was read; a count with a problem is not blamed on the list again.
void ReadFinalTracks(const ContentNode& ends, bool counted, LevelLayout& layout,
                     const HeadsContent* heads) {
    auto tracks = ends.OptionalField("tracks");
    if (!tracks || !tracks->ExpectArray("a list of final tracks")) return;
    const std::vector<ContentNode> entries = tracks->Elements();
    // A mismatch is reported but the entries are still read, so their own problems show up in the
    // same run.
    if (counted && static_cast<int>(entries.size()) != layout.FinalTrackCount) {
        tracks->Problem("described " + std::to_string(entries.size()) + " of " +
                            std::to_string(layout.FinalTrackCount) + " final tracks",
                        "one entry per final track");
    }
    for (const ContentNode& entry : entries) {
        FinalTrackLayout track;
        if (entry.ExpectObject("{\"boss\": id, \"obstacles\": n, \"multipliers\": [...], ...}")) {
            ReadFinalTrack(entry, layout.FinalTrackLength, track, heads);
        }
        // An entry that is not an object still adds a track with its initial values, which keeps
        // every later track at the index it has in the file.
        layout.FinalTracks.push_back(std::move(track));
    }
}

// Reads both ways a level can end. The arena is read even when "finalTracks" is missing or
// malformed, so the problems of both are reported together.
void ReadLevelEnds(const ContentNode& level, LevelLayout& layout, const HeadsContent* heads) {
    const std::string finalShape = "{\"count\": n, \"length\": l, \"tracks\": [...]}";
    if (auto ends = level.Field("finalTracks", finalShape);
        ends && ends->ExpectObject(finalShape)) {
        ends->OnlyFields({"count", "length", "tracks"});
        // Read into a local, so that a count that is refused leaves the layout's own value
        // untouched.
        int count = layout.FinalTrackCount;
        bool counted = false;
        // The range lets 0 through only so that it can be refused below with a message that gives
        // the reason.
        if (auto field = ends->Field("count", "an integer");
            field && field->Get(count, 0, kMaxFinalTracks)) {
            if (count == 0) {
                field->Problem("no final track",
                               "at least 1: every level may end on a final track");
            } else {
                layout.FinalTrackCount = count;
                counted = true;
            }
        }
        // Must come before the tracks: ReadFinalTrack derives the boss position, and with it the
        // limits of several fields, from this length.
        ends->Read("length", layout.FinalTrackLength, 10.0f, 1000.0f);
        ReadFinalTracks(*ends, counted, layout, heads);
    }
    ReadArena(level, layout, heads);
}

// Reads what all placed objects share (type, place and offset) and leaves the fields of the
// particular type to the builder registered for it. An unknown type ends the reading at once, as
// no builder could judge the other fields.
void ReadObject(const ContentNode& object, LevelLayout& layout, const ContentRegistry& registry) {
    const std::string shape = "{\"type\": \"...\", \"at\": percent or [x, y, z], ...}";
    if (!object.ExpectObject(shape)) return;
    PlacedObject placed;
    auto type = object.Field("type", "an object type");
    if (!type || !type->Get(placed.Type)) return;
    const PlacedObjectRegistry::Builder* builder = registry.Objects.Find(placed.Type);
    if (!builder) {
        type->Problem("unknown object type " + Quoted(placed.Type),
                      "one of: " + Joined(registry.Objects.Types()));
        return;
    }
    if (auto at = object.Field("at", "a percent 0..1 or [x, y, z]")) {
        // The JSON kind decides the meaning: a number such as 0.4 is a share of the track and must
        // lie in 0 to 1, while an array is a point in space with no range check here.
        if (at->Json().is_number()) {
            float percent = 0.0f;
            if (at->Get(percent, 0.0f, 1.0f)) placed.At = percent;
        } else if (at->Json().is_array()) {
            glm::vec3 point(0.0f);
            if (at->Get(point)) placed.At = point;
        } else {
            at->Problem(at->Json().dump() + " is not a place", "a percent 0..1 or [x, y, z]");
        }
    }
    object.ReadOptional("offset", placed.Offset);
    // The builder gets the whole JSON object. When it returns nothing the object is left out of
    // the layout.
    if (std::optional<PlacedObjectRegistry::Spawn> spawn = (*builder)(object)) {
        placed.Spawn = std::move(*spawn);
        layout.Objects.push_back(std::move(placed));
    }
}

}  // namespace

// Returns nothing when the file cannot be opened or is not an object, and an empty map when only
// its "tables" field is missing or malformed. ReadGun treats the two differently: with no map it
// skips the lookup, with an empty one it reports each table name as unknown.
std::optional<GunTables> ReadGunTables(ContentValidator& validator,
                                       const ContentRegistry& registry) {
    const std::string shape = "{\"tables\": {\"name\": [...]}}";
    auto root = validator.Open("levels/guns.json");
    if (!root || !root->ExpectObject(shape)) return std::nullopt;
    root->OnlyFields({"tables"});
    GunTables tables;
    auto field = root->Field("tables", "an object of gun tables by name");
    if (!field || !field->ExpectObject("an object of gun tables by name")) return tables;
    std::vector<std::string> guns;
    for (const auto& [name, ignored] : registry.Guns) guns.push_back(name);
    for (const auto& [name, ignored] : field->Json().items()) {
        // The name comes from this same object, so the field is there and is used without a test.
        // Going through the field gives a node on which problems with this table can be reported.
        auto table = field->OptionalField(name);
        if (!table->ExpectArray("a list of {\"gun\": \"...\", \"cost\": c}")) continue;
        auto storage = std::make_shared<LevelGunsStorage>();
        // A level must always have a gun to show: the lookup has nothing to give otherwise.
        if (table->Elements().empty()) {
            table->Problem("has no gun", "at least one {\"gun\": \"...\", \"cost\": c}");
        }
        for (const ContentNode& entry : table->Elements()) {
            if (!entry.ExpectObject("{\"gun\": \"...\", \"cost\": c}")) continue;
            entry.OnlyFields({"gun", "cost"});
            LevelGunsStorage::GunData data;
            std::string gun;
            if (auto gunField = entry.Field("gun", "a gun template name");
                gunField && gunField->Get(gun)) {
                auto found = registry.Guns.find(gun);
                if (found == registry.Guns.end()) {
                    gunField->Problem("unknown gun " + Quoted(gun), "one of: " + Joined(guns));
                } else {
                    data.GunTemplate = found->second;
                }
            }
            // Read even when the gun is unknown, so that both problems of an entry are reported at
            // once.
            entry.Read("cost", data.Cost, 0.0f);
            if (data.GunTemplate) storage->_data.push_back(data);
        }
        // A table left without a usable gun is stored as null instead of being dropped. Its
        // problem is already reported here, and levels that name it are not also told that the
        // table is unknown.
        tables.emplace(name, storage->_data.empty() ? nullptr : std::move(storage));
    }
    return tables;
}

// Gives a template only for a level read without a single problem. `registry.Heads` may be null,
// and head ids then go unchecked in the final tracks and the arena.
std::optional<Engine::Template> ReadLevel(ContentValidator& validator, const std::string& name,
                                          const ContentRegistry& registry,
                                          const std::optional<GunTables>& tables) {
    auto root = validator.Open("levels/" + name + ".json");
    if (!root || !root->ExpectObject("a level object")) return std::nullopt;
    // The count is taken for this level alone, so problems found earlier in other files do not
    // stop it from being built.
    const std::size_t before = validator.Count();
    root->OnlyFields({"name", "track", "background", "gun", "finalTracks", "arena", "objects"});
    // The file's name serves as the title unless the level gives its own.
    std::string title = name;
    root->Read("name", title);
    LevelLayout layout;
    ReadTrack(*root, layout);
    root->Read("background", layout.BackgroundColor);
    ReadGun(*root, layout, tables);
    ReadLevelEnds(*root, layout, registry.Heads);
    if (auto objects = root->OptionalField("objects");
        objects && objects->ExpectArray("a list of placed objects")) {
        for (const ContentNode& object : objects->Elements()) ReadObject(object, layout, registry);
    }
    if (validator.Count() != before) return std::nullopt;
    // The builder can refuse a layout whose fields were each fine. That refusal becomes a problem
    // of this file, so reading goes on with the next level; exceptions of other types pass
    // through.
    try {
        return BuildLevelTemplate(layout, title);
    } catch (const std::invalid_argument& error) {
        root->Problem(error.what(), "a level that can be built");
        return std::nullopt;
    }
}

// Never returns null: a missing or malformed lists.json gives storage without lists. `built`
// receives each level that could be built once, under its path, however many lists name it.
std::unique_ptr<LevelsStoragesStorage> ReadLevelLists(
    ContentValidator& validator, const ContentRegistry& registry,
    std::vector<std::pair<std::string, Engine::Template>>& built) {
    auto storages = std::make_unique<LevelsStoragesStorage>();
    const std::string shape = "{\"lists\": [{\"name\": \"...\", \"levels\": [...]}]}";
    auto root = validator.Open("levels/lists.json");
    if (!root || !root->ExpectObject(shape)) return storages;
    root->OnlyFields({"lists"});
    auto lists = root->Field("lists", "a list of level lists");
    if (!lists || !lists->ExpectArray("a list of level lists")) return storages;
    if (lists->Elements().empty()) lists->Problem("no level list", "at least one level list");

    // Read before any level, since ReadLevel looks up table names in it, and only once, so that
    // problems in guns.json are not repeated for each level.
    const std::optional<GunTables> tables = ReadGunTables(validator, registry);
    std::map<std::string, std::optional<Engine::Template>> levels;  // each file read once
    for (const ContentNode& list : lists->Elements()) {
        const std::string listShape = "{\"name\": \"...\", \"levels\": [...]}";
        if (!list.ExpectObject(listShape)) continue;
        list.OnlyFields({"name", "levels"});
        std::string listName;
        list.Read("name", listName);
        auto names = list.Field("levels", "a list of level names");
        if (!names || !names->ExpectArray("a list of level names")) continue;
        if (names->Elements().empty()) names->Problem("no level", "at least one level");
        LevelsStorage storage;
        for (const ContentNode& element : names->Elements()) {
            std::string name;
            if (!element.Get(name)) continue;
            if (!IsLevelName(name)) {
                element.Problem(Quoted(name) + " is not a level name",
                                "lower-case letters, digits, '_' and '-'");
                continue;
            }
            // Inserts an empty entry the first time a name is met. A level that failed keeps that
            // empty entry, so a second mention neither reads the file again nor repeats its
            // problems.
            auto [entry, fresh] = levels.try_emplace(name);
            if (fresh) {
                entry->second = ReadLevel(validator, name, registry, tables);
                if (entry->second) built.emplace_back("levels/" + name + ".json", *entry->second);
            }
            // Runs for repeated names too: a level named in two lists is read once and added to
            // `built` once, but each list gets its own copy.
            if (entry->second) storage._level.push_back(*entry->second);
        }
        // A list is stored even when none of its levels could be built, so it keeps its place
        // among the lists.
        storages->_storages.push_back(std::move(storage));
    }
    return storages;
}

// Never returns null; a file that cannot be used gives storage without rewards. The values are
// stored in file order.
std::unique_ptr<LevelsRewardStorage> ReadRewards(ContentValidator& validator) {
    auto rewards = std::make_unique<LevelsRewardStorage>();
    auto root = validator.Open("levels/rewards.json");
    if (!root || !root->ExpectObject("{\"rewards\": [coins, ...]}")) return rewards;
    root->OnlyFields({"rewards"});
    auto list = root->Field("rewards", "a list of coin rewards by level");
    if (!list || !list->ExpectArray("a list of coin rewards by level")) return rewards;
    if (list->Elements().empty()) list->Problem("no reward", "at least one reward");
    for (const ContentNode& element : list->Elements()) {
        int coins = 0;
        // Zero is a valid reward and a negative one is refused. A refused entry is left out, so
        // the rewards after it move up one place.
        if (element.Get(coins, 0)) rewards->_levels.push_back({coins});
    }
    return rewards;
}

}  // namespace Zorbit
