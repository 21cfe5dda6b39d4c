#pragma once
// StoragePropertyBool: a persisted bool, kept as an int entry: written as 1 or 0; any non-zero
// entry reads as true.

#include "framework/storage/BaseStorageProperty.h"

namespace DEZ {

class StoragePropertyBool final : public BaseStorageProperty<bool> {
public:
    using BaseStorageProperty::BaseStorageProperty;

protected:
    bool Load(bool defaultValue) override {
        return Store().GetInt(PropertyName(), defaultValue ? 1 : 0) != 0;
    }
    void Save(const bool& value) override { Store().SetInt(PropertyName(), value ? 1 : 0); }
};

}  // namespace DEZ
