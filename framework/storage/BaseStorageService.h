#pragma once
// BaseStorageService: a scene component that owns persisted properties as public fields and
// loads them from the key-value store. A concrete storage declares its fields once:
//
//   class GameStorage final : public DEZ::BaseStorageService {
//   public:
//       DEZ::StoragePropertyInt CurrentLevel;
//       DEZ::StoragePropertyBool Haptic;
//   protected:
//       void DeclareProperties(DEZ::StoragePropertyList& properties) override {
//           properties.Add("CurrentLevel", &GameStorage::CurrentLevel)
//               .Add("Haptic", &GameStorage::Haptic);
//       }
//   };
//
// Contract:
// - The store comes from the container (Construct resolves Engine::IKeyValueStore) or from
//   SetStore; it must outlive the storage. Load without a store is a programming error
//   (std::logic_error).
// - Load loads every declared property in declaration order under its key (StoragePropertyList.h):
//   each property's subscribers receive its loaded value in that order. Meant to run once.
// - Registered for IStorageService besides its own type (Interfaces).

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "framework/core/InterfaceList.h"
#include "framework/storage/IStorageService.h"
#include "framework/storage/StoragePropertyList.h"

namespace Engine {
class IKeyValueStore;
}

namespace DEZ {

class BaseStorageService : public Engine::Component,
                           public IStorageService,
                           public Engine::IInjectable {
public:
    using Interfaces = InterfaceList<IStorageService>;

    void Load() override;
    void Construct(Engine::DiContainer& container) override;
    void SetStore(Engine::IKeyValueStore& store) { _store = &store; }

protected:
    // Declares the storage's own property fields, in load order.
    virtual void DeclareProperties(StoragePropertyList& properties) = 0;

private:
    Engine::IKeyValueStore* _store = nullptr;
};

}  // namespace DEZ
