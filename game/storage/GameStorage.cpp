/*
 * Registers the fields of ForEachField, in its order, as the properties to load.
 */
#include "game/storage/GameStorage.h"

namespace Zorbit {

void GameStorage::DeclareProperties(DEZ::StoragePropertyList& properties) {
    ForEachField([&](std::string_view name, auto field) { properties.Add(name, field); });
}

}  // namespace Zorbit
