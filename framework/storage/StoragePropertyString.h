#pragma once
// StoragePropertyString: a persisted string, kept as the store's string entry of its key.

#include <string>

#include "framework/storage/BaseStorageProperty.h"

namespace DEZ {

class StoragePropertyString final : public BaseStorageProperty<std::string> {
public:
    using BaseStorageProperty::BaseStorageProperty;

protected:
    std::string Load(std::string defaultValue) override {
        return Store().GetString(PropertyName(), defaultValue);
    }
    void Save(const std::string& value) override { Store().SetString(PropertyName(), value); }
};

}  // namespace DEZ
