#pragma once
// IStorageProperty: a persisted value that a storage service loads by key. LoadProperty gives
// the property its key and the store it reads from and writes to from then on; the store must
// outlive the property.

#include <string>

namespace Engine {
class IKeyValueStore;
}

namespace DEZ {

class IStorageProperty {
public:
    virtual ~IStorageProperty() = default;
    virtual void LoadProperty(std::string propertyName, Engine::IKeyValueStore& store) = 0;
};

}  // namespace DEZ
