#pragma once
// The readers of the content files, one per kind of file, shared by LoadGameContent and its
// tests. Each reports its problems to the validator and returns what it could read.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Template.h"

namespace Zorbit {

class ContentValidator;
class LevelGunsStorage;
class LevelsRewardStorage;
class LevelsStoragesStorage;
struct ConfigurationContent;
struct ContentRegistry;

// Gun tables by name; an empty table is held as null. Nothing when levels/guns.json could not
// be read, so that the levels naming its tables are not blamed for it.
using GunTables = std::map<std::string, std::shared_ptr<LevelGunsStorage>, std::less<>>;
std::optional<GunTables> ReadGunTables(ContentValidator& validator,
                                       const ContentRegistry& registry);

// levels/<name>.json as a template, or nothing when the file has a problem.
std::optional<Engine::Template> ReadLevel(ContentValidator& validator, const std::string& name,
                                          const ContentRegistry& registry,
                                          const std::optional<GunTables>& tables);

// levels/lists.json and every level it names (each file read once). `built` receives each
// level read, with its file, in the order first named.
std::unique_ptr<LevelsStoragesStorage> ReadLevelLists(
    ContentValidator& validator, const ContentRegistry& registry,
    std::vector<std::pair<std::string, Engine::Template>>& built);

std::unique_ptr<LevelsRewardStorage> ReadRewards(ContentValidator& validator);

// config/<Asset>.json into the assets of `config`; an asset whose file has a problem keeps
// the values it had.
void ReadConfiguration(ContentValidator& validator, ConfigurationContent& config);

}  // namespace Zorbit
