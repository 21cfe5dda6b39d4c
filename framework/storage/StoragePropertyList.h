#pragma once
// StoragePropertyList: the persisted properties of a storage, declared in one place, in load
// order, with their field names: `properties.Add("CurrentLevel", &GameStorage::CurrentLevel)`.
//
// Contract:
// - The store key is the field name in upper case (ASCII): "CurrentLevel" -> "CURRENTLEVEL".
// - Only fields declared by the concrete storage class itself take part; a field inherited from
//   a base storage is skipped, even when a base's declarations are forwarded (ConcreteClass.h).
// - Declaring one key twice is a programming error: std::logic_error.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/ConcreteClass.h"
#include "framework/storage/IStorageProperty.h"

namespace DEZ {

class BaseStorageService;

class StoragePropertyList {
public:
    StoragePropertyList(const StoragePropertyList&) = delete;
    StoragePropertyList& operator=(const StoragePropertyList&) = delete;

    template <class Storage, class Property>
    StoragePropertyList& Add(std::string_view fieldName, Property Storage::*field) {
        static_assert(std::is_base_of_v<BaseStorageService, Storage>,
                      "properties are fields of a storage service");
        static_assert(std::is_base_of_v<IStorageProperty, Property>,
                      "a declared field must be a storage property");
        if (Storage* storage = AsConcreteClass<Storage>(_storage)) {
            Append(fieldName, storage->*field);
        }
        return *this;
    }

private:
    friend class BaseStorageService;

    struct Entry {
        std::string key;
        IStorageProperty* property;
    };

    explicit StoragePropertyList(BaseStorageService& storage) : _storage(storage) {}

    void Append(std::string_view fieldName, IStorageProperty& property);

    BaseStorageService& _storage;
    std::vector<Entry> _entries;
};

}  // namespace DEZ
