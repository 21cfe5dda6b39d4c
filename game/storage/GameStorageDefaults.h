#pragma once
// ApplyGameStorageDefaults: the designer's first-start values and debug switches of GameStorage,
// from a small JSON asset, applied by the scene builder before GameStorage::Load.
//
// Asset form: an object keyed by field name ("CurrentLevel", "Haptic", ...). Each entry is the
// default itself, or {"value": v, "isDebug": b} with both parts optional:
//   {"Money": 0, "Haptic": true, "SoundLevel": 1.0, "CurrentLevel": {"value": 3, "isDebug": true}}
// Fields the asset does not name keep their first-start values (GameStorage.h).
//
// Contract:
// - Returns one line per problem, each "<JSON path>: <what is wrong>, expected <what>", for the
//   caller to report with the file name; an empty result means the whole asset was applied.
//   Problems: not an object, an unknown field, a value of the wrong kind (an int needs a JSON
//   integer in range, a bool a boolean, a float a number, a string a string). An entry with a
//   problem leaves that part of its property as it was; the other entries still apply.
// - Applying after Load is a programming error (the defaults would no longer be read):
//   std::logic_error.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Zorbit {

class GameStorage;

std::vector<std::string> ApplyGameStorageDefaults(GameStorage& storage,
                                                  const nlohmann::json& asset);

}  // namespace Zorbit
