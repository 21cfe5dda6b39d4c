#pragma once
// StoragePropertyInt: a persisted int, kept as the store's int entry of its key.

#include "framework/storage/BaseStorageProperty.h"

namespace DEZ {

class StoragePropertyInt final : public BaseStorageProperty<int> {
public:
    using BaseStorageProperty::BaseStorageProperty;

protected:
    int Load(int defaultValue) override { return Store().GetInt(PropertyName(), defaultValue); }
    void Save(const int& value) override { Store().SetInt(PropertyName(), value); }
};

}  // namespace DEZ
