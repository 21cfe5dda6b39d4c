/*
 * Gathers the properties a concrete storage declares and loads them from one key-value store,
 * which Construct or SetStore must supply before Load.
 */
#include "framework/storage/BaseStorageService.h"

#include <stdexcept>
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/di/TypeName.h"
#include "engine/storage/IKeyValueStore.h"

namespace DEZ {

void BaseStorageService::Load() {
    if (!_store) {
        throw std::logic_error(Engine::TypeName(typeid(*this)) +
                               ": Load before a key-value store was given (Construct or SetStore)");
    }
    StoragePropertyList properties(*this);
    DeclareProperties(properties);
    // Each load notifies subscribers at once, so on the first Load a callback may still see zero
    // values in properties declared later.
    for (const auto& entry : properties._entries) entry.property->LoadProperty(entry.key, *_store);
}

void BaseStorageService::Construct(Engine::DiContainer& container) {
    _store = &container.Resolve<Engine::IKeyValueStore>();
}

}  // namespace DEZ
